# SPDX-License-Identifier: MIT
"""The page in the user's language, in a real browser: chosen by the
address (lang=fr, lang=ja), by the browser's languages, or by the picker,
which keeps its choice in the address; the captions, the answer to a read
and the names of the core in it; element ids, data- attributes and the
address's other keys as in English; nothing overflowing at 320 px.

    SVPASS_CLI   the native svpass-cli (build/cli/svpass-cli unless set)
    SVPASS_SITE  the built site (build-web/site unless set)
"""

import functools
import http.server
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import test_page  # noqa: E402  (the browser and the server it starts)

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402


def native_in(language, *args):
    """svpass-cli's output in a language, as its environment chooses it."""
    env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=language)
    return subprocess.run([test_page.CLI, *args], check=True, capture_output=True, text=True,
                          env=env).stdout


# The page's texts as the user sees them, each with where it is.
VISIBLE_TEXTS = r"""
const out = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const text = node.textContent.trim();
  const el = node.parentElement;
  if (!text || !el.getClientRects().length || el.closest('output, #read-text, .corrections, noscript')) continue;
  out.push([el.id || el.tagName, text]);
}
return out;
"""


# Every text the page shows until it is ready, looked at every few
# milliseconds between its tasks, where the browser may draw it (once the
# style sheets are in: until then it draws nothing). Set up before the
# page's own scripts run, it starts with the page's first node: timers set
# before the document is there would be dropped with the empty document
# it replaces.
SEEN_BEFORE_READY = r"""
window.svpassSeen = new Set();
const look = () => {
  const styled = document.body && [...document.querySelectorAll('link[rel=stylesheet]')].every((l) => l.sheet);
  const walker = styled && document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker && walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.trim();
    const el = node.parentElement;
    if (text && !el.closest('noscript') && el.checkVisibility({ visibilityProperty: true })) {
      window.svpassSeen.add(text);
    }
  }
  if (document.documentElement.dataset.ready !== '1') setTimeout(look, 5);
};
const started = new MutationObserver(() => { started.disconnect(); look(); });
started.observe(document, { childList: true, subtree: true });
"""

SHOWN = r"""
const shown = new Set();
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const text = node.textContent.trim();
  if (text && node.parentElement.checkVisibility({ visibilityProperty: true })) shown.add(text);
}
return [...shown];
"""


class LanguageTest(test_page.PageCase):
    def setUp(self):
        self.driver.set_window_size(1100, 1000)

    def text(self, id_):
        return self.el(id_).get_attribute("textContent").strip()

    def read(self, password):
        self.driver.execute_script(
            "const f = document.querySelector('#read-input'); f.value = arguments[0];"
            "f.dispatchEvent(new Event('input'));", password)

    def test_french_and_japanese_from_the_address(self):
        cases = {
            "fr": {"make": "Générer", "read-heading": "Lire un mot de passe", "tab-puzzle": "Puzzle",
                   "lead": "Un mot de passe valide du Mode Puzzle\u00a0: niveau 3-7, temps 0:12:30, "
                           "sans les puzzles extra.",
                   "state": "valide", "language-label": "Langue"},
            "ja": {"make": "パスワード作成", "read-heading": "パスワードを読む", "tab-puzzle": "パズル",
                   "lead": "有効なパズルモードのパスワードです: ステージ 3-7、クリアタイム 0:12:30、"
                           "エクストラパズルなし。",
                   "state": "有効", "language-label": "言語"},
        }
        for language, expected in cases.items():
            with self.subTest(language=language):
                self.open(self.url + "#lang=" + language)
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), language)
                self.assertEqual(Select(self.el("language")).first_selected_option.get_attribute("value"),
                                 language)
                for id_ in ("make", "read-heading", "tab-puzzle"):
                    self.assertEqual(self.text(id_), expected[id_])
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelector('label[for=language]').textContent"), expected["language-label"])
                self.read("FP?DTB!S")
                self.assertEqual(self.text("read-lead"), expected["lead"])
                # The same words as svpass-cli's in the language, from the one catalogue.
                self.assertIn(expected["state"], native_in(language, "read", "FP?DTB!S"))
                self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "valid")
                self.assertEqual(self.el("read-puzzle").find_element("css selector", ".state")
                                 .get_attribute("textContent"), expected["state"])
                # The address keeps the language beside the page's own keys.
                hash_ = self.driver.execute_script("return location.hash")
                self.assertIn("lang=" + language, hash_)
                self.assertIn("read=FP%3FDTB%21S", hash_)
                # The game's names stay as the game spells them.
                self.el("tab-vs").click()
                stages = [o.text for o in Select(self.el("vs-stage")).options]
                self.assertEqual(stages[0], "Tamsel")

    def test_only_the_language_chosen_is_fetched(self):
        fetched = ("return performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())"
                   ".filter((name) => /^(catalogue-|svguide)/.test(name))")
        self.open(self.url + "#lang=en")
        self.assertEqual(self.driver.execute_script(fetched), [])
        self.open(self.url + "#lang=fr")
        self.assertEqual(self.driver.execute_script(fetched), ["catalogue-fr.js"])
        # The guide sheet's part, fetched when the sheet is asked for, speaks it too.
        self.el("guide").click()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.body.classList.contains('guide-open')"))
        self.assertEqual(self.driver.execute_script(fetched), ["catalogue-fr.js", "svguide.js"])
        heading = native_in("fr", "guide", "--mode", "puzzle").split("\n")[0]
        self.assertIn(heading, self.el("guide-sheet").get_attribute("textContent"))

    def test_nothing_overflows_at_320_px(self):
        for language in ("de", "fr", "es", "ja", "en-XA"):
            with self.subTest(language=language):
                self.driver.set_window_size(320, 900)
                self.open(self.url + "#lang=" + language)
                self.read("%!?0%YY7")
                for tab in ("tab-puzzle", "tab-vs", "tab-clear"):
                    self.el(tab).click()
                    self.el("make").click()
                    width = self.driver.execute_script(
                        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                    if language == "en-XA":
                        # For translators: what a text 40 % longer would push out.
                        if width[0] > width[1]:
                            print("warning: at 320 px a text 40 %% longer widens the page on %s to %d px"
                                  % (tab, width[0]), file=sys.stderr)
                        continue
                    self.assertLessEqual(width[0], width[1], "%s overflows on %s" % (language, tab))
                    cut = self.driver.execute_script(
                        "return [...document.querySelectorAll('button, label, legend, h2, h3, .tabs button')]"
                        ".filter((e) => e.getClientRects().length && !e.closest('.sr') && e.scrollWidth > e.clientWidth + 1)"
                        ".map((e) => e.id || e.textContent.trim())")
                    self.assertEqual(cut, [], "%s on %s" % (language, tab))

    def test_pseudo_language_leaves_no_english(self):
        self.open(self.url + "#lang=en-XA")
        self.read("FP?DTB!T")
        names = test_page.native("guide", "--json")  # every stage's name, which stays
        left = []
        for where, text in self.driver.execute_script(VISIBLE_TEXTS):
            stripped = text
            while True:
                shorter = __import__("re").sub(r"\[[^\[\]]*\]", "", stripped)
                if shorter == stripped:
                    break
                stripped = shorter
            words = [w for w in __import__("re").findall(r"[A-Za-z]{2,}", stripped)
                     if w not in names and w not in ("svpass", "Skelvane", "Morrowick", "Tobbin")]
            if words:
                left.append("%s: %s" % (where, text))
        self.assertEqual(left, [])

    def test_the_picker_keeps_its_choice_in_the_address(self):
        self.open(self.url + "#tab=vs")
        Select(self.el("language")).select_by_value("es")
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.lang === 'es' "
                                       "&& document.documentElement.dataset.ready === '1'"))
        self.assertEqual(self.text("make"), "Crear contraseña")
        hash_ = self.driver.execute_script("return location.hash")
        self.assertIn("lang=es", hash_)
        self.assertIn("tab=vs", hash_)
        # English again, by the picker too.
        Select(self.el("language")).select_by_value("en")
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.lang === 'en' "
                                       "&& document.documentElement.dataset.ready === '1'"))
        self.assertEqual(self.text("make"), "Make Password")

    def test_no_english_shows_before_the_language(self):
        # A slow network, so that the page draws many frames while it starts.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 100, "downloadThroughput": 400e3, "uploadThroughput": 400e3})
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SEEN_BEFORE_READY})
        try:
            for language in ("fr", "ja", "en-XA", "en"):
                with self.subTest(language=language):
                    self.open(self.url + "#lang=" + language)
                    # Whatever showed while the page started is still there in
                    # its language: no text showed first in English.
                    seen = set(self.driver.execute_script("return [...window.svpassSeen]"))
                    self.assertIn("svpass", seen)
                    self.assertEqual(seen - set(self.driver.execute_script(SHOWN)), set())
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})

    def test_from_disk_and_offline_in_a_language(self):
        self.open((test_page.SITE / "index.html").as_uri() + "#lang=ja")
        self.assertEqual(self.text("make"), "パスワード作成")
        self.assertEqual(self.text("result"), "FP5D29C!")
        # Served, the page keeps every language's catalogue for offline use.
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(test_page.QuietHandler, directory=str(test_page.SITE)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
        try:
            self.open(url + "#lang=fr")
            WebDriverWait(self.driver, 10).until(
                lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
        finally:
            server.shutdown()
            server.server_close()
        for language, make in (("fr", "Générer"), ("de", "Passwort erzeugen")):
            with self.subTest(language=language):
                self.open(url + "#lang=" + language)
                self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), language)
                self.assertEqual(self.text("make"), make)
                self.assertEqual(self.text("result"), "FP5D29C!")

    def test_a_catalogue_that_cannot_be_had_leaves_the_page_english(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*/catalogue-de.js"]})
        try:
            self.open(self.url + "#lang=de")
            self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "en")
            self.assertEqual(self.text("make"), "Make Password")
            self.assertEqual(self.text("result"), "FP5D29C!")
            self.assertEqual(Select(self.el("language")).first_selected_option.get_attribute("value"), "en")
        finally:
            self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})

    def test_the_browsers_language(self):
        profile = tempfile.mkdtemp(prefix="svpass-chromium-de-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + profile, "--window-size=1100,1000", "--lang=de-DE"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": "de-DE,de,en"})
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            driver.get(self.url)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
            self.assertEqual(driver.execute_script("return document.documentElement.lang"), "de")
            self.assertEqual(driver.find_element("id", "make").text, "Passwort erzeugen")
            self.assertEqual(driver.find_element("id", "read-heading").text, "Ein Passwort lesen")
            # The browser's choice is not written into the address.
            self.assertNotIn("lang=", driver.execute_script("return location.hash"))
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()

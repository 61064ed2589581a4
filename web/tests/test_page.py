# SPDX-License-Identifier: MIT
"""The web page in a real browser: headless Chromium driven through its
WebDriver, as a user would use it (typing, clicking, the keyboard alone),
with the passwords expected asked of the native svpass-cli at test time.

    SVPASS_CLI   the native svpass-cli (build/cli/svpass-cli unless set)
    SVPASS_SITE  the built site (build-web/site unless set)
"""

import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import Select, WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
CLI = os.environ.get("SVPASS_CLI", str(ROOT / "build" / "cli" / "svpass-cli"))
SITE = pathlib.Path(os.environ.get("SVPASS_SITE", str(ROOT / "build-web" / "site")))


def native(*args):
    return subprocess.run([CLI, *args], check=True, capture_output=True, text=True).stdout.strip()


# Each text's contrast against the background it is drawn on, the first
# opaque one among its ancestors: [ratio, text, colour, background].
CONTRASTS = r"""
const rgb = (c) => (c.match(/[\d.]+/g) || []).map(Number);
const lum = ([r, g, b]) => [r, g, b].map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
  .reduce((s, v, i) => s + v * [0.2126, 0.7152, 0.0722][i], 0);
const background = (el) => {
  for (; el; el = el.parentElement) {
    const c = rgb(getComputedStyle(el).backgroundColor);
    if (c.length === 3 || c[3] > 0.99) return c.slice(0, 3);
  }
  return [255, 255, 255];
};
const out = [];
for (const el of document.querySelectorAll('body *')) {
  const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  const field = el.matches('input:not([type=checkbox]):not([type=radio]), select') && el.value;
  if ((!own && !field) || !el.getClientRects().length) continue;
  const style = getComputedStyle(el);
  if (style.visibility === 'hidden') continue;
  const a = lum(rgb(style.color)), b = lum(background(el));
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  out.push([ratio, (el.id || el.tagName) + ': ' + (el.textContent || el.value).trim().slice(0, 30), style.color, String(background(el))]);
}
return out;
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageCase(unittest.TestCase):
    """The page served on a port of its own, in one headless Chromium for the
    whole suite, opened afresh for every test; the suites of the page share it."""

    @classmethod
    def setUpClass(cls):
        cls.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(SITE)))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = "http://127.0.0.1:%d/index.html" % cls.server.server_address[1]
        cls.profile = tempfile.mkdtemp(prefix="svpass-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + cls.profile, "--window-size=1100,1000"):
            options.add_argument(argument)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.driver.set_window_size(1100, 1000)
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        self.open(self.url)

    def open(self, url):
        self.driver.get("about:blank")
        self.driver.get(url)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def el(self, id_):
        return self.driver.find_element(By.ID, id_)

    def type_into(self, id_, text):
        field = self.el(id_)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text, Keys.TAB)


class PageTest(PageCase):
    def radio(self, name, value):
        return self.driver.find_element(By.CSS_SELECTOR, "input[name='%s'][value='%s']" % (name, value))

    def shown(self, id_):
        return self.driver.execute_script("return arguments[0].checkVisibility()", self.el(id_))

    def result(self):
        return self.el("result").get_attribute("textContent")

    def make(self):
        self.el("make").click()
        return self.result()

    def test_make_on_each_tab_in_both_editions(self):
        self.type_into("puz-stage-high", "3")
        self.type_into("puz-stage-low", "7")
        self.type_into("puz-minutes", "12")
        self.type_into("puz-seconds", "30")
        self.assertEqual(self.make(), native("puzzle", "--stage", "3-7", "--time", "0:12:30"))
        # A value out of range is told beside the field, and leaves no password
        # until the field, left, takes the end of its range, which it says.
        self.el("puz-minutes").click()   # takes the field's text, so typing replaces it
        self.el("puz-minutes").send_keys("77")
        self.assertEqual(self.result(), "")
        self.assertEqual(self.el("puz-minutes-range").text, "Only 0 to 59")
        self.el("puz-minutes").send_keys(Keys.ENTER)
        self.assertEqual(self.el("puz-minutes").get_attribute("value"), "59")
        self.assertEqual(self.el("puz-minutes-range").text, "Set to 59")
        self.assertEqual(self.result(), native("puzzle", "--stage", "3-7", "--time", "0:59:30"))
        self.el("puz-extra").click()
        self.assertEqual(self.make(), native("puzzle", "--stage", "3-7", "--time", "0:59:30", "--extra"))

        self.el("tab-vs").click()
        self.assertEqual(self.result(), native("vs", "--stage", "tamsel", "--difficulty", "easy"))
        Select(self.el("vs-stage")).select_by_visible_text("Drisk")
        self.radio("vs-difficulty", "hard").click()
        self.type_into("vs-continues", "5")
        self.el("vs-best-ending").click()
        self.assertFalse(self.el("vs-freed-0").is_enabled(), "Stage Sync sets the freed list")
        self.radio("vs-option", "custom").click()
        # Custom keeps the checks Stage Sync set for Drisk (the first three) and lets them change.
        for i in (0, 3):
            self.el("vs-freed-%d" % i).click()
        Select(self.el("vs-use")).select_by_visible_text("Dornel")
        self.assertEqual(self.make(), native("vs", "--stage", "drisk", "--difficulty", "hard", "--continues", "5",
                                             "--best-ending", "--option", "custom", "--freed", "brannock,fenwick,dornel",
                                             "--use", "dornel"))
        # The difficulty takes its stages away; the selection moves to the last left.
        Select(self.el("vs-stage")).select_by_visible_text("Gorvath")
        self.radio("vs-difficulty", "easy").click()
        self.assertEqual(Select(self.el("vs-stage")).first_selected_option.text, "Tellimor")

        self.el("tab-clear").click()
        self.assertFalse(self.el("clear-special-cleared").is_enabled())
        self.type_into("clear-stage-high", "4")
        self.type_into("clear-stage-low", "2")
        self.el("clear-special-cleared").click()
        self.type_into("clear-score", "1200")
        self.assertEqual(self.make(), native("clear", "--stage", "4-2", "--special-cleared", "--score", "1200"))
        self.radio("clear-stage-type", "special").click()
        self.assertFalse(self.el("clear-stage-high").is_enabled())
        self.assertFalse(self.el("clear-special-cleared").is_selected())
        self.assertEqual(self.make(), native("clear", "--special", "--score", "1200"))

        Select(self.el("edition")).select_by_value("morrowick")
        self.assertEqual(self.result(), native("clear", "--special", "--score", "1200", "--edition", "morrowick"))
        self.assertFalse(self.el("tab-vs").is_displayed(), "Morrowick has no Vs. mode")
        self.radio("clear-stage-type", "final").click()
        self.assertEqual(self.make(), native("clear", "--final", "--score", "1200", "--edition", "morrowick"))
        self.el("tab-puzzle").click()
        self.assertEqual(self.make(), native("puzzle", "--stage", "3-7", "--time", "0:59:30", "--extra",
                                             "--edition", "morrowick"))

    def pasted(self):
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('refused: ' + e))")

    def test_copy_the_password_and_the_link(self):
        origin = self.url.rsplit("/", 1)[0]
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        password = self.make()
        self.assertEqual(password, native("puzzle", "--stage", "1-1"))
        self.el("copy").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.el("copy-status").text)
        # The password stands apart from the words, with no full stop after its "!".
        self.assertEqual(self.el("copy-status").text, "Copied to the clipboard: %s" % password)
        self.assertEqual(self.el("copy-status").find_element(By.TAG_NAME, "code").text, password)
        self.assertEqual(self.pasted(), password)

        # The link is the page as it stands, the field being typed in included.
        self.type_into("puz-hours", "4")
        self.el("puz-seconds").click()
        self.el("puz-seconds").send_keys("9")
        self.el("copy-link").click()
        WebDriverWait(self.driver, 5).until(lambda d: "Link" in self.el("copy-status").text)
        link = self.pasted()
        self.assertIn("puz-hours=4", link)
        self.assertIn("puz-seconds=9", link)
        self.open(link)
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "4:00:09"))

    def test_read_correct_load_and_make_again(self):
        made = native("puzzle", "--stage", "5-3", "--time", "2:03:04")
        mistyped = made[:6] + ("2" if made[6] == "N" else "N") + made[7:]
        field = self.el("read-input")
        field.click()
        for character in mistyped.lower():     # a keystroke at a time
            field.send_keys(character)
        self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "invalid")
        items = self.el("read-corrections").find_elements(By.TAG_NAME, "li")
        self.assertIn(made, [item.text[:8] for item in items])
        self.assertFalse(self.el("read-load").is_enabled())
        next(item for item in items if item.text.startswith(made)).find_element(By.TAG_NAME, "button").click()
        self.assertEqual(field.get_attribute("value"), made)
        self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "valid")
        self.assertFalse(self.shown("read-puzzle"), "each mode's detail waits behind Details")
        self.el("read-details-toggle").click()
        self.assertIn("5-3", self.el("read-puzzle").text)
        self.el("read-load").click()
        self.assertEqual(self.el("tab-puzzle").get_attribute("aria-selected"), "true")
        self.assertEqual(self.el("puz-stage-high").get_attribute("value"), "5")
        # Load shows the password at once: the one read.
        self.assertEqual(self.result(), made)
        self.assertEqual(self.make(), made)

        # Several fillings: the choice decides what Load fills in.
        special = native("clear", "--special", "--score", "321")
        self.el("tab-puzzle").click()
        field.clear()
        field.send_keys(special)
        self.assertEqual(self.el("read-clear").get_attribute("data-status"), "valid")
        choices = self.driver.find_elements(By.CSS_SELECTOR, "input[name='read-filling']")
        self.assertGreater(len(choices), 1)
        choices[-1].click()
        self.el("read-load").click()
        self.assertEqual(self.el("tab-clear").get_attribute("aria-selected"), "true")
        self.assertEqual(self.make(), special)
        self.assertEqual(self.el("read-vs").get_attribute("data-status"), "invalid")

        Select(self.el("edition")).select_by_value("morrowick")
        self.assertEqual(self.el("read-vs").get_attribute("data-status"), "unavailable")

    def test_every_reading_of_a_look_alike_and_the_other_edition(self):
        field = self.el("read-input")
        field.click()
        field.send_keys("%!?0%YY7")
        self.el("read-details-toggle").click()
        readings = [item.text for item in self.el("read-readings").find_elements(By.TAG_NAME, "li")]
        self.assertEqual([text[:8] for text in readings], ["%!?D%YY7", "%!?Q%YY7"])
        self.assertTrue(all("Vs. Mode" in text for text in readings), readings)
        self.assertIn("ambiguous", self.el("read-lead").text)
        # Loading the second reading fills the Vs. tab with it, and Make Password gives exactly it.
        second = next(label for label in self.driver.find_elements(By.CSS_SELECTOR, "#read-fillings label")
                      if label.text.startswith("%!?Q%YY7"))
        second.click()
        self.el("read-load").click()
        self.assertEqual(self.el("tab-vs").get_attribute("aria-selected"), "true")
        self.assertEqual(self.make(), "%!?Q%YY7")

        # A password of the other edition offers to switch the page to it.
        password = native("puzzle", "--stage", "2-3", "--time", "0:00:45", "--edition", "morrowick")
        field.clear()
        field.send_keys(password)
        self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "invalid")
        self.assertIn("Morrowick", self.el("read-lead").text)
        self.el("read-switch").click()
        self.assertEqual(Select(self.el("edition")).first_selected_option.get_attribute("value"), "morrowick")
        self.assertFalse(self.el("read-other-edition").is_displayed())
        self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "valid")
        self.assertEqual(self.el("read-vs").get_attribute("data-status"), "unavailable")
        self.el("read-load").click()
        self.assertEqual(self.make(), password)

    def read(self, text):
        field = self.el("read-input")
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text)
        return field

    def test_readings_told_apart_and_whose_modes_are_told(self):
        self.read("%!?0%YY7")
        self.el("read-details-toggle").click()   # every reading, and the modes, are details
        items = self.el("read-readings").find_elements(By.TAG_NAME, "li")
        # The character read otherwise is marked, and what differs is said.
        self.assertEqual([item.find_element(By.TAG_NAME, "mark").text for item in items], ["D", "Q"])
        self.assertEqual([item.find_element(By.CLASS_NAME, "differs").text for item in items],
                         ['character 4 as "D"; Vs. Mode: Grusk freed, not Fenwick',
                          'character 4 as "Q"; Vs. Mode: Fenwick freed, not Grusk'])
        labels = [label.text for label in self.driver.find_elements(By.CSS_SELECTOR, "#read-fillings label")]
        custom = [label for label in labels if "Custom" in label]
        self.assertEqual(custom, ["%!?D%YY7: Vs. Mode, Custom, Grusk freed, not Fenwick",
                                  "%!?Q%YY7: Vs. Mode, Custom, Fenwick freed, not Grusk"])
        self.assertEqual(len(set(labels)), len(labels))

        # The other edition's password: what is said of the edition chosen says so.
        self.read("2EA1NO87")
        self.assertEqual(self.el("read-lead").text, "This is a Morrowick password: valid in Stage Clear Mode.")
        self.assertEqual(self.el("read-others").text,
                         "In Skelvane, not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode.")
        self.assertEqual(self.el("read-clear-name").text, "Stage Clear Mode in Skelvane")
        self.el("read-switch").click()
        self.assertEqual(self.el("read-clear-name").text, "Stage Clear Mode")
        marks = [m.text for m in self.el("read-readings").find_elements(By.TAG_NAME, "mark")]
        self.assertEqual(marks, ["D", "Q"])

    def test_corrections_say_what_they_hold_and_back_undoes_one(self):
        for edition, typed, right, holds in (
                ("skelvane", "FP?DTB!X", "FP?DTB!S", 'Puzzle 3-7, 0:12:30; "X" to "S" (character 8)'),
                ("morrowick", "AD4JTBIX", "AD4JTBIS", 'Puzzle 3-7, 0:12:30; "X" to "S" (character 8)')):
            Select(self.el("edition")).select_by_value(edition)
            field = self.read(typed)
            items = self.el("read-corrections").find_elements(By.TAG_NAME, "li")
            item = next(item for item in items if item.text.startswith(right))
            self.assertIn(holds, item.text)
            item.find_element(By.TAG_NAME, "button").click()
            self.assertEqual(field.get_attribute("value"), right)
            self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "valid")
            self.driver.back()
            WebDriverWait(self.driver, 5).until(lambda d: field.get_attribute("value") == typed)
            self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "invalid")
            self.assertTrue(self.el("read-lead").text.startswith("Not a password"), self.el("read-lead").text)

    def test_password_in_a_sentence(self):
        for edition, text, password in (
                ("skelvane", "FP?DTB!S is my password for 3-7", "FP?DTB!S"),
                ("skelvane", 'it said "fp?d-tb!s," then', "FP?DTB!S"),
                ("morrowick", "Mine: AD4J TBIS.", "AD4JTBIS")):
            Select(self.el("edition")).select_by_value(edition)
            self.read(text)
            self.assertTrue(self.el("read-found").is_displayed())
            found = [item.text for item in self.el("read-found").find_elements(By.TAG_NAME, "li")]
            self.assertEqual(len(found), 1)
            self.assertTrue(found[0].startswith("Found %s in what you pasted." % password), found)
            self.assertIn("A valid Puzzle Mode password: stage 3-7", found[0])
            self.assertTrue(self.el("read-lead").text.startswith("Not a password: it has"))
            self.assertTrue(self.el("read-load").is_enabled())
            self.el("read-load").click()
            self.assertEqual(self.el("tab-puzzle").get_attribute("aria-selected"), "true")
            self.assertEqual(self.make(), password)
        # Nothing is offered for a text without a valid password, nor for a password.
        for text in ("FP?DTB!X is my password", "FP?DTB!S"):
            Select(self.el("edition")).select_by_value("skelvane")
            self.read(text)
            self.assertFalse(self.el("read-found").is_displayed())

    def test_read_takes_nuls_as_the_command_line_does(self):
        valid = native("puzzle", "--stage", "3-7", "--time", "0:12:30")
        cases = [  # (what, input)
            ("a NUL and more after a valid password", valid + "\0XYZ"),
            ("a NUL inside it", valid[:4] + "\0" + valid[4:]),
            ("5,000 NULs after it", valid + "\0" * 5000),
        ]
        run = subprocess.run([CLI, "read", "--json", "-"], input="".join(text + "\n" for _, text in cases),
                             capture_output=True, text=True)
        expected = [json.loads(line) for line in run.stdout.splitlines()]
        for (what, text), cli in zip(cases, expected, strict=True):
            with self.subTest(what):
                self.driver.execute_script(
                    "const field = document.querySelector('#read-input'); field.value = arguments[0]; "
                    "field.dispatchEvent(new Event('input'));", text)
                self.assertEqual(self.el("read-input").get_attribute("value"), text)
                self.assertEqual(self.el("read-puzzle").get_attribute("data-status"),
                                 cli["modes"]["puzzle"]["status"])
                self.assertEqual(cli["modes"]["puzzle"]["status"], "invalid")
                self.assertIn(cli["modes"]["puzzle"]["problems"][0]["message"],
                              self.el("read-common").get_attribute("textContent"))

    def test_address_restores_a_state_and_back_undoes_a_change(self):
        self.open(self.url + "#edition=morrowick&tab=clear&clear-stage-type=final&clear-special-cleared=1&clear-score=500")
        self.assertEqual(self.el("tab-clear").get_attribute("aria-selected"), "true")
        self.assertTrue(self.el("clear-special-cleared").is_selected())
        expected = native("clear", "--final", "--special-cleared", "--score", "500", "--edition", "morrowick")
        self.assertEqual(self.make(), expected)
        self.type_into("clear-score", "777")
        self.assertIn("clear-score=777", self.driver.current_url)
        self.radio("clear-stage-type", "custom").click()
        self.driver.back()
        self.driver.back()
        WebDriverWait(self.driver, 5).until(lambda d: "clear-score=500" in d.current_url)
        self.assertEqual(self.el("clear-score").get_attribute("value"), "500")
        self.assertTrue(self.radio("clear-stage-type", "final").is_selected())
        self.assertEqual(self.make(), expected)
        self.driver.forward()
        WebDriverWait(self.driver, 5).until(lambda d: "clear-score=777" in d.current_url)
        self.assertEqual(self.el("clear-score").get_attribute("value"), "777")

        # The password being read is in the address too, and the site works from disk.
        password = native("puzzle", "--stage", "2-2")
        self.open((SITE / "index.html").as_uri() + "#edition=skelvane&tab=vs&read=" + password)
        self.assertEqual(self.el("read-input").get_attribute("value"), password)
        self.assertEqual(self.el("read-puzzle").get_attribute("data-status"), "valid")
        self.el("read-load").click()
        self.assertEqual(self.make(), password)

    def state_shown(self):
        """The field, the echo of what it reads as and the answer, as shown."""
        return (self.el("read-input").get_attribute("value"), self.el("read-text").get_attribute("textContent"),
                self.el("read-lead").get_attribute("textContent"))

    def test_field_echo_and_answer_stay_one_password_through_back_and_forward(self):
        field = self.el("read-input")
        field.click()
        for character in "FP?DTB!X":
            field.send_keys(character)
        typed = self.state_shown()
        self.assertIn("FP?DTB!X", typed[1])
        button = next(b for b in self.el("read-corrections").find_elements(By.TAG_NAME, "button")
                      if b.get_attribute("data-text") == "FP?DTB!S")
        button.click()
        corrected = self.state_shown()
        self.assertEqual(corrected[0], "FP?DTB!S")
        idle = ("", "", "")
        # [step, what the page shows after it]; the focus stays in the field throughout.
        for step, expected in (("back", typed), ("back", idle), ("forward", typed), ("forward", corrected),
                               ("reload", corrected)):
            getattr(self.driver, {"reload": "refresh"}.get(step, step))()
            WebDriverWait(self.driver, 5).until(lambda d: self.state_shown() == expected)
            field = self.el("read-input")
            field.click()

        # A number field being typed in follows Back as well, and the password with it.
        self.open(self.url)
        self.type_into("puz-minutes", "12")
        self.el("puz-minutes").click()
        self.el("puz-minutes").send_keys("34")
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "0:34:00"))
        self.driver.back()
        WebDriverWait(self.driver, 5).until(lambda d: self.el("puz-minutes").get_attribute("value") == "12")
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "0:12:00"))

    def test_the_answer_is_spoken_once_typing_pauses(self):
        self.assertIsNone(self.el("read-answer").get_attribute("role"))
        self.assertEqual(self.el("result").get_attribute("aria-live"), "off")
        field = self.el("read-input")
        field.click()
        field.send_keys("fp5d")          # a keystroke at a time, quickly
        self.assertEqual(self.el("read-spoken").get_attribute("textContent"), "")
        self.assertEqual(self.el("read-spoken").get_attribute("role"), "status")
        field.send_keys("29c!")
        WebDriverWait(self.driver, 3).until(lambda d: self.el("read-spoken").get_attribute("textContent"))
        spoken = self.el("read-spoken").get_attribute("textContent")
        self.assertTrue(spoken.startswith(self.el("read-lead").get_attribute("textContent")), spoken)
        self.assertIn("Puzzle", spoken)

    def test_live_result_and_the_ranges_beside_the_fields(self):
        # [tab, field, its range, typed, told while typing, the value when left, told after]
        rows = (
            ("tab-puzzle", "puz-stage-high", "1 to 6", "9", "Only 1 to 6", "6", "Set to 6"),
            ("tab-puzzle", "puz-stage-low", "1 to 10", "0", "Only 1 to 10", "1", "Set to 1"),
            ("tab-puzzle", "puz-hours", "0 to 9", "12", "Only 0 to 9", "9", "Set to 9"),
            ("tab-puzzle", "puz-seconds", "0 to 59", "x", "Only 0 to 59", "0", "0 to 59"),
            ("tab-puzzle", "puz-minutes", "0 to 59", "5", "0 to 59", "5", "0 to 59"),
            ("tab-vs", "vs-continues", "0 to 127", "200", "Only 0 to 127", "127", "Set to 127"),
            ("tab-clear", "clear-score", "0 to 99999", "123456", "Only 0 to 99999", "99999", "Set to 99999"),
        )
        for tab, id_, span, typed, told, value, after in rows:
            with self.subTest(id_):
                self.el(tab).click()
                note = self.el(id_ + "-range")
                self.assertEqual(note.text, span)
                self.assertIn(note.get_attribute("id"), self.el(id_).get_attribute("aria-describedby"))
                self.el(id_).click()
                self.el(id_).send_keys(typed)
                self.assertEqual(note.text, told)
                in_range = told == span
                self.assertEqual(self.el(id_).get_attribute("aria-invalid") is not None, not in_range)
                # The password is always the fields', as they stand: none while one is out of range.
                shown = self.result()
                self.assertEqual(shown == "", not in_range)
                self.el(id_).send_keys(Keys.ENTER)
                self.assertEqual(self.el(id_).get_attribute("value"), value)
                self.assertEqual(note.text, after)
                self.assertNotEqual(self.result(), "")
                if in_range:
                    self.assertEqual(self.result(), shown)
                self.el(id_).send_keys(Keys.TAB)

        # The password follows each keystroke; Make Password takes the focus to it.
        self.open(self.url)
        self.el("puz-minutes").click()
        self.el("puz-minutes").send_keys("1")
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "0:01:00"))
        self.el("puz-minutes").send_keys("2")
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "0:12:00"))
        self.el("puz-extra").click()
        self.assertEqual(self.result(), native("puzzle", "--stage", "1-1", "--time", "0:12:00", "--extra"))
        self.el("make").click()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "result")
        # Enter in a field says the password too, and leaves the focus there.
        self.el("puz-seconds").click()
        self.el("puz-seconds").send_keys("7", Keys.ENTER)
        password = native("puzzle", "--stage", "1-1", "--time", "0:12:07", "--extra")
        self.assertEqual(self.el("result-spoken").get_attribute("textContent"), "Password: " + password)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "puz-seconds")

    def test_on_a_phone_the_answer_corrections_and_load_come_first(self):
        self.driver.set_window_size(390, 844)
        field = self.el("read-input")
        for text in ("FP?DTB!X", native("puzzle", "--stage", "3-7", "--time", "0:12:30"), "%!?0%YY7"):
            with self.subTest(text):
                field.clear()
                field.send_keys(text)
                self.driver.execute_script("arguments[0].scrollIntoView(true)", field)
                bottoms = self.driver.execute_script(
                    "return [innerHeight, ...['read-lead', 'read-corrections-box', 'read-load'].map((id) => {"
                    " const e = document.getElementById(id); return e.checkVisibility() ?"
                    " e.getBoundingClientRect().bottom : 0; })]")
                self.assertTrue(all(bottom <= bottoms[0] for bottom in bottoms[1:]), bottoms)
                # Each reading is told once before Details: the answer, not the mode cards or the list.
                self.assertFalse(self.shown("read-readings-box"))
                self.assertFalse(any(self.shown("read-" + mode) for mode in ("puzzle", "vs", "clear")))
                self.assertTrue(self.shown("read-details-toggle"))

    def test_back_undoes_one_step_of_the_users(self):
        def typed_in(id_, text):
            self.el(id_).click()
            for character in text:
                self.el(id_).send_keys(character)
            self.el(id_).send_keys(Keys.TAB)

        start = self.driver.execute_script("return history.length")
        urls = [self.driver.current_url]
        steps = (
            lambda: typed_in("puz-minutes", "12"),
            lambda: typed_in("puz-seconds", "30"),
            lambda: self.el("puz-extra").click(),
            lambda: typed_in("read-input", "fp"),
            lambda: typed_in("read-input", "5d"),     # the field again, once left: a step of its own
            lambda: self.el("tab-clear").click(),
            lambda: self.el("read-load").click(),      # nothing to load: no step
        )
        for step in steps:
            step()
            time.sleep(0.4)                            # past the pause that writes the typing
            if self.driver.current_url != urls[-1]:
                urls.append(self.driver.current_url)
        self.assertEqual(len(urls), 7, urls)
        self.assertEqual(self.driver.execute_script("return history.length") - start, len(urls) - 1)
        self.assertIn("read=fp5d", urls[-2])
        for url in reversed(urls[:-1]):
            self.driver.back()
            WebDriverWait(self.driver, 5).until(lambda d: d.current_url == url)
        self.assertEqual(self.el("puz-minutes").get_attribute("value"), "0")

    def test_numbers_in_the_address_take_the_nearest_end_of_their_range(self):
        # [fragment, field, shown]
        rows = (
            ("tab=clear&clear-score=2147483648", "clear-score", "99999"),
            ("tab=clear&clear-score=4294967297", "clear-score", "99999"),
            ("tab=clear&clear-score=-4294967295", "clear-score", "0"),
            ("tab=clear&clear-score=-2147483649", "clear-score", "0"),
            ("tab=clear&clear-score=99999999999999999999999", "clear-score", "99999"),
            ("puz-hours=4294967299", "puz-hours", "9"),
            ("puz-minutes=2147483647", "puz-minutes", "59"),
            ("puz-stage-high=-4294967290", "puz-stage-high", "1"),
            ("tab=vs&vs-continues=4294967303", "vs-continues", "127"),
            ("tab=clear&clear-stage-low=4294967296", "clear-stage-low", "5"),
        )
        for fragment, id_, shown in rows:
            with self.subTest(fragment):
                self.open(self.url + "#" + fragment)
                self.assertEqual(self.el(id_).get_attribute("value"), shown)
                # The address says what the page shows (a start value by leaving it out).
                self.assertNotIn(fragment.rsplit("=", 1)[1], self.driver.current_url)

    def test_a_long_paste_is_bounded_and_kept_out_of_the_address(self):
        # [text pasted, read as a password, in the address]
        rows = (
            ("A" * 4096, False, True),
            ("A" * 4097, True, False),
            ("\u00e9" * 2048, False, True),     # 4,096 bytes
            ("\u00e9" * 2049, True, False),
            ("\U0001F600" * 3000, True, False),  # 12,000 bytes, 6,000 UTF-16 units
            ("A" * 10_000_000, True, False),
        )
        for text, too_long, kept in rows:
            with self.subTest(len(text)):
                self.open(self.url)
                self.driver.execute_script(
                    "const f = document.getElementById('read-input'); f.focus(); f.value = arguments[0].repeat(arguments[1]);"
                    " f.dispatchEvent(new Event('input', { bubbles: true })); f.blur();", text[:1], len(text))
                time.sleep(0.4)
                lead = self.el("read-lead").get_attribute("textContent")
                self.assertEqual("too many to read" in self.el("read-common").get_attribute("textContent")
                                 or "Too long" in lead, too_long, lead)
                if too_long:
                    self.assertIn(str(len(text)), self.el("read-common").get_attribute("textContent"))
                self.assertEqual("read=" in self.driver.current_url, kept)
                self.assertLess(len(self.driver.current_url), 40_000)

    def test_the_address_catches_up_after_a_burst_of_changes(self):
        # More changes than the browser takes in 10 s: the address still ends with the last.
        self.driver.execute_script("for (let i = 0; i < 251; ++i) document.getElementById('puz-extra').click();"
                                   "document.getElementById('tab-clear').click();")
        self.assertTrue(self.el("puz-extra").is_selected())
        WebDriverWait(self.driver, 25, poll_frequency=0.5).until(lambda d: "tab=clear" in d.current_url)
        self.assertIn("puz-extra=1", self.driver.current_url)
        self.driver.refresh()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        self.assertTrue(self.el("puz-extra").is_selected())
        self.assertEqual(self.el("tab-clear").get_attribute("aria-selected"), "true")

    def test_installable_and_working_offline(self):
        # A server of its own, to be stopped.
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(SITE)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
        try:
            self.open(url)
            WebDriverWait(self.driver, 10).until(
                lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
            self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest.get("errors"), [])
            self.assertIn('"192x192"', manifest["data"])
            self.assertIn('"512x512"', manifest["data"])
            cache = self.driver.execute_async_script("caches.keys().then(arguments[0])")
            self.assertEqual(len(cache), 1)
            self.assertRegex(cache[0], r"^svpass-\d+\.\d+\.\d+-[0-9a-f]{12}$")
        finally:
            server.shutdown()
            server.server_close()
        self.driver.refresh()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        self.assertEqual(self.make(), native("puzzle", "--stage", "1-1"))
        self.assertEqual(self.make(), "FP5D29C!")

    def test_what_the_page_may_load(self):
        policy = self.driver.find_element(By.CSS_SELECTOR, "meta[http-equiv='Content-Security-Policy']")
        directives = dict((d.split()[0], d.split()[1:]) for d in policy.get_attribute("content").split("; "))
        self.assertEqual(directives, {
            "default-src": ["'none'"], "script-src": ["'self'", "'wasm-unsafe-eval'"], "style-src": ["'self'"],
            "img-src": ["'self'"], "manifest-src": ["'self'"], "worker-src": ["'self'"],
            "base-uri": ["'none'"], "form-action": ["'none'"]})
        # A favicon of the page's own: no empty request for one.
        icons = self.driver.execute_script(
            "return [...document.querySelectorAll('link[rel~=icon], link[rel=apple-touch-icon]')].map((l) => l.href)")
        self.assertEqual(len(icons), 2)
        for icon in icons:
            self.assertTrue(icon.startswith(self.url.rsplit("/", 1)[0]), icon)
            size = self.driver.execute_async_script(
                "const i = new Image(); i.onload = () => arguments[1](i.naturalWidth);"
                " i.onerror = () => arguments[1](0); i.src = arguments[0];", icon)
            self.assertGreater(size, 0, icon)
        # From disk the page keeps working, and offers no offline copy.
        self.open((SITE / "index.html").as_uri())
        self.assertEqual(self.make(), "FP5D29C!")
        self.assertFalse(self.driver.execute_script(
            "return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"))

    def test_keyboard_only(self):
        keys = ActionChains(self.driver)
        seen = []
        for _ in range(40):
            keys.send_keys(Keys.TAB).perform()
            active = self.driver.switch_to.active_element
            if active.tag_name == "body":   # past the last control
                break
            seen.append(active.get_attribute("id"))
            # Focus is visible, and every control has a name a screen reader says.
            outline = self.driver.execute_script(
                "const s = getComputedStyle(arguments[0]); return [s.outlineStyle, s.outlineWidth];", active)
            self.assertNotEqual(outline[0], "none", seen)
            named = self.driver.execute_script(
                "const e = arguments[0]; return !!(e.labels && e.labels.length || e.getAttribute('aria-label')"
                " || e.getAttribute('aria-labelledby') || e.textContent.trim());", active)
            self.assertTrue(named, seen)
        self.assertEqual(seen, ["edition", "tab-puzzle", "puz-stage-high", "puz-stage-low", "puz-hours", "puz-minutes",
                                "puz-seconds", "puz-extra", "make", "copy", "copy-link", "guide", "read-input",
                                "language"])
        self.open(self.url)
        keys.send_keys(Keys.TAB, Keys.TAB).perform()
        keys.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT).perform()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "tab-clear")
        keys.send_keys(Keys.TAB).perform()          # into the panel: the first stage type
        keys.send_keys(Keys.ARROW_DOWN).perform()   # special
        keys.send_keys(Keys.ARROW_DOWN).perform()   # final
        self.assertTrue(self.radio("clear-stage-type", "final").is_selected())
        keys.send_keys(Keys.TAB, Keys.SPACE).perform()   # Special stage cleared
        self.assertTrue(self.el("clear-special-cleared").is_selected())
        keys.send_keys(Keys.TAB, "4242", Keys.ENTER).perform()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "clear-score")
        keys.send_keys(Keys.TAB, Keys.ENTER).perform()
        self.assertEqual(self.result(), native("clear", "--final", "--special-cleared", "--score", "4242"))

    def test_without_webassembly_or_javascript(self):
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                             {"source": "delete window.WebAssembly;"})
        try:
            self.driver.get(self.url)
            notice = WebDriverWait(self.driver, 5).until(lambda d: d.find_element(By.ID, "startup").is_displayed()
                                                         and d.find_element(By.ID, "startup"))
            self.assertIn("WebAssembly", notice.text)
            self.assertFalse(self.el("app").is_displayed())
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get("about:blank")
            self.driver.get(self.url)
            self.assertIn("needs JavaScript", self.driver.find_element(By.TAG_NAME, "body").text)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})

    def test_phone_width_and_both_schemes(self):
        self.driver.set_window_size(320, 900)
        self.driver.execute_script("document.querySelector('#read-input').value = 'fp5d29c'; "
                                   "document.querySelector('#read-input').dispatchEvent(new Event('input'));")
        for tab in ("tab-puzzle", "tab-vs", "tab-clear"):
            self.el(tab).click()
            self.make()
            width = self.driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            self.assertLessEqual(width[0], width[1], "nothing overflows at 320 px on " + tab)
            small = self.driver.execute_script(
                "return [...document.querySelectorAll('button, select, input:not([type=checkbox]):not([type=radio]),"
                " label.check')].filter((e) => e.getClientRects().length)"
                ".map((e) => [e.id || e.textContent.trim(), e.getBoundingClientRect()])"
                ".filter(([, r]) => r.height < 44 || r.width < 44).map(([n, r]) => n + ' ' + r.width + 'x' + r.height)")
            self.assertEqual(small, [], "touch targets on " + tab)
        for scheme in ("light", "dark"):
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": scheme}]})
            for tab in ("tab-vs", "tab-clear"):
                self.el(tab).click()
                self.make()
                contrasts = self.driver.execute_script(CONTRASTS)
                self.assertGreater(len(contrasts), 30)
                low = [c for c in contrasts if c[0] < 4.5]
                self.assertEqual(low, [], scheme)
            if scheme == "dark":
                self.assertNotEqual(contrasts[0][3], "255,255,255")


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The web edition's size and speed: the page as served (raw and gzip) and,
in headless Chromium, navigation to first paint and to a page ready for
input, on this machine and on a slow phone (the CPU slowed 4 times, 1.6 Mbps
down, 150 ms round trip, the cache empty, through the DevTools protocol),
then a reading at each keystroke and Make Password, timed inside the page.
The server sends gzip, as any static host does.

    bench/web/measure.py [--lang TAG] [site-dir]   (build-web/site unless given)

With --lang the page opens in that language (#lang=TAG), as a link or the
picker opens it, and its catalogue is counted among what it loads.
"""

import argparse
import functools
import gzip
import io
import http.server
import os
import pathlib
import statistics
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
ARGUMENTS = argparse.ArgumentParser(description="The web edition's size and speed.")
ARGUMENTS.add_argument("--lang", default="", help="the page's language, as lang= in its address")
ARGUMENTS.add_argument("site", nargs="?", default=str(ROOT / "build-web" / "site"))
ARGS = ARGUMENTS.parse_args()
SITE = pathlib.Path(ARGS.site)

# What a first visit fetches before the page is ready (the icons of the
# manifest and the offline copy come after, when the browser is idle, and
# the guide sheet's svguide.js when the sheet is first shown).
LOADED = ["index.html", "page.css", "print.css", "manifest.webmanifest", "core.js", "guide.js", "page.js",
          "svcore.js"]
# A language's catalogue, fetched as the core starts.
if ARGS.lang and (SITE / ("catalogue-%s.js" % ARGS.lang)).is_file():
    LOADED.append("catalogue-%s.js" % ARGS.lang)

# Typed one character at a time, as from a note: spaces, a look-alike, a
# mistake and its fix, a look-alike with two readings, one beyond the window
# and one of the other edition, so that every kind of reading is timed.
TYPED = "fp?d-tb!s  fp5o 29c! FP?DTB2S ＦＰ５Ｄ %!?0%YY7 FP5529CK N7DJ29CI"

KEYSTROKES = r"""
const field = document.getElementById('read-input');
const times = [];
for (let round = 0; round < 20; ++round) {
  for (const text of arguments[0]) {
    let value = '';
    for (const character of text) {
      value += character;
      field.value = value;
      const start = performance.now();
      field.dispatchEvent(new Event('input', { bubbles: true }));
      times.push(performance.now() - start);
    }
  }
}
return times;
"""

MAKES = r"""
const times = [];
for (const tab of ['tab-puzzle', 'tab-vs', 'tab-clear']) {
  document.getElementById(tab).click();
  for (let i = 0; i < 200; ++i) {
    const start = performance.now();
    document.getElementById('make').click();
    times.push(performance.now() - start);
  }
}
return times;
"""

# A keystroke after a paste of 10 MB: what the page does with it (the
# browser's own work on so long a field comes after, and is not the page's).
HUGE = r"""
const field = document.getElementById('read-input');
const times = [];
const text = 'A'.repeat(10 * 1000 * 1000);
for (let i = 0; i < 10; ++i) {
  field.value = text + 'B'.repeat(i);
  const start = performance.now();
  field.dispatchEvent(new Event('input', { bubbles: true }));
  times.push(performance.now() - start);
}
field.value = '';
field.dispatchEvent(new Event('input', { bubbles: true }));
return times;
"""

TIMES = r"""
const paint = performance.getEntriesByName('first-contentful-paint')[0]
  || performance.getEntriesByName('first-paint')[0];
return [paint ? paint.startTime : null, performance.getEntriesByName('svpass-ready')[0].startTime];
"""


class Gzipped(http.server.SimpleHTTPRequestHandler):
    """Files as a static host serves them: gzip where the browser takes it."""

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if not path.is_file() or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *args):
        pass


def sizes():
    files = sorted(p for p in SITE.iterdir() if p.is_file())
    for p in files:
        print("  %-24s %7d bytes, %6d gzip" % (p.name, p.stat().st_size, len(gzip.compress(p.read_bytes(), 9))))
    loaded = [SITE / name for name in LOADED]
    raw = sum(p.stat().st_size for p in loaded)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in loaded)
    print("page as loaded (%s): %d bytes (%.1f KB), %d gzip (%.1f KB)" % (
        ", ".join(LOADED), raw, raw / 1024, packed, packed / 1024))
    raw = sum(p.stat().st_size for p in files)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    print("whole site: %d bytes (%.1f KB), %d gzip (%.1f KB)" % (raw, raw / 1024, packed, packed / 1024))


def percentile(times, p):
    return times[min(len(times) - 1, int(len(times) * p))]


def summary(name, times):
    times = sorted(times)
    print("%s: mean %.3f ms, median %.3f ms, 95th %.3f ms, 99th %.3f ms, max %.3f ms (%d runs)" % (
        name, statistics.mean(times), statistics.median(times), percentile(times, 0.95),
        percentile(times, 0.99), times[-1], len(times)))


def loads(driver, url, runs, slow):
    cdp = driver.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.setCacheDisabled", {"cacheDisabled": slow})
    cdp("Network.setBypassServiceWorker", {"bypass": True})
    if slow:
        cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 150,
                                                 "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8})
        cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
    paints, ready = [], []
    try:
        for _ in range(runs):
            driver.get("about:blank")
            if slow:
                cdp("Network.clearBrowserCache", {})
            driver.get(url)
            WebDriverWait(driver, 30).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
            paint, at = driver.execute_script(TIMES)
            if paint is not None:   # none when the browser painted nothing yet to count as content
                paints.append(paint)
            ready.append(at)
    finally:
        cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
        cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                                 "downloadThroughput": -1, "uploadThroughput": -1})
        cdp("Network.setCacheDisabled", {"cacheDisabled": False})
    return paints[1:], ready[1:]   # the first fills the browser's own caches (code, fonts)


def main():
    sizes()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Gzipped, directory=str(SITE)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    if ARGS.lang:
        url += "#lang=" + ARGS.lang
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + tempfile.mkdtemp(prefix="svpass-bench-")):
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        paints, ready = loads(driver, url, 12, slow=False)
        summary("this machine: navigation to first paint", paints)
        summary("this machine: navigation to ready for input", ready)
        paints, ready = loads(driver, url, 8, slow=True)
        summary("slow phone: navigation to first paint", paints)
        summary("slow phone: navigation to ready for input", ready)
        driver.get("about:blank")
        driver.get(url)
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        summary("reading at a keystroke (input event to page updated)", driver.execute_script(KEYSTROKES, TYPED.split(" ")))
        summary("Make Password (click to result shown)", driver.execute_script(MAKES))
        summary("a keystroke in a 10 MB paste (input event to page updated)", driver.execute_script(HUGE))
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()

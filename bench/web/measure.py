#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The web edition's size and speed: the page as served (raw and gzip) and,
in headless Chromium, navigation to a page ready for input, a reading at
each keystroke and Make Password, timed inside the page.

    bench/web/measure.py [site-dir]      (build-web/site unless given)
"""

import functools
import gzip
import http.server
import os
import pathlib
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
SITE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build-web" / "site")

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


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def sizes():
    files = sorted(p for p in SITE.iterdir() if p.is_file())
    raw = sum(p.stat().st_size for p in files)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    for p in files:
        print("  %-12s %7d bytes, %6d gzip" % (p.name, p.stat().st_size, len(gzip.compress(p.read_bytes(), 9))))
    print("page as served: %d bytes (%.1f KB), %d gzip (%.1f KB)" % (raw, raw / 1024, packed, packed / 1024))


def summary(name, times):
    times = sorted(times)
    print("%s: mean %.3f ms, median %.3f ms, 95th percentile %.3f ms, max %.3f ms (%d runs)" % (
        name, statistics.mean(times), statistics.median(times), times[int(len(times) * 0.95)], times[-1],
        len(times)))


def main():
    sizes()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(SITE)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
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
        ready = []
        for _ in range(15):
            driver.get("about:blank")
            driver.get(url)
            WebDriverWait(driver, 10).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
            ready.append(driver.execute_script(
                "return performance.getEntriesByName('svpass-ready')[0].startTime"))
        summary("navigation to ready for input", ready[1:])   # the first fills the browser's caches
        summary("reading at a keystroke (input event to page updated)", driver.execute_script(KEYSTROKES, TYPED.split(" ")))
        summary("Make Password (click to result shown)", driver.execute_script(MAKES))
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()

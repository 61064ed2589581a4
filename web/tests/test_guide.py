# SPDX-License-Identifier: MIT
"""The guide sheet in a real browser: the page's sheet against svpass-cli
guide for the same tab and fields, printed alone by Chromium on A4 and
Letter with no row cut across pages, the page printed without it on one
page, and svpass-cli guide --html printed the same way.

    SVPASS_CLI   the native svpass-cli (build/cli/svpass-cli unless set)
    SVPASS_SITE  the built site (build-web/site unless set)
"""

import base64
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import test_page  # noqa: E402  (the browser and the server it starts)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

native = test_page.native

# Paper in inches, as Chromium's printToPDF takes it.
PAPERS = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}


def sheet_rows(*args):
    """The rows of svpass-cli guide's text, each with its spaces made one."""
    rows, in_table = [], False
    for line in native("guide", *args).split("\n"):
        if not line:
            in_table = False
        elif in_table:
            rows.append(" ".join(line.split()))
        elif line.endswith("Password"):
            in_table = True
    return rows


def pdf_lines(pdf):
    """Each page's lines as poppler's pdftotext lays them out."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as f:
        f.write(pdf)
        f.flush()
        text = subprocess.run(["pdftotext", "-layout", f.name, "-"], check=True, capture_output=True,
                              text=True).stdout
    pages = [page for page in text.split("\f") if page.strip()]
    return pages, [" ".join(line.split()) for page in pages for line in page.split("\n")]


class GuideTest(test_page.PageCase):
    def show_sheet(self):
        """Guide sheet, as a user clicks it: the sheet's part of the core is
        fetched the first time."""
        self.el("guide").click()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.body.classList.contains('guide-open')"))

    def rows(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#guide-sheet tr[data-password]')].map((r) =>"
            " [r.dataset.password, r.dataset.stage, r.dataset.difficulty || null])")

    def print_pdf(self, paper):
        width, height = PAPERS[paper]
        answer = self.driver.execute_cdp_cmd("Page.printToPDF", {"paperWidth": width, "paperHeight": height})
        return base64.b64decode(answer["data"])

    def assert_every_row_once(self, pdf, rows):
        pages, lines = pdf_lines(pdf)
        for row in rows:
            self.assertEqual(lines.count(row), 1, "row %r is not one whole line in the PDF" % row)
        return pages

    def test_sheet_holds_the_tab_at_its_fields(self):
        cases = [
            ("tab=puzzle&puz-minutes=12&puz-seconds=30&puz-extra=1",
             ["--mode", "puzzle", "--time", "0:12:30", "--extra"]),
            ("tab=vs&vs-continues=3&vs-best-ending=1&vs-option=custom&vs-freed=1,4&vs-use=2",
             ["--mode", "vs", "--continues", "3", "--best-ending", "--option", "custom", "--freed",
              "brannock,pibbet", "--use", "brannock"]),
            ("tab=clear&clear-score=1200&clear-stage-high=4&clear-special-cleared=1",
             ["--mode", "clear", "--score", "1200", "--special-cleared"]),
            ("edition=morrowick&tab=puzzle&puz-hours=2", ["--mode", "puzzle", "--time", "2:00:00",
                                                          "--edition", "morrowick"]),
            ("edition=morrowick&tab=clear&clear-score=99", ["--mode", "clear", "--score", "99",
                                                            "--edition", "morrowick"]),
        ]
        for fragment, args in cases:
            with self.subTest(fragment):
                self.open(self.url + "#" + fragment)
                self.assertFalse(self.el("guide-box").is_displayed())
                self.show_sheet()
                self.assertTrue(self.el("guide-sheet").is_displayed())
                expected = []
                for line in native("guide", "--json", *args).split("\n"):
                    made = json.loads(line)
                    filling = made["fillings"][0]
                    expected.append([made["password"], filling["stage"], filling.get("difficulty")])
                self.assertEqual(self.rows(), expected)

    def test_sheet_that_cannot_be_fetched_is_told(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder) / "site"
            shutil.copytree(test_page.SITE, copy, ignore=shutil.ignore_patterns("svguide.js"))
            self.open((copy / "index.html").as_uri())
            self.el("guide").click()
            WebDriverWait(self.driver, 10).until(lambda d: self.el("guide-status").is_displayed())
            self.assertIn("could not be loaded", self.el("guide-status").text)
            self.assertFalse(self.el("guide-box").is_displayed())
            # Once it is there, asking again shows it.
            shutil.copy(test_page.SITE / "svguide.js", copy / "svguide.js")
            self.show_sheet()
            self.assertFalse(self.el("guide-status").is_displayed())
            self.assertTrue(self.rows())

    def test_sheet_follows_the_page_and_prints_alone(self):
        self.open(self.url + "#tab=vs")
        self.show_sheet()
        difficulties = [row[2] for row in self.rows()]
        self.assertEqual(sorted(set(difficulties)), ["easy", "hard", "normal", "very-hard"])
        self.assertIn(["S&DG799!", "Pellum", "easy"], self.rows(), "the password as it is entered")
        # A change of the page makes the open sheet again.
        self.type_into("vs-continues", "9")
        self.assertEqual([row[0] for row in self.rows()],
                         [json.loads(line)["password"]
                          for line in native("guide", "--json", "--mode", "vs", "--continues", "9").split("\n")])

        # Print asks the browser to print.
        self.driver.execute_script("window.printed = 0; window.print = () => { window.printed += 1; };")
        self.el("guide-print").click()
        self.assertEqual(self.driver.execute_script("return window.printed"), 1)

        rows = sheet_rows("--mode", "vs", "--continues", "9")
        for paper in PAPERS:
            with self.subTest(paper):
                pages = self.assert_every_row_once(self.print_pdf(paper), rows)
                text = "\n".join(pages)
                self.assertGreaterEqual(len(pages), 2)
                for control in ("Make Password", "Read a password", "Guide sheet", "Print", "Close", "Continues"):
                    self.assertNotIn(control, text)

        self.el("guide-close").click()
        self.assertFalse(self.el("guide-box").is_displayed())

    def test_page_prints_its_fields_on_one_page(self):
        self.open(self.url + "#tab=clear&clear-score=1200&clear-stage-high=5&clear-stage-low=3")
        self.el("make").click()
        password = self.el("result").get_attribute("textContent")
        self.assertEqual(password, native("clear", "--stage", "5-3", "--score", "1200"))
        for paper in PAPERS:
            with self.subTest(paper):
                pages, lines = pdf_lines(self.print_pdf(paper))
                self.assertEqual(len(pages), 1)
                text = pages[0]
                self.assertIn(password, text)
                self.assertIn("Stage Clear", text)
                self.assertIn("1200", text)
                for control in ("Make Password", "Copy", "Guide sheet", "Read a password", "Puzzle"):
                    self.assertNotIn(control, text)

    def test_command_line_sheet_printed(self):
        with tempfile.TemporaryDirectory() as folder:
            page = pathlib.Path(folder) / "sheet.html"
            page.write_text(native("guide", "--html", "--continues", "4"), encoding="utf-8")
            self.driver.get(page.as_uri())
            rows = sheet_rows("--continues", "4")
            self.assertEqual(len(rows), 60 + 45 + 32)
            for paper in PAPERS:
                with self.subTest(paper):
                    pages = self.assert_every_row_once(self.print_pdf(paper), rows)
                    # Each mode begins a page.
                    starts = [page.lstrip().split("\n")[0].strip() for page in pages]
                    for heading in ("Vs. Mode", "Stage Clear Mode"):
                        self.assertIn(heading, starts)
            # The passwords' face keeps the look-alikes apart and is at least 12 pt.
            face, size = self.driver.execute_script(
                "const cell = document.querySelector('td.password'); const s = getComputedStyle(cell);"
                "return [s.fontFamily, parseFloat(s.fontSize)];")
            self.assertIn("DejaVu Sans Mono", face)
            self.assertGreaterEqual(size * 0.75, 12)


if __name__ == "__main__":
    unittest.main()

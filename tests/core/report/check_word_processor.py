#!/usr/bin/python3
"""The reports in a real word processor: LibreOffice, headless, with a
private profile, converts every sample report to PDF and to plain text
without error, and the text holds the title and the result lines. The PDF
pages, read with pdftotext, carry the title in the header and "第 X 页 共 Y
页" in the footer from the page fields, and no page ends with a heading; the
last step and the lines to sign stand on one page, and the last page holds
more than the header and footer; the document's default tab stop comes
through from its settings. Besides the samples, both reports of every
shipped example are written with vantorel-cli and checked the same way.

usage: check_word_processor.py <report_samples executable> <soffice> <vantorel-cli> <examples folder>
"""

import glob

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

EXPECTED = {
    "equipment-example-12V": ["太阳能路灯系统设备计算书",
                              "选取1组12V/196Ah电池组成电池组件:",
                              "选取1块功率为 243 Wp的太阳能电池组件:",
                              "根据地区纬度太阳能板倾斜角度为 38.50度："],
    "equipment-empty": ["太阳能路灯系统设备计算书", "组件块数、每块功率：无法判断（P = 0 Wp），不作选取"],
    "lighting-opposite": ["太阳能路灯照明计算书", "= 22.6286 lx", "= 0.4571 W/m²",
                          "计算：____________    校对：____________    审核：____________"],
    "lighting-typed": ["太阳能路灯照明计算书", "道路类型: 快速路<辅路> & \"匝道\"末",
                       "灯具类型: <灯>&\U00020000"],
}


class WordProcessor(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="vantorel-soffice-")
        listing = subprocess.run([sys.argv[1], os.path.join(cls.work)], check=True,
                                 capture_output=True, text=True)
        samples = dict(line.split("\t") for line in listing.stdout.splitlines())
        cls.inputs = os.path.join(cls.work, "in")
        os.mkdir(cls.inputs)
        for name, path in samples.items():
            shutil.copy(path, os.path.join(cls.inputs, name + ".docx"))
        # Samples that are not reports have tests of their own.
        cls.others = sorted(name for name in samples if name.startswith("document-"))
        names = [name for name in samples if name not in cls.others]
        for design in sorted(glob.glob(os.path.join(sys.argv[4], "*.vantorel"))):
            for kind in ("equipment", "lighting"):
                name = f"{kind}-shipped-{os.path.splitext(os.path.basename(design))[0]}"
                subprocess.run([sys.argv[3], "report", kind, design, "-o",
                                os.path.join(cls.inputs, name + ".docx"), "--date", "2026-05-20"],
                               check=True, capture_output=True)
                names.append(name)
        cls.names = sorted(names)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def convert(self, target, folder, names=None):
        out = os.path.join(self.work, folder)
        profile = "file://" + os.path.join(self.work, "profile")
        documents = [os.path.join(self.inputs, name + ".docx") for name in (names or self.names)]
        done = subprocess.run([sys.argv[2], "-env:UserInstallation=" + profile, "--headless",
                               "--convert-to", target, "--outdir", out, *documents],
                              capture_output=True, text=True, timeout=240)
        self.assertEqual(done.returncode, 0, done.stderr)
        return out

    def test_every_report_converts_to_pdf(self):
        out = self.convert("pdf", "pdf")
        for name in self.names:
            with self.subTest(report=name):
                with open(os.path.join(out, name + ".pdf"), "rb") as pdf:
                    self.assertEqual(pdf.read(5), b"%PDF-")

    def test_pages_carry_title_and_page_fields_and_no_heading_ends_one(self):
        pdftotext = shutil.which("pdftotext")
        self.assertIsNotNone(pdftotext, "pdftotext is missing: install poppler-utils "
                                        "(scripts/install-deps.sh --test)")
        out = self.convert("pdf", "pages")
        heading = re.compile(r"^\s*(【.*】：|[0-9]、.*:|[一二三四]、.*:|计算公式:|计算结果:)\s*$")
        for name in self.names:
            with self.subTest(report=name):
                title = ("太阳能路灯系统设备计算书" if name.startswith("equipment")
                         else "太阳能路灯照明计算书")
                done = subprocess.run([pdftotext, "-layout", os.path.join(out, name + ".pdf"), "-"],
                                      check=True, capture_output=True, text=True)
                pages = [page for page in done.stdout.split("\f") if page.strip()]
                self.assertGreaterEqual(len(pages), 1)
                for number, page in enumerate(pages, start=1):
                    lines = [line for line in page.splitlines() if line.strip()]
                    # pdftotext drops the blanks between Chinese characters.
                    self.assertEqual(re.sub(r"\s", "", lines[0]), title)
                    self.assertEqual(re.sub(r"\s", "", lines[-1]), f"第{number}页共{len(pages)}页")
                    if number < len(pages):
                        self.assertNotRegex(lines[-2], heading, f"page {number} ends with a heading")

    def page_lines(self, pdf):
        """The non-blank lines of each page of the PDF, read one page at a time."""
        pdfinfo = shutil.which("pdfinfo")
        pdftotext = shutil.which("pdftotext")
        self.assertTrue(pdfinfo and pdftotext, "pdfinfo or pdftotext is missing: install poppler-utils "
                                               "(scripts/install-deps.sh --test)")
        info = subprocess.run([pdfinfo, pdf], check=True, capture_output=True, text=True).stdout
        count = int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))
        pages = []
        for number in range(1, count + 1):
            done = subprocess.run([pdftotext, "-layout", "-f", str(number), "-l", str(number), pdf, "-"],
                                  check=True, capture_output=True, text=True)
            # pdftotext drops the blanks between Chinese characters and adds
            # its own: compare lines without any.
            pages.append([re.sub(r"\s", "", line) for line in done.stdout.splitlines() if line.strip()])
        return pages

    def test_last_step_and_sign_off_share_the_last_page(self):
        out = self.convert("pdf", "sign-off")
        for name in self.names:
            with self.subTest(report=name):
                pages = self.page_lines(os.path.join(out, name + ".pdf"))
                # The line that sums up the conclusions table, which closes
                # the calculation and stays with the lines to sign.
                last_step = "以上"
                where = {}
                for number, lines in enumerate(pages, start=1):
                    for index, line in enumerate(lines):
                        for key, start in (("step", last_step), ("signatures", "计算：____"),
                                           ("date", "日期：____")):
                            if line.startswith(start):
                                where[key] = (number, index)  # the last one wins
                self.assertEqual(set(where), {"step", "signatures", "date"}, pages[-1])
                step_page, step_index = where["step"]
                sign_page, sign_index = where["signatures"]
                # The line before the signatures, the summary of the
                # conclusions, stands on their page: they are not the page's
                # first line under the header.
                self.assertGreater(sign_index, 1, f"the signatures open page {sign_page}")
                self.assertEqual(step_page, sign_page, f"last step on page {step_page}, "
                                                       f"signatures on page {sign_page}")
                self.assertLess(step_index, sign_index)
                self.assertEqual(where["date"][0], sign_page)
                # The signatures end the report on its last page, which
                # holds more than the header and the footer.
                self.assertEqual(sign_page, len(pages))
                self.assertGreater(len(pages[-1]), 2, f"page {len(pages)} is empty")
                self.assertEqual(pages[-1][-2], "日期：____________")
                # No cell margin moves the signatures: they start at the
                # page's left margin, 1800 twentieths of a point = 90 pt.
                boxes = subprocess.run([shutil.which("pdftotext"), "-bbox", "-f", str(sign_page), "-l",
                                        str(sign_page), os.path.join(out, name + ".pdf"), "-"],
                                       check=True, capture_output=True, text=True).stdout
                left = re.search(r'<word xMin="([0-9.]+)"[^>]*>计算：', boxes)
                self.assertIsNotNone(left)
                self.assertAlmostEqual(float(left.group(1)), 90, delta=0.5)

    def test_long_table_repeats_its_header_and_stays_in_the_text_area(self):
        out = self.convert("pdf", "tables", self.others)
        pdf = os.path.join(out, "document-tables.pdf")
        pages = self.page_lines(pdf)
        self.assertGreaterEqual(len(pages), 2)
        rows_seen = set()
        for number, lines in enumerate(pages, start=1):
            rows = [line for line in lines if re.match(r"^第\d+项", line)]
            rows_seen.update(re.match(r"^(第\d+项)", line).group(1) for line in rows)
            if rows:
                # Each page the table runs over opens it with the header row.
                self.assertIn("项目数值单位来源", lines, f"page {number}")
                self.assertLess(lines.index("项目数值单位来源"), lines.index(rows[0]))
        self.assertEqual(rows_seen, {f"第{row}项" for row in range(1, 61)})
        # Nothing reaches past the right margin: 595.3 pt less 90 pt.
        boxes = subprocess.run([shutil.which("pdftotext"), "-bbox", pdf, "-"],
                               check=True, capture_output=True, text=True).stdout
        right = max(float(x) for x in re.findall(r'<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)"', boxes))
        self.assertLessEqual(right, 595.3 - 90 + 0.5)
        pdfimages = shutil.which("pdfimages")
        self.assertIsNotNone(pdfimages, "pdfimages is missing: install poppler-utils")
        listing = subprocess.run([pdfimages, "-list", pdf], check=True, capture_output=True, text=True).stdout
        images = [line.split() for line in listing.splitlines()[2:] if line.strip()]
        self.assertEqual([(image[3], image[4]) for image in images], [("4", "2")])

    def test_default_tab_stop_from_settings(self):
        out = self.convert("fodt", "fodt")
        with open(os.path.join(out, "equipment-example-12V.fodt"), encoding="utf-8") as flat:
            content = flat.read()
        match = re.search(r'style:tab-stop-distance="([0-9.]+)(in|cm)"', content)
        self.assertIsNotNone(match)
        inches = float(match.group(1)) / (2.54 if match.group(2) == "cm" else 1)
        self.assertAlmostEqual(inches, 420 / 1440, places=3)  # 420 twentieths of a point

    def test_text_holds_title_and_results(self):
        out = self.convert("txt:Text (encoded):UTF8", "txt")
        for name, lines in EXPECTED.items():
            with self.subTest(report=name):
                with open(os.path.join(out, name + ".txt"), encoding="utf-8-sig") as text:
                    content = text.read()
                for line in lines:
                    self.assertIn(line, content)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

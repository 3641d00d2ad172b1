#!/usr/bin/python3
"""The reports in a real word processor: LibreOffice, headless, with a
private profile, converts every sample report to PDF and to plain text
without error, and the text holds the title and the result lines. The PDF
pages, read with pdftotext, carry the title in the header and "第 X 页 共 Y
页" in the footer from the page fields, and no page ends with a heading;
the document's default tab stop comes through from its settings.

usage: check_word_processor.py <report_samples executable> <soffice>
"""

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
        cls.names = sorted(samples)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def convert(self, target, folder):
        out = os.path.join(self.work, folder)
        profile = "file://" + os.path.join(self.work, "profile")
        documents = [os.path.join(self.inputs, name + ".docx") for name in self.names]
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

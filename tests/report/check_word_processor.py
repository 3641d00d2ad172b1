#!/usr/bin/python3
"""The reports in a real word processor: LibreOffice, headless, with a
private profile, converts every sample report to PDF and to plain text
without error, and the text holds the title and the result lines.

usage: check_word_processor.py <report_samples executable> <soffice>
"""

import os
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
    "equipment-empty": ["太阳能路灯系统设备计算书", "选取1块功率为 0 Wp的太阳能电池组件:"],
    "lighting-opposite": ["太阳能路灯照明计算书", "= 22.6286 lx", "= 0.4571 W/m²"],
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

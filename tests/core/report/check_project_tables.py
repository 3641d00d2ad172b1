#!/usr/bin/python3
"""Both reports of both shipped examples as vantorel-cli writes them, with
and without project details, read back by python-docx: the project lines,
the names on the signature lines, and the conditions and conclusions tables
cell by cell.

usage: check_project_tables.py <vantorel-cli> <examples folder>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import docx
from docx.oxml.ns import qn

CLI, EXAMPLES = sys.argv[1], sys.argv[2]
ROOT = tempfile.mkdtemp(prefix="vantorel-project-")

PROJECT = ["name=滨江大道太阳能路灯工程", "number=2026-SL-017", "stage=施工图", "item=道路照明",
           "calculatedBy=张三", "checkedBy=李四", "approvedBy=王五", "organization=某市政工程设计研究院"]


def report(kind, example, details):
    out = os.path.join(ROOT, f"{kind}-{example}-{len(details)}.docx")
    arguments = [CLI, "report", kind, os.path.join(EXAMPLES, example + ".vantorel"), "-o", out,
                 "--date", "2026-05-20", "--force"]
    for detail in details:
        arguments += ["--project", detail]
    subprocess.run(arguments, check=True)
    return docx.Document(out)


def cells(table):
    return [[cell.text for cell in row.cells] for row in table.rows]


def body_texts(document):
    return ["".join(t.text for t in p.iter(qn("w:t"))) for p in document.element.body.iter(qn("w:p"))]


# The examples as docs/design-file.md gives them, worked by hand:
# Eav = 4400 × 0.45 × 0.8 × 2 ÷ (25 × 5.6) = 22.6286 lx ≥ 15 lx (次干路,
# 沥青路面), LPD = 40 × 2 ÷ (7 × 25) = 0.4571 W/m² ≤ 0.85 W/m²; the 24 V
# example: 2 × 199 Wp ≥ 397.2614 Wp, 2 × 132 Ah ≥ 264 Ah, φ = 39°, β = 46.5°.
LIGHTING_CONDITIONS = [
    ["项目", "数值", "单位", "来源"],
    ["额定功率 P", "40", "W", "产品目录（12V 40W LED灯）"],
    ["光效 η", "110", "lm/W", "输入"],
    ["总光通量 Φ", "4400", "lm", "额定功率 × 光效"],
    ["布置方式 N", "双侧对称布置（N = 2）", "—", "输入"],
    ["道路宽度 W", "7", "m", "输入"],
    ["灯臂水平长度 b", "1.2", "m", "输入"],
    ["灯杆至缘石距离 a", "0.5", "m", "输入"],
    ["利用系数 U", "0.45", "—", "输入"],
    ["维护系数 K", "0.8", "—", "输入"],
    ["灯间距 S", "25", "m", "输入"],
    ["照度标准值", "15", "lx", "标准值表 (CJJ 45-2006 表3.3.1)"],
    ["功率密度标准值", "0.85", "W/m²", "标准值表 (CJJ 45-2006 表7.1.2)"],
]
LIGHTING_CONCLUSIONS = [
    ["项目", "计算值", "标准值/要求", "结论"],
    ["平均照度 Eav", "22.6286 lx", "≥ 15 lx（CJJ 45-2006 第3.3.1条、表3.3.1）", "满足"],
    ["照明功率密度 LPD", "0.4571 W/m²", "≤ 0.85 W/m²（CJJ 45-2006 第7.1.2条、表7.1.2）", "满足"],
]
EQUIPMENT_CONDITIONS = [
    ["项目", "数值", "单位", "来源"],
    ["光源额定功率 W", "60", "W", "产品目录（24V 60W LED灯）"],
    ["平均工作小时 H", "12", "h/天", "输入"],
    ["光源工作电压 V", "24", "V", "产品目录（24V 60W LED灯）"],
    ["平均日照时数 h", "4.5", "h/天", "输入"],
    ["连续阴雨天数 d", "5", "天", "输入"],
    ["阴雨天间隔时长 T", "20", "天", "输入"],
    ["地区纬度（起）", "38°00′", "—", "输入"],
    ["地区纬度（止）", "40°00′", "—", "输入"],
]
EQUIPMENT_CONCLUSIONS = [
    ["项目", "计算值", "标准值/要求", "结论"],
    ["太阳能电池组件", "2 × 199 Wp = 398 Wp", "≥ P = 397.2614 Wp", "满足"],
    ["蓄电池组", "2 × 24V/132Ah = 264 Ah", "≥ C = 264 Ah", "满足"],
    ["太阳能电池板倾角 β", "46.5°", "φ = 39°，26° ≤ φ ≤ 40°，β = φ + 7.5", "满足"],
]
CASES = [("lighting", "lighting-example", LIGHTING_CONDITIONS, LIGHTING_CONCLUSIONS),
         ("equipment", "equipment-example", EQUIPMENT_CONDITIONS, EQUIPMENT_CONCLUSIONS)]


def tearDownModule():
    shutil.rmtree(ROOT, ignore_errors=True)


class Tables(unittest.TestCase):
    maxDiff = None

    def test_conditions_and_conclusions_cell_by_cell(self):
        for kind, example, conditions, conclusions in CASES:
            for details in ([], PROJECT):
                with self.subTest(report=kind, project=bool(details)):
                    document = report(kind, example, details)
                    # The two ruled tables, then the borderless row of the sign-off.
                    self.assertEqual(len(document.tables), 3)
                    self.assertEqual(cells(document.tables[0]), conditions)
                    self.assertEqual(cells(document.tables[1]), conclusions)
                    texts = body_texts(document)
                    self.assertEqual(texts[texts.index("项目") - 1], "设计条件")
                    self.assertLess(texts.index("【计算过程】："), texts.index("计算结论"))
                    for table in document.tables[:2]:
                        first = table.rows[0]._tr
                        self.assertIsNotNone(first.find(qn("w:trPr")).find(qn("w:tblHeader")))
                        for row in table.rows:
                            self.assertIsNotNone(row._tr.find(qn("w:trPr")).find(qn("w:cantSplit")))
                        widths = [int(w.get(qn("w:w"))) for w in table._tbl.iter(qn("w:gridCol"))]
                        self.assertLessEqual(sum(widths), 8306)  # the A4 text width in twips

    def test_project_lines_and_signatures(self):
        for kind, example, _, _ in CASES:
            with self.subTest(report=kind):
                texts = body_texts(report(kind, example, PROJECT))
                start = texts.index("工程名:  滨江大道太阳能路灯工程")
                self.assertEqual(texts[start:start + 7],
                                 ["工程名:  滨江大道太阳能路灯工程", "计算者:  张三", "工程编号:  2026-SL-017",
                                  "子项:  道路照明", "设计阶段:  施工图", "设计单位:  某市政工程设计研究院",
                                  "计算时间:  2026/5/20"])
                self.assertIn("计算：____张三____    校对：____李四____    审核：____王五____", texts)
                plain = body_texts(report(kind, example, []))
                start = plain.index("工程名:")
                self.assertEqual(plain[start:start + 3], ["工程名:", "计算者:", "计算时间:  2026/5/20"])
                self.assertIn("计算：____________    校对：____________    审核：____________", plain)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

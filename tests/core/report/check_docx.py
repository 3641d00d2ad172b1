#!/usr/bin/python3
"""The reports as an outside reader sees them: every sample that
report_samples writes is read back with python-docx, paragraph by paragraph:
text, East Asian font, size, bold, colour, alignment and line spacing.

usage: check_docx.py <report_samples executable>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

import docx
from docx.oxml.ns import qn
from docx.text.paragraph import Paragraph

SAMPLES = {}
ROOT = tempfile.mkdtemp(prefix="vantorel-readback-")


def setUpModule():
    listing = subprocess.run([sys.argv[1], ROOT], check=True, capture_output=True, text=True)
    for line in listing.stdout.splitlines():
        name, path = line.split("\t")
        SAMPLES[name] = path


def tearDownModule():
    shutil.rmtree(ROOT, ignore_errors=True)


def format_of(rpr):
    """(East Asian font, size in points, bold, colour) of a w:rPr, None where unset."""
    if rpr is None:
        return (None, None, None, None)
    fonts = rpr.find(qn("w:rFonts"))
    size = rpr.find(qn("w:sz"))
    bold = rpr.find(qn("w:b"))
    colour = rpr.find(qn("w:color"))
    return (
        fonts.get(qn("w:eastAsia")) if fonts is not None else None,
        int(size.get(qn("w:val"))) / 2 if size is not None else None,
        bold.get(qn("w:val"), "1") in ("1", "true", "on") if bold is not None else None,
        colour.get(qn("w:val")) if colour is not None else None,
    )


def spacing_of(paragraph):
    """('exact', points) or ('lines', count), or None for the default."""
    ppr = paragraph._p.pPr
    spacing = ppr.find(qn("w:spacing")) if ppr is not None else None
    if spacing is None or spacing.get(qn("w:line")) is None:
        return None
    line = int(spacing.get(qn("w:line")))
    if spacing.get(qn("w:lineRule")) == "exact":
        return ("exact", line / 20)
    return ("lines", round(line / 240, 4))


def body_paragraphs(document):
    """Every paragraph of the body in reading order, those in table cells
    included (python-docx's document.paragraphs leaves tables out)."""
    body = document.element.body
    return [Paragraph(p, document._body) for p in body.iter(qn("w:p"))]


def read(name):
    """The paragraphs of a sample: (text, font, size, bold, colour, alignment, spacing)."""
    document = docx.Document(SAMPLES[name])
    result = []
    for paragraph in body_paragraphs(document):
        if paragraph.runs:
            formats = {format_of(run._r.rPr) for run in paragraph.runs}
            assert len(formats) == 1, f"mixed formats in {paragraph.text!r}: {formats}"
            character = formats.pop()
        else:  # an empty paragraph: the format of its mark
            ppr = paragraph._p.pPr
            character = format_of(ppr.find(qn("w:rPr")) if ppr is not None else None)
        alignment = {None: None, 0: "left", 1: "center"}[
            paragraph.alignment if paragraph.alignment is None else int(paragraph.alignment)]
        result.append((paragraph.text, *character, alignment, spacing_of(paragraph)))
    return result


def texts(name):
    return [paragraph[0] for paragraph in read(name)]


# Looks, as (East Asian font, size, bold, colour, alignment, spacing).
UNSET = (None, None, None, None, "center", None)
TITLE = ("宋体", 18, True, "000000", "center", None)
HEADER = ("宋体", 13, True, "000000", "left", ("lines", 1.5))  # 18 pt, no rule


def look(font, size, spacing):
    return (font, size, True, "000000", "left", spacing)


def block(look_, *lines):
    return [(line, *look_) for line in lines]


def opening(title):
    return (block(UNSET, "") + block(TITLE, title, "")
            + block(HEADER, "工程名:", "计算者:", "计算时间:  2024/5/8", "", "【计算依据】："))


REFERENCES = ["  〖1〗 《城市道路照明设计标准》CJJ 45-2006",
              "  〖2〗 《道路照明用LED灯 性能要求》GB/T 24907-2010",
              "  〖3〗 《太阳能光伏照明装置总技术规范》GB 24460-2009 ",
              ""]

SIGN_OFF = block(look("宋体", 11, ("exact", 30)),
                 "",
                 "计算：____________    校对：____________    审核：____________",
                 "日期：____________")

# A ruled table as read paragraph by paragraph: an empty line before it,
# its caption, each cell's paragraph row by row (the header bold and
# centred, the first column of the rows below left), an empty line after it.
GAP = block(look("宋体", 10.5, None), "")


def ruled_table(caption, rows):
    cells = block(("宋体", 10.5, True, "000000", "center", None), caption, *rows[0])
    for row in rows[1:]:
        cells += block(("宋体", 10.5, False, "000000", "left", None), row[0])
        cells += block(("宋体", 10.5, False, "000000", "center", None), *row[1:])
    return GAP + cells + GAP


CONCLUSIONS_HEADER = ["项目", "计算值", "标准值/要求", "结论"]

EQUIPMENT_EXAMPLE = (
    opening("太阳能路灯系统设备计算书")
    + block(look(None, 11, ("exact", 21)), *REFERENCES)
    + block(look("宋体", 13, ("lines", 1.8333)), "【输入参数】：")
    + block(look(None, 11, ("exact", 21)),
            "  光源额定功率  W = 40 W",
            "  光源工作电压  V = 12 V",
            "  平均工作小时  H = 10 h/天",
            "  平均日照时数  h = 4 h/天",
            "  连续阴雨天数  d = 3 天",
            "  阴雨天间隔时长  T = 15 天",
            "  地区纬度  30°30′ 至 31°30′",
            "")
    + block(look("宋体", 13, ("lines", 1.8333)), "【计算过程】：")
    + block(look("宋体", 11, ("exact", 22)),
            "    注：已知数值按输入列出；其余数值取四位小数与六位有效数字中位数较多者，后续式中所用数值必要时多列数位，使各式按所列数值复算与结果之差不超过结果末位的半个单位。",
            "    1、负载日耗电量:",
            "       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33.3333 Ah",
            "    2、太阳能电池组件的充电电流:",
            "       I1 = Q × 1.05 ÷ h ÷ 0.85 ÷ 0.9\n"
            "          = 33.3333 × 1.05 ÷ 4 ÷ 0.85 ÷ 0.9 = 11.4379 A",
            "       式中: 1.05为太阳能充电综合损失系数",
            "             0.85为蓄电池充电效率",
            "             0.9为控制器效率",
            "    3、蓄电池容量确定:",
            "       满足连续3个阴雨天正常工作的电池容量C:",
            "       C = Q × (d + 1) ÷ 0.75 × 1.1\n"
            "         = 33.333333 × (3 + 1) ÷ 0.75 × 1.1 = 195.5556 Ah",
            "       式中：0.75为蓄电池放电深度",
            "             1.1为蓄电池安全系数",
            "       电池组数：C ≤ 250 Ah，nb = 1",
            "       每组容量：C ÷ nb = 195.5556 ÷ 1 = 195.5556 Ah，\n"
            "         取整 cb = 196 Ah",
            "       选取1组12V/196Ah电池组成电池组件: \n       电池为全密封免维护胶体蓄电池:",
            "    4、连续阴雨天过后需要恢复蓄电池容量的太阳能电池组件充电电流I2:",
            "       I2 = C × 0.75 ÷ h ÷ T\n"
            "          = 195.5556 × 0.75 ÷ 4 ÷ 15 = 2.44444 A",
            "       式中： 0.75为蓄电池放电深度",
            "    5、太阳能电池组件功率:",
            "       Vm = V + 5.5 = 12 + 5.5 = 17.5 V",
            "       P = Vm × (I1 + I2)\n"
            "         = 17.5 × (11.43791 + 2.444444) = 242.9412 Wp",
            "       式中： 17.5为太阳能电池组件工作电压",
            "       组件块数：P ≤ 270 Wp，nm = 1",
            "       每块功率：P ÷ nm = 242.9412 ÷ 1 = 242.9412 Wp，\n"
            "         取整 pm = 243 Wp",
            "       选取1块功率为 243 Wp的太阳能电池组件:",
            "    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 38.50度：",
            "       φ = (30°30′ + 31°30′) ÷ 2\n"
            "         = (30 + 31 + (30 + 30) ÷ 60) ÷ 2 = 31°",
            "       26° ≤ φ ≤ 40°，β = φ + 7.5 = 31 + 7.5 = 38.5°")
    # 1 × 243 ≥ 242.9412, 1 × 196 ≥ 195.5556, the tilt from the band of 31°.
    + ruled_table("计算结论", [CONCLUSIONS_HEADER,
                              ["太阳能电池组件", "1 × 243 Wp = 243 Wp", "≥ P = 242.9412 Wp", "满足"],
                              ["蓄电池组", "1 × 12V/196Ah = 196 Ah", "≥ C = 195.5556 Ah", "满足"],
                              ["太阳能电池板倾角 β", "38.5°", "φ = 31°，26° ≤ φ ≤ 40°，β = φ + 7.5", "满足"]])
    + block(look("宋体", 11, ("exact", 22)), "    以上3项结论：满足 3 项。")
    + SIGN_OFF
    + block(UNSET, "")
)

LIGHTING_EXAMPLE = (
    opening("太阳能路灯照明计算书")
    + block(look(None, 11, ("exact", 20)), *REFERENCES)
    + block(look("宋体", 13, ("lines", 1.6667)), "【已知条件】：")
    + block(look(None, 11, ("exact", 18)),
            "  　一、道路参数:",
            "      　道路类型: 主干路",
            "      　路面材料: 沥青路面",
            "      　道路宽度: 7.00 (m)",
            "",
            "  　二、其他参数:",
            "      　布置方式: 双侧对称布置",
            "      　安装高度: 8.00 (m)",
            "      　安装间距: 25.00 (m)",
            "      　灯臂长度: 1.20 (m)",
            "      　灯杆至缘石距离: 0.50 (m)",
            "      　灯具仰角: 15.00 (°)",
            "",
            "    三、灯具参数:",
            "        灯具类型: 12V 40W LED灯",
            "        光源功率: 40 (W)",
            "        光源光效: 110 (lm/W)",
            "        总光通量: 4400 (lm)",
            "        利用系数: 0.4500",
            "        维护系数: 0.8000",
            "",
            "    四、照明标准:",
            "        平均照度值: 0.00 lx",
            "        功率密度值: 0.00 W/m²",
            "")
    + block(look("宋体", 13, ("lines", 1.6667)), "【计算过程】：")
    + block(look(None, 11, ("exact", 20)),
            "    注：已知数值按输入列出；其余数值取四位小数与六位有效数字中位数较多者，后续式中所用数值必要时多列数位，使各式按所列数值复算与结果之差不超过结果末位的半个单位。",
            "    平均照度…",
            "    计算公式: ",
            "         Eav = Φ × U × K × N ÷ (S × We)",
            "         We = W − N × (b − a)，b--灯臂长度，a--灯杆至缘石距离，m；",
            "         式中， Φ--光源的总光通量，lm； Φ=灯功率(W)×灯光通量(lm/W) ",
            "                U--利用系数(由灯具利用系数曲线查出)；",
            "                K--维护系数；",
            "                W--道路宽度，m；",
            "                S--路灯安装间距，m；",
            "                N--与排列方式有关的数值，当路灯一侧排列或交错排列时N = 1",
            "                相对双侧排列时N = 2",
            "                Eav --平均照度计算值；",
            "",
            "    计算结果:  ",
            "         Φ = P × η = 40 × 110 = 4400 lm",
            "         N = 2（双侧对称布置）",
            "         We = W − N × (b − a) = 7 − 2 × (1.2 − 0.5) = 5.6 m",
            "         Eav = Φ × U × K × N ÷ (S × We)\n"
            "             = 4400 × 0.45 × 0.8 × 2 ÷ (25 × 5.6) = 22.6286 lx",
            "",
            "    功率密度…",
            "    计算公式: ",
            "         LPD = P × N ÷ (W × S)",
            "         式中，P--为每台灯具中的光源功率(W);",
            "               N --为系数, 双侧对称布置时N = 2, 一侧排列或交错排列时, N = 1",
            "               S--为相邻路灯安装间距，m；",
            "               （双侧交错布置时S=1/2相邻两个路灯间距）",
            "               W--为道路的宽度，m； ",
            "    计算结果:  ",
            "         LPD = P × N ÷ (W × S) = 40 × 2 ÷ (7 × 25) = 0.4571 W/m²")
    # No standard picked: no verdict.
    + ruled_table("计算结论", [CONCLUSIONS_HEADER,
                              ["平均照度 Eav", "22.6286 lx", "未选取标准值（CJJ 45-2006 第3.3.1条、表3.3.1）", "无法判断"],
                              ["照明功率密度 LPD", "0.4571 W/m²", "未选取标准值（CJJ 45-2006 第7.1.2条、表7.1.2）",
                               "无法判断"]])
    + block(look(None, 11, ("exact", 20)), "    以上2项结论：无法判断 2 项。")
    + SIGN_OFF
    # The last paragraph keeps what the opening gave it: centred.
    + block(UNSET, "")
)


def results(name):
    """The report's (Eav, LPD) texts from its result paragraphs; "0" for a
    result that could not be computed and counts as 0."""
    found = {}
    for text in texts(name):
        for key, lead, unit in (("eav", "         Eav = Φ", "lx"), ("lpd", "         LPD = P", "W/m²")):
            done = "按 0 计" in text or text.endswith(" " + unit)
            if text.startswith(lead) and key not in found and done:
                if "按 0 计" in text:
                    found[key] = "0"
                else:
                    match = re.search(r"= (\S+) " + unit + "$", text)
                    found[key] = match.group(1) if match else None
    return (found.get("eav"), found.get("lpd"))


class EquipmentReport(unittest.TestCase):
    maxDiff = None

    def test_worked_example_paragraph_by_paragraph(self):
        self.assertEqual(read("equipment-example-12V"), EQUIPMENT_EXAMPLE)

    def test_second_worked_example(self):
        paragraphs = texts("equipment-example-24V")
        for line in ["       满足连续5个阴雨天正常工作的电池容量C:",
                     "       选取2组24V/132Ah电池组成电池组件: \n       电池为全密封免维护胶体蓄电池:",
                     "       式中： 35为太阳能电池组件工作电压",
                     "       选取2块功率为 199 Wp的太阳能电池组件:",
                     "    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 46.50度："]:
            self.assertIn(line, paragraphs)

    def test_all_fields_empty(self):
        # A reason too long for the page continues on the next line.
        paragraphs = [re.sub(r"，\n +", "，", p) for p in texts("equipment-empty")]
        for line in ["       满足连续0个阴雨天正常工作的电池容量C:",
                     # No choice and no tilt stated from totals of 0 and no latitude.
                     "       电池组数、每组容量：无法判断（C = 0 Ah），不作选取",
                     "       式中： 0为太阳能电池组件工作电压",
                     "       组件块数、每块功率：无法判断（P = 0 Wp），不作选取",
                     "    6、太阳能电池板倾角确定: 无法判断（纬度未填写），不给出倾斜角度",
                     "       φ：纬度未填写，无法判断",
                     # A quantity that could not be computed says why, and
                     # the lines after it use its 0.
                     "       Q = W × H ÷ V，除数 V 未填写（按 0 读入），无法计算，按 0 计",
                     "       Vm：光源工作电压 V = 0 V，不是 12 V 或 24 V，组件工作电压无法确定，按 0 计",
                     "       P = Vm × (I1 + I2) = 0 × (0 + 0) = 0 Wp"]:
            self.assertIn(line, paragraphs)
        # The paragraphs of a full report, less the two choices' band,
        # division and selection lines (one line each instead of three) and
        # the tilt's band line.
        self.assertEqual(len(paragraphs), len(EQUIPMENT_EXAMPLE) - 5)
        self.assertFalse([p for p in paragraphs if re.search("选取[0-9]", p)])

    def test_battery_and_modules_out_of_range_say_why_and_choose_nothing(self):
        paragraphs = texts("equipment-over-range")
        self.assertIn("       电池组数：C = 2640 Ah > 2500 Ah，\n         超出计算范围，无法选取，nb、cb 按 0 计",
                      paragraphs)
        self.assertIn("       组件块数：P = 3556.9608 Wp > 2700 Wp，\n         超出计算范围，无法选取，nm、pm 按 0 计",
                      paragraphs)
        self.assertFalse([p for p in paragraphs if "选取0" in p])

    def test_latitude_in_no_band_leaves_out_the_tilt_line(self):
        paragraphs = read("equipment-latitude-negative")
        tilt = ("    6、", "  地区纬度", "       φ", "       26°")
        # Up to the conclusions, whose tilt row and summary differ.
        expected = [p for p in EQUIPMENT_EXAMPLE if not p[0].startswith(tilt)]
        actual = [p for p in paragraphs if not p[0].startswith(tilt)]
        end = expected.index(block(look("宋体", 10.5, None), "")[0], 20)
        self.assertEqual(actual[:end], expected[:end])
        texts_ = [p[0] for p in paragraphs]
        tilt_row = texts_.index("太阳能电池板倾角 β")
        self.assertEqual(texts_[tilt_row + 1:tilt_row + 4], ["无法确定", "按地区纬度由倾角表确定", "无法判断"])
        self.assertIn("    以上3项结论：满足 2 项，无法判断 1 项。", texts_)
        self.assertIn("    6、太阳能电池板倾角确定: 纬度不在倾角表范围内，不给出倾斜角度",
                      [p[0] for p in paragraphs])
        self.assertFalse(any(p[0].startswith("    6、太阳能电池板倾角确定: 根据") for p in paragraphs))


class LightingReport(unittest.TestCase):
    maxDiff = None

    def test_worked_example_paragraph_by_paragraph(self):
        self.assertEqual(read("lighting-opposite"), LIGHTING_EXAMPLE)

    def test_layouts(self):
        for layout, expected in [("single", ("10.0571", "0.2286")),
                                 ("central", ("10.0571", "0.2286")),
                                 ("staggered", ("20.1143", "0.4571")),
                                 ("opposite", ("22.6286", "0.4571")),
                                 ("other", ("0", "0"))]:
            with self.subTest(layout=layout):
                self.assertEqual(results("lighting-" + layout), expected)
        self.assertIn("         S = 25 ÷ 2 = 12.5 m（双侧交错布置，相邻两灯间距的一半）",
                      texts("lighting-staggered"))
        self.assertIn("         LPD = P × N ÷ (W × S) = 40 × 1 ÷ (7 × 12.5) = 0.4571 W/m²",
                      texts("lighting-staggered"))

    def test_empty_road_width_leaves_out_its_paragraph_and_blank(self):
        paragraphs = texts("lighting-empty-width")
        start = paragraphs.index("      　路面材料: 沥青路面")
        self.assertEqual(paragraphs[start + 1], "  　二、其他参数:")
        self.assertFalse(any(p.startswith("      　道路宽度") for p in paragraphs))
        self.assertEqual(len(paragraphs), len(LIGHTING_EXAMPLE) - 2)
        self.assertEqual(results("lighting-empty-width")[1], "0")

    def test_empty_spacing_leaves_out_its_paragraph_and_gives_zero(self):
        paragraphs = texts("lighting-empty-spacing")
        self.assertFalse(any(p.startswith("      　安装间距") for p in paragraphs))
        self.assertEqual(len(paragraphs), len(LIGHTING_EXAMPLE) - 1)
        self.assertEqual(results("lighting-empty-spacing"), ("0", "0"))

    def test_numbers_with_units_typed_after_them(self):
        paragraphs = texts("lighting-units")
        self.assertIn("        光源功率: 40 (W)", paragraphs)
        self.assertFalse(any(p.startswith("      　安装高度") for p in paragraphs))
        self.assertEqual(len(paragraphs), len(LIGHTING_EXAMPLE) - 1)

    def test_picked_standards_are_compared(self):
        paragraphs = texts("lighting-standards")
        self.assertIn("        平均照度值: 20 lx", paragraphs)
        self.assertIn("        功率密度值: 0.40 W/m²", paragraphs)
        eav = paragraphs.index("         Eav = Φ × U × K × N ÷ (S × We)\n"
                               "             = 4400 × 0.45 × 0.8 × 2 ÷ (25 × 5.6) = 22.6286 lx")
        self.assertEqual(paragraphs[eav + 1], "         标准值 20 lx，满足照度标准要求")
        lpd = paragraphs.index("         LPD = P × N ÷ (W × S) = 40 × 2 ÷ (7 × 25) = 0.4571 W/m²")
        self.assertEqual(paragraphs[lpd + 1], "         标准值 0.40 W/m²，超出功率密度标准值")

    def test_typed_list_text_comes_out_intact(self):
        paragraphs = texts("lighting-typed")
        # The control characters cannot be held by XML; everything else stays.
        self.assertIn("      　道路类型: 快速路<辅路> & \"匝道\"末", paragraphs)
        self.assertIn("        灯具类型: <灯>&\U00020000", paragraphs)
        self.assertEqual(len(paragraphs), len(LIGHTING_EXAMPLE))


class WrittenFiles(unittest.TestCase):
    def test_each_report_named_for_its_title_and_time(self):
        for name, path in SAMPLES.items():
            self.assertEqual(os.path.basename(os.path.dirname(path)), name)
            self.assertIn(os.path.basename(path),
                          ("太阳能路灯系统设备计算书 2024-05-08 093000.docx",
                           "太阳能路灯照明计算书 2024-05-08 093000.docx",
                           "表格与插图 2024-05-08 093000.docx"))

    def test_entries_unpack_as_ordinary_files(self):
        with zipfile.ZipFile(SAMPLES["equipment-example-12V"]) as package:
            for entry in package.infolist():
                self.assertEqual(entry.create_system, 3, entry.filename)  # Unix
                self.assertEqual(entry.external_attr >> 16, 0o100644, entry.filename)


class CalculationBook(unittest.TestCase):
    """What makes the report a calculation book: page header and footer,
    headings kept with what follows, settings and properties."""

    def test_title_in_header_and_page_fields_in_footer(self):
        for name, title in (("equipment-example-12V", "太阳能路灯系统设备计算书"),
                            ("lighting-opposite", "太阳能路灯照明计算书")):
            with self.subTest(report=name):
                section = docx.Document(SAMPLES[name]).sections[0]
                self.assertEqual([p.text for p in section.header.paragraphs], [title])
                footer = section.footer.paragraphs[0]._p
                fields = [t.text.strip() for t in footer.iter(qn("w:instrText"))]
                self.assertEqual(fields, ["PAGE", "NUMPAGES"])
                text = "".join(t.text for t in footer.iter(qn("w:t")))
                self.assertEqual(text, "第 1 页 共 1 页")

    def test_headings_and_step_lines_keep_with_next(self):
        document = docx.Document(SAMPLES["equipment-example-12V"])
        kept = {p.text: bool(p.paragraph_format.keep_with_next) for p in body_paragraphs(document)}
        for heading in ("【计算依据】：", "【输入参数】：", "【计算过程】：", "    1、负载日耗电量:",
                        "    5、太阳能电池组件功率:", "       Vm = V + 5.5 = 12 + 5.5 = 17.5 V"):
            self.assertTrue(kept[heading], heading)
        # A group's last line may end a page.
        self.assertFalse(kept["       选取1块功率为 243 Wp的太阳能电池组件:"])

    def test_last_group_and_sign_off_in_one_row_that_cannot_split(self):
        # The line summing up the conclusions and the lines to sign, and
        # nothing else, in one borderless table row as wide as the text that
        # a page break cannot split, after the ruled conclusions table.
        for name in ("equipment-example-12V", "equipment-latitude-negative", "equipment-empty",
                     "lighting-opposite", "lighting-other"):
            first = "    以上"
            with self.subTest(report=name):
                document = docx.Document(SAMPLES[name])
                body = document.element.body
                tables = body.findall(qn("w:tbl"))
                self.assertEqual(len(tables), 2)
                self.assertEqual(document.tables[0].cell(0, 3).text, "结论")
                tables = tables[1:]
                rows = tables[0].findall(qn("w:tr"))
                self.assertEqual(len(rows), 1)
                self.assertIsNotNone(rows[0].find(qn("w:trPr")).find(qn("w:cantSplit")))
                cells = rows[0].findall(qn("w:tc"))
                self.assertEqual(len(cells), 1)
                kept = [Paragraph(p, document._body).text for p in cells[0].iter(qn("w:p"))]
                self.assertTrue(kept[0].startswith(first), kept[0])
                self.assertEqual(kept[-3:], [line[0] for line in SIGN_OFF])
                # Before the table the groups before the last; after it only
                # the document's last, empty paragraph.
                everything = [p.text for p in body_paragraphs(document)]
                self.assertEqual(everything[-len(kept) - 1:], kept + [""])
                properties = tables[0].find(qn("w:tblPr"))
                self.assertEqual(properties.find(qn("w:tblW")).get(qn("w:w")), "8306")  # A4 less both margins
                borders = properties.find(qn("w:tblBorders"))
                self.assertEqual({side.get(qn("w:val")) for side in borders}, {"nil"})
                self.assertEqual(len(borders), 6)
                margins = properties.find(qn("w:tblCellMar"))
                self.assertEqual([side.get(qn("w:w")) for side in margins], ["0"] * 4)

    def test_settings_and_properties(self):
        document = docx.Document(SAMPLES["lighting-opposite"])
        settings = document.settings.element
        self.assertEqual(settings.find(qn("w:defaultTabStop")).get(qn("w:val")), "420")
        self.assertEqual(settings.find(qn("w:characterSpacingControl")).get(qn("w:val")),
                         "compressPunctuation")
        compat = settings.find(qn("w:compat")).find(qn("w:compatSetting"))
        self.assertEqual((compat.get(qn("w:name")), compat.get(qn("w:val"))), ("compatibilityMode", "15"))
        self.assertEqual(settings.find(qn("w:themeFontLang")).get(qn("w:eastAsia")), "zh-CN")
        properties = document.core_properties
        self.assertEqual(properties.title, "太阳能路灯照明计算书")
        self.assertEqual(properties.author, "Vantorel")
        self.assertIsNotNone(properties.created)
        self.assertEqual(properties.created, properties.modified)
        with zipfile.ZipFile(SAMPLES["lighting-opposite"]) as package:
            app = package.read("docProps/app.xml").decode("utf-8")
        self.assertIn("<Application>Vantorel</Application>", app)
        self.assertRegex(app, r"<AppVersion>\d+\.\d{4}</AppVersion>")


class TablesAndFigures(unittest.TestCase):
    """A ruled table and a figure, as reports write their conditions,
    conclusions and charts."""

    @classmethod
    def setUpClass(cls):
        cls.document = docx.Document(SAMPLES["document-tables"])

    def test_table_reads_back_cell_by_cell(self):
        self.assertEqual(len(self.document.tables), 1)
        table = self.document.tables[0]
        self.assertEqual(len(table.rows), 61)
        self.assertEqual([cell.text for cell in table.rows[0].cells], ["项目", "数值", "单位", "来源"])
        self.assertEqual([cell.text for cell in table.rows[1].cells], ["第1项", "1.5", "m", "输入"])
        # A line break stays inside its cell.
        self.assertEqual(table.cell(2, 3).text, "输入\n第二行")
        self.assertEqual(table.cell(60, 1).text, "90")

    def test_caption_before_and_text_after_stay_outside(self):
        texts = [p.text for p in self.document.paragraphs]
        self.assertIn("设计条件", texts)
        self.assertTrue(self.document.paragraphs[texts.index("设计条件")].paragraph_format.keep_with_next)
        self.assertEqual(texts[-3:], ["图1 红蓝两色", "表后文字", ""])

    def test_rows_never_split_and_only_the_header_repeats(self):
        rows = self.document.tables[0]._tbl.findall(qn("w:tr"))
        for index, row in enumerate(rows):
            properties = row.find(qn("w:trPr"))
            self.assertIsNotNone(properties.find(qn("w:cantSplit")), index)
            self.assertEqual(properties.find(qn("w:tblHeader")) is not None, index == 0, index)

    def test_widths_fit_the_text_area_and_cells_are_ruled(self):
        table = self.document.tables[0]._tbl
        grid = [int(column.get(qn("w:w"))) for column in table.iter(qn("w:gridCol"))]
        self.assertEqual(grid, [3000, 1800, 1400, 2106])
        # The text area: 11906 less two margins of 1800 twentieths of a point.
        self.assertLessEqual(sum(grid), 11906 - 2 * 1800)
        borders = table.find(qn("w:tblPr")).find(qn("w:tblBorders"))
        self.assertEqual({side.get(qn("w:val")) for side in borders}, {"single"})
        self.assertEqual(len(borders), 6)

    def test_cells_in_the_report_font_with_a_bold_header(self):
        table = self.document.tables[0]
        for row, bold in ((0, True), (1, False), (60, False)):
            for cell in table.rows[row].cells:
                for paragraph in cell.paragraphs:
                    formats = {format_of(run._r.rPr) for run in paragraph.runs}
                    self.assertEqual(formats, {("宋体", 10.5, bold, "000000")}, (row, cell.text))

    def test_figure_is_the_picture_at_its_size(self):
        shapes = self.document.inline_shapes
        self.assertEqual(len(shapes), 1)
        self.assertEqual((shapes[0].width.pt, shapes[0].height.pt), (200, 100))
        blip = shapes[0]._inline.graphic.graphicData.pic.blipFill.blip
        image = self.document.part.related_parts[blip.embed]
        self.assertEqual(image.content_type, "image/png")
        self.assertEqual(image.blob[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(len(image.blob), 76)
        figure = next(p for p in self.document.paragraphs if list(p._p.iter(qn("w:drawing"))))
        self.assertEqual(int(figure.alignment), 1)  # centred
        self.assertTrue(figure.paragraph_format.keep_with_next)  # with its caption


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

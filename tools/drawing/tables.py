"""Reference pages with tables: Form4, Form5, Form6, Form7, Form8."""
import csv
from svglib import Svg, table, paragraph, TITLE, MUTED, INK, GRID, HEAD, width

DATA = ""  # the reference-data folder, set by draw.py


def rows(name):
    with open(DATA + name, encoding="utf-8") as f:
        return list(csv.DictReader(f))


def source(svg, y, text, x=None, size=9, maxw=None):
    x = 8 if x is None else x
    maxw = maxw or svg.w - 2 * x
    svg.line(x, y - 11.5, svg.w - x, y - 11.5, stroke=GRID, sw=0.5)
    return paragraph(svg, x, y, text, size, maxw, fill=MUTED, lead=12)


# ---------------------------------------------------------------- Form4
def form4():
    s = Svg(443, 453)
    W = 442  # the window is one pixel narrower than the picture
    s.text(W / 2, 21, "全国太阳能资源分区与代表城市峰值日照", 15, anchor="middle", bold=True, fill=TITLE)
    s.text(8, 42, "一、太阳能资源五类分区", 11.5, bold=True, fill=TITLE)
    zones = rows("solar_zones_five_class.csv")
    regions = {
        "一类": "青藏高原、甘肃北部、宁夏北部、新疆南部",
        "二类": "河北西北部、山西北部、内蒙古南部、甘肃中部等",
        "三类": "山东、河南、河北东南部、吉林、辽宁、云南等",
        "四类": "长江中下游地区、广西、福建北部、黑龙江等",
        "五类": "四川、贵州（含重庆），以四川盆地为最低",
    }
    zrows = [[z["类别"], z["全年日照时数(h)"], z["年辐射总量(MJ/m²)"],
              z["折合日均峰值日照(h/d,约)"], regions[z["类别"]]] for z in zones]
    for z in zones:  # the shortened region lists must stay within the source's wording
        assert all(part.rstrip("等") in z["主要地区"].replace("（", "、").replace("）", "、")
                   or part.startswith("以") for part in regions[z["类别"]].replace("（含", "、").replace("），", "、").split("、")), z["类别"]
    y = table(s, 6.5, 48.5, [32, 58, 62, 52, 227],
              ["类别", "年日照\n时数(h)", "年总辐射\n(MJ/m²)", "峰值日照\n(h/d，约)", "主要地区"],
              zrows, size=10, row_h=14, head_size=9.5,
              align=["middle", "middle", "middle", "middle", "start"])
    y = paragraph(s, 8, y + 13, "注：峰值日照=年总辐射(kWh/m²)÷365；分区界限各资料略有出入，具体地点以下表为准。",
                  9, W - 16, fill=MUTED, lead=12)

    s.text(8, y + 8, "二、代表城市年总辐射与年平均峰值日照（水平面）", 11.5, bold=True, fill=TITLE)
    cities = rows("city_solar_radiation.csv")
    capitals = [c for c in cities if c["城市"] != "保定" and int(c["序号"]) <= 31]
    cells = []
    for c in capitals:
        name = c["城市"] + ("*" if c["省区"] == "西藏" else "")
        cells.append([name, c["纬度(°N)"], c["年总辐射(MJ/m²)"], c["年平均峰值日照(h/d)"]])
    half = (len(cells) + 1) // 2
    hdr = ["城市", "纬度\n(°N)", "年总辐射\n(MJ/m²)", "峰值日照\n(h/d)"]
    cols = [66, 42, 56, 48]
    top = y + 14.5
    b1 = table(s, 6.5, top, cols, hdr, cells[:half], size=10, row_h=13, head_size=9.5)
    table(s, 6.5 + sum(cols) + 7, top, cols, hdr, cells[half:], size=10, row_h=13, head_size=9.5)
    y = paragraph(s, 8, b1 + 13,
                  "注：城市值为气象站1981—2010年平均(西安2005—2017年)，由日照观测经模型推算，约±5%~10%；"
                  "*青藏高原站可能偏低约5%~10%。括号内为所用气象站。", 9, W - 16, fill=MUTED, lead=12)
    source(s, y + 3, "资料来源：分区—索比光伏网等公开资料；城市—中国太阳辐射日数据集CDSRD(西安建筑科技大学)。")
    assert y + 3 < 453, y
    return s


# ---------------------------------------------------------------- Form5
def form5():
    s = Svg(450, 362)
    W = 449
    s.text(W / 2, 21, "太阳能路灯专用胶体蓄电池（12V系列）", 15, anchor="middle", bold=True, fill=TITLE)
    batteries = rows("gel_battery_12v_models.csv")
    cells = []
    for b in batteries:
        approximate = "约" in b["尺寸重量依据"]
        cells.append([b["通用型号"] + ("*" if approximate else ""), b["额定容量C10(Ah)"],
                      b["C20容量约(Ah)"], f'{b["长(mm)"]}×{b["宽(mm)"]}×{b["总高含端子(mm)"]}',
                      b["重量约(kg)"], b["储能约(Wh,C10)"]])
    for b in batteries:  # the footnote states these, once for every row
        assert (b["循环寿命约(次,50%DOD,25°C)"], b["设计浮充寿命约(年,25°C)"], b["工作温度(°C,放电)"]) == \
            ("600~1200", "10~12", "-20~+50")
    y = table(s, 6.5, 31.5, [68, 62, 62, 124, 66, 54],
              ["型号", "额定容量\nC10(Ah)", "C20容量\n约(Ah)", "外形 长×宽×总高\n(mm，含端子)", "重量\n约(kg)", "储能\n约(Wh)"],
              cells, size=10.5, row_h=15, head_size=10)
    y = paragraph(s, 8, y + 13, "*行业常见壳体尺寸(约)，未取得数据手册；其余按同壳体阀控铅酸数据手册，胶体型重量相同或略重。",
                  9, W - 16, fill=MUTED, lead=12)
    s.text(8, y + 6, "通用特性（25°C，典型值约）", 11, bold=True, fill=TITLE)
    facts = {r["项目"]: r["典型值(约)"] for r in rows("gel_battery_characteristics.csv")}
    lines = [
        f'循环寿命：100%DOD {facts["循环寿命 100%DOD"]}，50%DOD {facts["循环寿命 50%DOD"]}，30%DOD {facts["循环寿命 30%DOD"]}',
        f'设计浮充寿命约10~12年；放电{facts["工作温度 放电"]}，充电{facts["工作温度 充电"]}；自放电{facts["自放电"]}',
        f'循环充电{facts["循环充电电压(12V电池)"]}，浮充{facts["浮充电压(12V电池)"]}；控制器过放保护{facts["过放保护电压(控制器,12V系统)"]}(24V系统加倍)',
        f'容量随温度：{facts["容量温度特性"]}',
    ]
    y += 22
    for ln in lines:
        y = paragraph(s, 14, y, "· " + ln if False else ln, 9.5, W - 28, lead=13.5)
    y = paragraph(s, 8, y + 1, "循环寿命各厂家、各资料相差可达约2倍，设计以所选产品数据手册为准；路灯常按日放电深度不超过30%~50%设计。",
                  9, W - 16, fill="#9c2a1a", lead=12)
    source(s, y + 5, "资料来源：同壳体阀控铅酸电池数据手册及公开深循环电池资料整理。")
    assert y + 5 < 362, y
    return s


# ---------------------------------------------------------------- Form6
def form6():
    s = Svg(508, 70)
    tilt = rows("tilt_by_latitude.csv")
    phi = []
    for t in tilt:
        r = t["所在地纬度φ(°)"]
        phi.append(r.replace("~", "°~") + "°" if "~" in r else r + "°")
    beta = [t["组件倾角β"] for t in tilt]
    y = table(s, 2.5, 2.5, [92, 101, 101, 105, 104], ["纬度φ"] + phi, [["组件倾角β"] + beta],
              size=12, row_h=19, head_h=19, head_size=12)
    s.text(254, y + 12.5, "经验规则，离网路灯按冬季最差月取值；倾角一般不小于10°~15°以利雨水自洁。",
           9.5, anchor="middle", fill=INK, maxw=500)
    s.text(254, y + 25, "资料来源：索比光伏网(2018)等光伏工程资料", 9, anchor="middle", fill=MUTED, maxw=500)
    assert y + 25 + 3 <= 70, y
    return s


# ---------------------------------------------------------------- Form7 / Form8
MODULE_HEADER = ["最大功率\nPmax(Wp)", "电池\n片数", "电池片", "峰值电压\nVmp(V)", "峰值电流\nImp(A)",
                 "开路电压\nVoc(V)", "短路电流\nIsc(A)", "外形尺寸 长×宽×厚\n(mm，约)", "重量\n(kg，约)",
                 "组件效率\n(%，约)"]


def module_cells(name):
    out = []
    for m in rows(name):
        v = list(m.values())
        assert abs(float(v[4]) - float(v[0]) / float(v[3])) < 0.006, v  # Imp = Pmax / Vmp
        out.append(v)
    return out


def form7():
    s = Svg(782, 369)
    s.text(391, 24, "太阳能组件标准规格参数表（一）：36片电池组件，用于12V系统", 16, anchor="middle", bold=True, fill=TITLE)
    y = table(s, 12.5, 38.5, [78, 46, 130, 68, 68, 68, 68, 128, 52, 52], MODULE_HEADER,
              module_cells("pv_modules_36cell_12v.csv"), size=11.5, row_h=20, head_size=11)
    notes = [
        "参数均为标准测试条件(STC)：辐照度1000 W/m²，大气质量AM1.5，电池温度25°C。",
        "36片组件：Vmp=18.0 V，Voc=22.0 V；Imp=Pmax÷Vmp，Isc≈1.08×Imp；组件效率=Pmax÷(外形面积×1000 W/m²)。",
        "外形尺寸与重量为常见目录尺寸(约)，随厂家、电池片规格和边框厚度相差约±10%。",
    ]
    y += 18
    for n in notes:
        y = paragraph(s, 14, y, n, 11, 754, lead=16)
    source(s, 369 - 9, "资料来源：电压与电流比例据Sandia国家实验室组件数据库(pvlib-python附带)中晶硅36片组件整理；通用规格，不代表具体品牌。",
           x=12, size=9.5)
    assert y + 8 < 369, y
    return s


def form8():
    s = Svg(616, 569)
    s.text(308, 24, "太阳能组件标准规格参数表（二）", 16, anchor="middle", bold=True, fill=TITLE)
    s.text(308, 44, "72片电池组件，用于24V系统", 12, anchor="middle", fill=TITLE)
    y = table(s, 8.5, 56.5, [60, 34, 80, 54, 54, 54, 54, 104, 48, 54], MODULE_HEADER,
              module_cells("pv_modules_72cell_24v.csv"), size=11, row_h=22, head_size=10.5)
    s.text(12, y + 30, "说明", 12, bold=True, fill=TITLE)
    notes = [
        "1. 参数均为标准测试条件(STC)：辐照度1000 W/m²，大气质量AM1.5，电池温度25°C。",
        "2. 72片组件：Vmp=36.0 V，Voc=44.5 V；Imp=Pmax÷Vmp，Isc≈1.08×Imp。",
        "3. 组件效率=Pmax÷(外形面积×1000 W/m²)。",
        "4. 外形尺寸与重量为常见目录尺寸(约)，随厂家、电池片规格(125 mm或156 mm)和边框厚度相差约±10%；"
        "重量约为每平方米11~12 kg(3.2 mm玻璃、铝边框)。",
        "5. 160 W与250 W、260 W规格为早期较低效率电池片(12.5%~13.4%)，现行同功率组件尺寸更小。",
        "6. 晶硅组件典型温度系数：Pmax −0.40~−0.45 %/°C，Voc约−0.32 %/°C，Isc约+0.05 %/°C；"
        "NOCT约45°C(通用值)。",
        "7. 组件数据库中，72片晶硅组件(不含背接触电池)Vmp多为33~36 V，Voc为42~45 V；"
        "36片组件Vmp多为16.5~18.0 V，Voc为20.5~22.1 V。",
    ]
    y += 52
    for n in notes:
        y = paragraph(s, 14, y, n, 11, 588, lead=17, indent=15) + 5
    source(s, 569 - 10, "资料来源：Sandia国家实验室组件数据库(pvlib-python附带)；外形与重量为常见目录值；通用规格，不代表具体品牌。",
           size=9.5)
    assert y + 14 < 569, y
    return s


"""Form9: street-light circuit diagrams (four pictures that share one window).

The four pictures overlap in the window (their stated sizes exceed the client area), so each keeps
its content inside the part of its area that no other picture uses and leaves the rest transparent:
  off-grid     450x313 at (0,0)    content x < 412
  controller   388x154 at (416,0)  content x >= 4
  lamp         387x176 at (417,154)
  mains        827x405 at (0,289)  content y >= 46 (window y 335), x >= 26 (the vertical label)
"""
from svglib import Svg, paragraph, TITLE, MUTED, INK, GRID, width

BOX = "#eef3f9"
EDGE = "#4a6a8f"
POS = "#c0392b"
NEG = "#222222"
FLOW = "#2c4a6e"
AC = "#8e44ad"


def box(s, x, y, w, h, lines, fill=BOX, size=10.5, first_bold=True, lead=None):
    s.rect(x, y, w, h, fill=fill, stroke=EDGE, sw=1.2, rx=4)
    lead = lead or size * 1.35
    sizes = [size] + [size - 1] * (len(lines) - 1)
    top = y + h / 2 - (len(lines) - 1) * lead / 2 + size * 0.36
    for i, t in enumerate(lines):
        s.text(x + w / 2, top + i * lead, t, sizes[i], anchor="middle",
               bold=first_bold and i == 0, maxw=w - 6)


def pv(s, x, y, w, h, cols=6, rows=3):
    s.rect(x, y, w, h, fill="#1f4e8c", stroke="#9aa7b5", sw=2)
    for i in range(1, cols):
        s.line(x + w * i / cols, y, x + w * i / cols, y + h, stroke="#8fb3e0", sw=0.7)
    for j in range(1, rows):
        s.line(x, y + h * j / rows, x + w, y + h * j / rows, stroke="#8fb3e0", sw=0.7)


def lamp(s, x, y, w):
    """Street-light head seen from the side, light falling below it."""
    s.path(f"M{x},{y} L{x + w},{y} L{x + w - 8},{y + 14} L{x + 8},{y + 14} Z", fill="#5d6d7e", stroke="#34495e")
    for i in range(5):
        s.circle(x + 16 + i * (w - 32) / 4, y + 14, 2.6, fill="#f7dc6f", stroke="#b7950b", sw=0.6)


def fuse(s, x, y, vertical=True):
    if vertical:
        s.rect(x - 4, y, 8, 16, fill="#ffffff", stroke=INK, sw=1)
        s.line(x, y - 2, x, y + 18, stroke=INK, sw=0.8)
    else:
        s.rect(x, y - 4, 16, 8, fill="#ffffff", stroke=INK, sw=1)
        s.line(x - 2, y, x + 18, y, stroke=INK, sw=0.8)


def earth(s, x, y):
    s.line(x - 9, y, x + 9, y, stroke=INK, sw=1.4)
    s.line(x - 6, y + 4, x + 6, y + 4, stroke=INK, sw=1.4)
    s.line(x - 3, y + 8, x + 3, y + 8, stroke=INK, sw=1.4)


def offgrid():
    s = Svg(450, 313, background=None)
    s.text(206, 20, "独立型太阳能LED路灯系统", 13.5, anchor="middle", bold=True, fill=TITLE)
    # PV module, its labels to the right of the earthing line
    pv(s, 20, 36, 124, 60)
    s.text(34, 114, "太阳能电池组件", 11, bold=True)
    s.text(34, 128, "12V系统36片，24V系统72片", 9.5, maxw=150)
    s.text(34, 141, "朝正南，按纬度取倾角", 9.5)
    # controller
    box(s, 150, 158, 116, 80, ["太阳能路灯控制器", "PWM或MPPT充电", "光控+时控", "过充、过放、反接保护"], size=10.5)
    s.poly([(144, 66), (208, 66), (208, 156)], stroke=FLOW, sw=1.4)
    s.arrow(208, 140, 208, 157, stroke=FLOW, sw=1.4)
    s.text(214, 92, "PV+、PV−", 9.5, fill=FLOW)
    s.text(214, 105, "白天充电", 9.5, fill=FLOW)
    # battery through the fuse
    box(s, 150, 266, 116, 38, ["蓄电池(胶体/铅酸)", "12V或24V"], size=10.5)
    s.line(208, 238, 208, 266, stroke=FLOW, sw=1.4)
    s.arrow(208, 250, 208, 239, stroke=FLOW, sw=1.4)
    s.arrow(208, 254, 208, 265, stroke=FLOW, sw=1.4)
    fuse(s, 198, 244)
    s.text(192, 256, "熔断器", 9.5, anchor="end")
    s.text(216, 256, "BAT+、BAT−", 9.5, fill=FLOW)
    # load: LED driver and lamp head
    box(s, 300, 172, 104, 52, ["LED驱动", "恒流源", "常集成在控制器内"], size=10.5)
    s.arrow(266, 198, 299, 198, stroke=FLOW, sw=1.4)
    s.text(283, 191, "LOAD", 8.5, anchor="middle", fill=FLOW)
    s.text(352, 40, "LED路灯灯头", 11, anchor="middle", bold=True)
    lamp(s, 306, 50, 92)
    s.arrow(352, 172, 352, 66, stroke=FLOW, sw=1.4)
    s.text(346, 100, "非对称配光", 9.5, anchor="end")
    s.text(346, 113, "夜间工作", 9.5, anchor="end")
    # earthing of pole and support
    s.line(26, 96, 26, 272, stroke=INK, sw=1, dash="4,3")
    earth(s, 26, 274)
    s.text(40, 270, "防雷接地(灯杆、支架)", 9.5, maxw=106)
    s.text(40, 284, "接地电阻一般≤10 Ω", 9.5, maxw=106)
    # legend
    s.arrow(296, 270, 320, 270, stroke=FLOW, sw=1.4)
    s.text(326, 274, "电能流向", 9.5)
    s.line(296, 288, 320, 288, stroke=INK, sw=1, dash="4,3")
    s.text(326, 292, "接地线", 9.5)
    return s


def controller():
    s = Svg(388, 154, background=None)
    s.text(194, 16, "控制器接线端子", 12.5, anchor="middle", bold=True, fill=TITLE)
    xs = [44, 104, 164, 224, 284, 344]
    names = ["PV+", "PV−", "BAT+", "BAT−", "LOAD+", "LOAD−"]
    devices = [(74, "② 太阳能组件"), (194, "① 蓄电池"), (314, "③ LED灯头")]
    for cx, label in devices:
        box(s, cx - 52, 26, 104, 26, [label], size=10.5)
    s.rect(14, 84, 360, 26, fill="#dfe6ee", stroke=EDGE, sw=1.2, rx=3)
    for x, n in zip(xs, names):
        positive = n.endswith("+")
        s.line(x, 52, x, 84, stroke=POS if positive else NEG, sw=1.6)
        s.circle(x, 90, 3, fill="#ffffff", stroke=INK, sw=1)
        s.text(x, 105, n, 9.5, anchor="middle", bold=True)
    fuse(s, 164, 59)
    s.text(158, 72, "熔断器", 9.5, anchor="end")
    s.text(194, 126, "太阳能路灯控制器（红线为正极，黑线为负极）", 10, anchor="middle")
    s.text(194, 144, "接线顺序：先接蓄电池，再接组件，最后接负载；拆除时相反。", 10,
           anchor="middle", bold=True, fill="#9c2a1a")
    return s


def lampwiring():
    s = Svg(387, 176, background=None)
    s.text(194, 16, "灯头与光控、时控接线", 12.5, anchor="middle", bold=True, fill=TITLE)
    pv(s, 8, 34, 72, 36, cols=4, rows=2)
    s.text(44, 86, "组件电压", 9.5, anchor="middle")
    s.text(44, 99, "兼作光照信号", 9.5, anchor="middle")
    box(s, 108, 28, 150, 88, [], size=10)
    s.text(183, 44, "控制器", 10.5, anchor="middle", bold=True)
    for i, t in enumerate(["光控：组件电压低于约5 V", "判为天黑，开灯", "时控：定时或分时段", "降功率、关灯"]):
        s.text(116 if i % 2 == 0 else 144.5, 62 + i * 14, t, 9.5, maxw=136)
    s.arrow(80, 52, 107, 52, stroke=FLOW, sw=1.4)
    box(s, 288, 30, 92, 40, ["LED驱动", "恒流输出"], size=10.5)
    s.line(258, 44, 287, 44, stroke=POS, sw=1.6)
    s.line(258, 56, 287, 56, stroke=NEG, sw=1.6)
    s.text(273, 40, "LOAD", 8, anchor="middle", fill=FLOW)
    lamp(s, 290, 98, 88)
    s.line(326, 70, 326, 98, stroke=POS, sw=1.6)
    s.line(342, 70, 342, 98, stroke=NEG, sw=1.6)
    s.text(320, 88, "恒流", 9, anchor="end", fill=FLOW)
    s.text(334, 132, "LED路灯灯头", 10, anchor="middle", bold=True)
    s.text(8, 150, "常用“光控开灯＋时控关灯”模式；控制器可带LED恒流输出与分时段调光。", 9.5, maxw=372)
    s.text(8, 166, "光控以组件电压作为光照信号，与时控一起在控制器内部完成。", 9.5, fill=MUTED, maxw=372)
    return s


def mains():
    s = Svg(827, 405, background=None)
    s.text(415, 64, "市电互补型太阳能LED路灯（两种常见接法）", 13.5, anchor="middle", bold=True, fill=TITLE)
    # panel frames
    for x, title in [(26, "A  市电辅助充电型"), (420, "B  市电直供型")]:
        s.rect(x, 76, 384, 262, fill="#fbfcfe", stroke=GRID, sw=1, rx=6)
        s.text(x + 12, 96, title, 11.5, bold=True, fill=TITLE)
    # A: mains charges the battery through a charger
    ox = 26
    pv(s, ox + 16, 110, 84, 38, cols=5, rows=2)
    s.text(ox + 58, 164, "太阳能电池组件", 10, anchor="middle", bold=True)
    box(s, ox + 16, 226, 100, 40, ["市电 220V AC", "经断路器/漏电保护"], size=10)
    box(s, ox + 146, 226, 100, 40, ["AC/DC充电电源", "开关电源"], size=10)
    box(s, ox + 146, 110, 100, 76, ["互补控制器", "太阳能优先", "检测蓄电池电压", "低压时市电补充充电"], size=10)
    box(s, ox + 272, 110, 100, 34, ["LED路灯灯头"], size=10)
    box(s, ox + 272, 226, 100, 40, ["蓄电池", "可按较少阴雨天数配置"], size=10)
    s.arrow(ox + 100, 129, ox + 145, 129, stroke=FLOW, sw=1.4)
    s.arrow(ox + 116, 246, ox + 145, 246, stroke=AC, sw=1.4)
    s.arrow(ox + 196, 226, ox + 196, 187, stroke=FLOW, sw=1.4)
    s.text(ox + 202, 212, "辅助充电输入", 9.5, fill=FLOW)
    s.arrow(ox + 246, 127, ox + 271, 127, stroke=FLOW, sw=1.4)
    s.poly([(ox + 246, 166), (ox + 322, 166), (ox + 322, 225)], stroke=FLOW, sw=1.4)
    s.arrow(ox + 322, 200, ox + 322, 225, stroke=FLOW, sw=1.4)
    s.arrow(ox + 280, 166, ox + 247, 166, stroke=FLOW, sw=1.4)
    s.text(ox + 328, 190, "充电/放电", 9.5, fill=FLOW)
    paragraph(s, ox + 14, 292, "阴雨天蓄电池电压低于设定值时，由市电经充电电源补充充电；灯头由蓄电池经控制器供电。",
              10, 356, lead=15)
    # B: mains drives the lamp directly through an AC driver and a changeover relay
    ox = 420
    pv(s, ox + 16, 110, 84, 38, cols=5, rows=2)
    s.text(ox + 58, 164, "太阳能电池组件", 10, anchor="middle", bold=True)
    box(s, ox + 130, 108, 112, 92, ["互补控制器", "太阳能优先", "检测蓄电池电压", "低于下限时切换到市电"], size=10)
    box(s, ox + 130, 226, 112, 40, ["蓄电池"], size=10)
    box(s, ox + 16, 198, 100, 40, ["市电 220V AC", "经断路器/漏电保护"], size=10)
    box(s, ox + 16, 262, 100, 36, ["交流LED驱动", "交流→直流恒流"], size=10)
    box(s, ox + 268, 180, 104, 44, ["切换继电器", "或自动转换开关"], size=10)
    box(s, ox + 268, 108, 104, 34, ["LED路灯灯头"], size=10)
    s.arrow(ox + 100, 129, ox + 129, 129, stroke=FLOW, sw=1.4)
    s.arrow(ox + 186, 201, ox + 186, 225, stroke=FLOW, sw=1.4, both=True)
    s.text(ox + 192, 217, "充电/放电", 9.5, fill=FLOW)
    s.arrow(ox + 66, 238, ox + 66, 261, stroke=AC, sw=1.4)
    s.poly([(ox + 116, 280), (ox + 320, 280), (ox + 320, 226)], stroke=AC, sw=1.4)
    s.arrow(ox + 320, 240, ox + 320, 225, stroke=AC, sw=1.4)
    s.text(ox + 326, 262, "市电供电", 9.5, fill=AC)
    s.poly([(ox + 242, 152), (ox + 290, 152), (ox + 290, 179)], stroke=FLOW, sw=1.4)
    s.arrow(ox + 290, 168, ox + 290, 179, stroke=FLOW, sw=1.4)
    s.text(ox + 246, 166, "电池供电", 9.5, fill=FLOW, maxw=40)
    s.line(ox + 242, 196, ox + 267, 196, stroke=INK, sw=1, dash="3,2")
    s.text(ox + 254, 214, "控制", 9, anchor="middle")
    s.arrow(ox + 320, 180, ox + 320, 143, stroke=FLOW, sw=1.4)
    paragraph(s, ox + 14, 314, "蓄电池电压低于约11.0~11.5 V时灯头切换到市电，恢复到约12.6~13.0 V以上切回(12V系统，带回差与延时)。",
              10, 356, lead=15)
    # legend and notes
    s.arrow(30, 352, 52, 352, stroke=FLOW, sw=1.4)
    s.text(58, 356, "直流电能", 9.5)
    s.arrow(118, 352, 140, 352, stroke=AC, sw=1.4)
    s.text(146, 356, "交流市电", 9.5)
    s.line(206, 352, 228, 352, stroke=INK, sw=1, dash="3,2")
    s.text(234, 356, "控制信号", 9.5)
    s.text(300, 356, "注：切换阈值为常见取值(约)，以所用控制器为准；切换继电器常集成在互补控制器内。", 9.5, maxw=505)
    s.line(26, 372.5, 805, 372.5, stroke=GRID, sw=0.5)
    s.text(26, 388, "资料来源：太阳能路灯系统组成、光控方式、控制模式与接地要求据公开产品与技术资料整理；阈值与配置为常见取值(约)。",
           9, fill=MUTED, maxw=779)
    return s


"""Form9: street-light circuit diagrams (four pictures that share one window).

The four pictures overlap in the window (their stated sizes exceed the client area), so each keeps
its content inside the part of its area that no other picture uses and leaves the rest transparent:
  mains        450x313 at (0,0)    content 28 <= x < 412 (the label "市电互补" stands at its left)
  controller   388x154 at (416,0)  content x >= 4
  lamp         387x176 at (417,154)
  off-grid     827x405 at (0,289)  content y >= 46 (window y 335, below the lamp wiring), x < 806
The controller and lamp pictures detail the off-grid system across the bottom.
"""
from svglib import Svg, paragraph, TITLE, MUTED, INK, GRID, width

BOX = "#eef3f9"
EDGE = "#4a6a8f"
POS = "#c0392b"
NEG = "#222222"
FLOW = "#2c4a6e"
AC = "#8e44ad"
SIGNAL = "#7f8c8d"
VARIANT = {"A": ("#1e8449", "#eaf6ee"), "B": ("#b9770e", "#fdf3e3")}  # badge, box fill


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


def badge(s, x, y, variant):
    """The variant letter in a disc centred on (x, y)."""
    s.circle(x, y, 7, fill=VARIANT[variant][0])
    s.text(x, y + 3.6, variant, 10, anchor="middle", bold=True, fill="#ffffff")


def variant_box(s, x, y, w, h, lines, variant, size=10):
    box(s, x, y, w, h, lines, fill=VARIANT[variant][1], size=size)
    badge(s, x + 1, y + 1, variant)


def earth(s, x, y):
    s.line(x - 9, y, x + 9, y, stroke=INK, sw=1.4)
    s.line(x - 6, y + 4, x + 6, y + 4, stroke=INK, sw=1.4)
    s.line(x - 3, y + 8, x + 3, y + 8, stroke=INK, sw=1.4)


def offgrid():
    s = Svg(827, 405, background=None, keep=(10, 46, 805, 405))
    s.text(413, 66, "独立型太阳能LED路灯系统", 14, anchor="middle", bold=True, fill=TITLE)
    # PV module, facing south at the latitude tilt
    pv(s, 20, 86, 130, 64)
    s.text(40, 172, "太阳能电池组件", 11, bold=True)
    s.text(40, 187, "12V系统：36片组件(Vmp≈18V)", 9.5, maxw=200)
    s.text(40, 201, "24V系统：72片组件(Vmp≈36V)", 9.5, maxw=200)
    s.text(40, 215, "朝正南，按纬度取倾角；白天发电", 9.5, maxw=200)
    s.arrow(150, 118, 249, 118, stroke=FLOW, sw=1.4)
    s.text(200, 111, "PV+、PV−", 9.5, anchor="middle", fill=FLOW)
    s.text(200, 133, "直流，2芯电缆", 9.5, anchor="middle", fill=FLOW)
    # controller
    box(s, 250, 84, 200, 124, ["太阳能路灯控制器", "PWM或MPPT充电", "防反充、过充、过放、短路、反接保护",
                               "光控＋时控", "可带LED恒流输出与分时段调光"], size=11, lead=19)
    # battery through the fuse in the positive lead
    box(s, 280, 270, 140, 44, ["蓄电池(胶体/铅酸)", "12V或24V"], size=10.5)
    s.line(350, 208, 350, 270, stroke=FLOW, sw=1.4)
    s.arrow(350, 226, 350, 209, stroke=FLOW, sw=1.4)
    s.arrow(350, 252, 350, 269, stroke=FLOW, sw=1.4)
    fuse(s, 350, 231)
    s.text(340, 236, "熔断器/直流断路器", 9.5, anchor="end")
    s.text(340, 250, "串接在蓄电池正极回路", 9.5, anchor="end")
    s.text(360, 236, "BAT+、BAT−", 9.5, fill=FLOW)
    s.text(360, 250, "充电/放电(双向)", 9.5, fill=FLOW)
    s.text(350, 332, "容量 = 每日耗电量 × 连续阴雨天数 ÷ 允许放电深度", 9.5, anchor="middle")
    s.text(350, 346, "常埋地电池箱或挂杆安装", 9.5, anchor="middle", fill=MUTED)
    # load: LED driver and lamp head
    s.arrow(450, 146, 529, 146, stroke=FLOW, sw=1.4)
    s.text(490, 139, "LOAD+、LOAD−", 9.5, anchor="middle", fill=FLOW)
    s.text(490, 161, "直流", 9.5, anchor="middle", fill=FLOW)
    box(s, 530, 112, 130, 68, ["LED驱动(恒流源)", "蓄电池电压→恒定电流", "常集成在控制器内"], size=10.5)
    s.arrow(660, 146, 695, 146, stroke=FLOW, sw=1.4)
    s.text(678, 139, "恒流", 9, anchor="middle", fill=FLOW)
    s.text(748, 120, "LED路灯灯头", 11, anchor="middle", bold=True)
    lamp(s, 700, 132, 96)
    for i, t in enumerate(["LED光源", "配光透镜/反射器", "非对称(蝙蝠翼)配光", "夜间工作", "功率按照度计算确定"]):
        s.text(748, 172 + i * 14, t, 9.5, anchor="middle", maxw=104)
    # light and time control inside the controller
    box(s, 500, 262, 300, 76, [], size=10)
    s.text(512, 281, "光控与时控（在控制器内部完成）", 10.5, bold=True)
    s.text(512, 298, "光控：组件电压低于约5 V判为天黑，开灯", 9.5, maxw=284)
    s.text(512, 313, "时控：定时或分时段降功率、关灯", 9.5, maxw=284)
    s.text(512, 328, "常用“光控开灯＋时控关灯”模式", 9.5, fill=MUTED, maxw=284)
    s.poly([(500, 278), (440, 278), (440, 209)], stroke=SIGNAL, sw=1.2, dash="2,2")
    s.arrow(440, 222, 440, 209, stroke=SIGNAL, sw=1.2)
    # earthing of pole and support: protective, no current path
    s.line(26, 150, 26, 296, stroke=INK, sw=1, dash="4,3")
    earth(s, 26, 298)
    s.text(40, 282, "防雷与接地：灯杆、组件支架接地", 9.5, maxw=200)
    s.text(40, 296, "接地电阻一般≤10 Ω", 9.5, maxw=200)
    s.text(40, 310, "保护性连接，非电源回路", 9.5, fill=MUTED, maxw=200)
    # legend and source
    x = 26
    for kind, name in [("flow", "电能流向(直流)"), ("earth", "接地线"), ("signal", "控制信号")]:
        if kind == "flow":
            s.arrow(x, 358, x + 22, 358, stroke=FLOW, sw=1.4)
        else:
            s.line(x, 358, x + 22, 358, stroke=INK if kind == "earth" else SIGNAL, sw=1.2,
                   dash="4,3" if kind == "earth" else "2,2")
        x += 28 + s.text(x + 28, 362, name, 9.5) + 18
    s.text(x + 10, 362, "控制器端子与灯头、光控接线详见上方右侧两图。", 9.5, fill=MUTED)
    s.line(26, 374.5, 805, 374.5, stroke=GRID, sw=0.5)
    s.text(26, 392, "资料来源：太阳能路灯系统组成、光控方式、控制模式与接地要求据公开产品与技术资料整理；阈值与配置为常见取值(约)。",
           9, fill=MUTED, maxw=779)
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
    """Both common variants in one diagram; the parts only one variant has carry its letter."""
    s = Svg(450, 313, background=None, keep=(28, 0, 411, 313))
    s.text(219, 17, "市电互补型太阳能LED路灯", 13, anchor="middle", bold=True, fill=TITLE)
    # solar side, as in the stand-alone light
    pv(s, 36, 30, 84, 36, cols=5, rows=2)
    s.text(78, 80, "太阳能电池组件", 10, anchor="middle", bold=True)
    s.text(78, 92, "同独立型", 9, anchor="middle", fill=MUTED)
    box(s, 150, 28, 124, 78, ["互补控制器", "太阳能优先", "检测蓄电池电压", "带回差与延时"], size=10)
    s.arrow(120, 48, 149, 48, stroke=FLOW, sw=1.4)
    s.text(134, 42, "PV", 8, anchor="middle", fill=FLOW)
    box(s, 150, 130, 124, 38, ["蓄电池", "容量可按较少阴雨天数配置"], size=10)
    s.arrow(212, 107, 212, 129, stroke=FLOW, sw=1.4, both=True)
    s.text(218, 122, "充电/放电", 9, fill=FLOW)
    s.text(357, 38, "LED路灯灯头", 10, anchor="middle", bold=True)
    lamp(s, 314, 44, 86)
    # A: the mains charges the battery through a charger
    variant_box(s, 32, 116, 96, 38, ["AC/DC充电电源", "接辅助充电输入"], "A")
    s.arrow(128, 135, 149, 135, stroke=FLOW, sw=1.4)
    # B: an AC driver feeds the lamp through the changeover relay
    variant_box(s, 304, 80, 104, 38, ["切换继电器", "或自动转换开关"], "B")
    s.arrow(274, 99, 303, 99, stroke=FLOW, sw=1.4)
    s.arrow(356, 80, 356, 61, stroke=FLOW, sw=1.4)
    variant_box(s, 304, 178, 104, 38, ["交流LED驱动", "交流→直流恒流"], "B")
    s.arrow(356, 178, 356, 119, stroke=AC, sw=1.4)
    s.text(362, 152, "市电供电", 9, fill=AC)
    # the mains supply
    box(s, 32, 178, 96, 38, ["市电 220V AC", "经断路器/漏电保护"], size=10)
    s.arrow(80, 178, 80, 155, stroke=AC, sw=1.4)
    s.arrow(128, 197, 303, 197, stroke=AC, sw=1.4)
    # legend and how each variant works
    x = 32
    for v, name in [("A", "市电辅助充电型"), ("B", "市电直供型")]:
        badge(s, x + 7, 234, v)
        x += 18 + s.text(x + 18, 238, name, 9.5) + 14
    s.arrow(x, 234, x + 20, 234, stroke=FLOW, sw=1.4)
    x += 26 + s.text(x + 26, 238, "直流", 9.5) + 14
    s.arrow(x, 234, x + 20, 234, stroke=AC, sw=1.4)
    s.text(x + 26, 238, "交流市电", 9.5)
    s.text(32, 258, "A：阴雨天蓄电池电压低于设定值时，市电经充电电源补充充电；灯头仍由蓄电池供电。", 9.5,
           maxw=378)
    y = paragraph(s, 32, 273, "B：12V系统蓄电池电压低于约11.0~11.5 V时灯头切换到市电，恢复到约12.6~13.0 V以上时切回。",
                  9.5, 368, lead=14)
    s.text(32, y + 1, "切换阈值为常见取值(约)，以所用控制器为准；切换继电器常集成在互补控制器内。", 9,
           fill=MUTED, maxw=378)
    return s

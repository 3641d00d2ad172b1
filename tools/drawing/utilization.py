"""Form10: utilization-factor curves of LED street luminaires."""
import csv
from svglib import Svg, paragraph, TITLE, MUTED, INK, GRID, width

DATA = ""  # the reference-data folder, set by draw.py
STREET = "#1f5fa8"
HOUSE = "#d2691e"


def monotone_path(pts):
    """Fritsch-Carlson monotone cubic through the points, as an SVG path (no overshoot)."""
    n = len(pts)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    d = [(ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) for i in range(n - 1)]
    m = [d[0]] + [0.0] * (n - 2) + [d[-1]]
    for i in range(1, n - 1):
        m[i] = 0.0 if d[i - 1] * d[i] <= 0 else (d[i - 1] + d[i]) / 2
    for i in range(n - 1):
        if d[i] == 0:
            m[i] = m[i + 1] = 0.0
            continue
        a, b = m[i] / d[i], m[i + 1] / d[i]
        h = a * a + b * b
        if h > 9:
            t = 3 / h ** 0.5
            m[i], m[i + 1] = t * a * d[i], t * b * d[i]
    out = f"M{xs[0]:.1f},{ys[0]:.1f}"
    for i in range(n - 1):
        dx = (xs[i + 1] - xs[i]) / 3
        out += (f" C{xs[i] + dx:.1f},{ys[i] + m[i] * dx:.1f} {xs[i + 1] - dx:.1f},{ys[i + 1] - m[i + 1] * dx:.1f}"
                f" {xs[i + 1]:.1f},{ys[i + 1]:.1f}")
    return out


def form10():
    s = Svg(657, 490)
    W = 656
    with open(DATA + "led_utilization_factor.csv", encoding="utf-8") as f:
        data = list(csv.reader(f))[1:]
    ratio = [float(r[0]) for r in data]
    series = [  # column, colour, solid
        (1, STREET, True), (2, HOUSE, True), (3, STREET, False), (4, HOUSE, False)]

    s.text(W / 2, 23, "LED路灯照明利用系数曲线（车道侧与人行道侧）", 16, anchor="middle", bold=True, fill=TITLE)
    X0, X1, Y0, Y1 = 62.5, 404.5, 46.5, 316.5
    px = lambda r: X0 + (X1 - X0) * r / 3.0
    py = lambda u: Y1 - (Y1 - Y0) * u / 0.7

    for i in range(8):
        u = i / 10
        s.line(X0, py(u), X1, py(u), stroke="#d5dde6" if i else GRID, sw=0.6 if i else 1)
        s.text(X0 - 6, py(u) + 3.6, f"{u:.1f}", 10, anchor="end")
    for i in range(7):
        r = i / 2
        s.line(px(r), Y0, px(r), Y1, stroke="#d5dde6" if i else GRID, sw=0.6 if i else 1)
        s.text(px(r), Y1 + 14, f"{r:g}", 10, anchor="middle")
    s.rect(X0, Y0, X1 - X0, Y1 - Y0, stroke=GRID, sw=1)
    s.text((X0 + X1) / 2, Y1 + 31, "宽高比 W/h（所求路面宽度 ÷ 安装高度）", 11, anchor="middle")
    s.text(20, (Y0 + Y1) / 2, "利用系数 U", 11, anchor="middle", rotate=-90)

    # worked example: street side 6.5/6 = 1.08 read on the LED curve
    ex_r = 6.5 / 6
    lo = max(i for i, r in enumerate(ratio) if r <= ex_r)
    ex_u = float(data[lo][1]) + (float(data[lo + 1][1]) - float(data[lo][1])) * (ex_r - ratio[lo]) / (ratio[lo + 1] - ratio[lo])
    assert round(ex_u, 2) == 0.52, ex_u
    s.poly([(px(ex_r), Y1), (px(ex_r), py(ex_u)), (X0, py(ex_u))], stroke="#555555", sw=0.9, dash="3,3")
    s.text(px(ex_r) + 4, Y1 - 6, "1.08", 9.5, fill="#555555")
    s.text(X0 + 4, py(ex_u) - 4, "0.52", 9.5, fill="#555555")

    for col, colour, solid in series:
        pts = [(px(r), py(float(row[col]))) for r, row in zip(ratio, data)]
        s.path(monotone_path(pts), stroke=colour, sw=2 if solid else 1.4, dash=None if solid else "6,4")
        if solid:
            for x, y in pts:
                s.circle(x, y, 2.3, fill=colour)

    # legend in the empty band between the two families of curves
    lx, ly = px(1.6), py(0.40) + 13
    s.rect(lx - 6, ly - 12, 168, 76, fill="#ffffff", stroke=GRID, sw=0.8)
    for i, (col, colour, solid) in enumerate(series):
        y = ly + i * 16
        s.line(lx, y - 3.5, lx + 26, y - 3.5, stroke=colour, sw=2 if solid else 1.4, dash=None if solid else "6,4")
        if solid:
            s.circle(lx + 13, y - 3.5, 2.3, fill=colour)
        label = ("LED路灯" if solid else "传统截光型灯具") + ("  车道侧" if col % 2 else "  人行道侧")
        s.text(lx + 32, y, label, 10.5, maxw=126)

    # how to read, right-hand column
    RX, RW = 424, 224
    s.text(RX, 56, "读图方法", 12.5, bold=True, fill=TITLE)
    y = 76
    steps = [
        "灯具伸出近侧缘石 s = b − a（灯臂长 b，灯杆至缘石 a），路宽 W，安装高度 h：",
        "① 车道侧：(W−s)/h，查车道侧曲线得 U1；",
        "② 人行道侧：s/h，查人行道侧曲线得 U2；",
        "③ 利用系数 U = U1 + U2。",
        "灯具退在缘石后方 s 处时：U = U车道侧((W+s)/h) − U车道侧(s/h)。",
    ]
    for t in steps:
        y = paragraph(s, RX, y, t, 10.5, RW, lead=15.5, indent=14 if t[0] in "①②③" else 0) + 3
    y += 6
    s.text(RX, y, "例（图中虚线，LED曲线）", 11, bold=True, fill=TITLE)
    y += 18
    for t in ["W=7 m，h=6 m，s=0.5 m：",
              "车道侧 6.5/6=1.08 → U1≈0.52；",
              "人行道侧 0.5/6=0.08 → U2≈0.02；",
              "U≈0.52+0.02=0.54。"]:
        y = paragraph(s, RX, y, t, 10.5, RW, lead=15.5)
    y += 8
    y = paragraph(s, RX, y, "曲线在 W/h≈1.5~2 以后趋平：单侧布灯时路宽不宜超过约2倍安装高度。", 10.5, RW, lead=15.5)
    assert y < Y1 + 40, y

    y = Y1 + 62
    y = paragraph(s, 10, y, "平均照度(利用系数法)：Eav = Φ·U·K·N/(We·S)。Φ灯具光通量(lm)；K维护系数(室外常取0.65~0.70)；"
                  "N单侧、双侧交错或中心对称布置取1，双侧对称取2；We有效路面宽度(m)，We = W − N·(b − a)；S灯间距(m)。", 10.5, W - 20, lead=15.5)
    y = paragraph(s, 10, y + 3, "注意：LED曲线为非对称(蝙蝠翼)配光路灯的典型平滑值，传统截光型曲线按公开锚点绘制，均为示意(约±0.05)；"
                  "实际设计须采用所选灯具配光数据(IES/LDT文件或厂家利用系数曲线)，仰角不同曲线也不同。",
                  10, W - 20, lead=14.5, fill="#9c2a1a")
    assert y < 474, y
    s.line(10, 468.5, W - 10, 468.5, stroke=GRID, sw=0.5)
    s.text(10, 481, "资料来源：CJJ 45-2006与《照明设计手册》利用系数法的公开介绍；车道侧/人行道侧读法及传统截光型锚点据美国海军施工电工手册。",
           9, fill=MUTED, maxw=W - 20)
    return s


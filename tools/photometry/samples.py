#!/usr/bin/env python3
"""Writes the sample photometric files in examples/photometry/: one LED street
light distribution, given as an analytic I(C, γ) in cd/klm, written as IES
LM-63-2002 (horizontal angles 90–270) and as EULUMDAT (Isym 3, and Isym 0).

The EULUMDAT files declare LORL and DFF from a fine numerical integral of the
analytic function (not of the tabulated values), rounded to 0.1 %, so that a
reader's integral of the table can be checked against them.

    python3 tools/photometry/samples.py examples/photometry
"""
import math
import sys
from pathlib import Path

LAMP_FLUX = 9000.0  # lm
WATTS = 60.0


def cd_per_klm(c, g):
    """C, γ in degrees. Wide along the road (C 0/180), thrown toward the street
    side (C 90), nothing above the horizontal; mirror symmetric about the
    C90–C270 plane: I(C) = I(180° − C)."""
    if g >= 90:
        # A little spill light above the horizontal, gone by 120°.
        return 2.0 * (1 - (g - 90) / 30.0) if g < 120 else 0.0
    cr, gr = math.radians(c), math.radians(g)
    along = abs(math.cos(cr)) ** 1.5
    shape = math.cos(gr) ** 0.3 * (1 + 1.8 * math.sin(gr) ** 2 * along) * (1 + 0.5 * math.sin(gr) * math.sin(cr))
    return 127.0 * shape * (1 - (g / 90.0) ** 8)


def analytic_fluxes():
    """(total, downward) in lm per klm by the midpoint rule on 0.5° × 0.05° cells."""
    total = down = 0.0
    n_c, n_g = 720, 2400  # 0.5° in C, 0.05° in γ up to 120°
    dc, dg = 2 * math.pi / n_c, math.radians(120) / n_g
    for i in range(n_c):
        c = math.degrees((i + 0.5) * dc)
        for j in range(n_g):
            gr = (j + 0.5) * dg
            part = cd_per_klm(c, math.degrees(gr)) * math.sin(gr) * dc * dg
            total += part
            if gr < math.pi / 2:
                down += part
    return total, down


def fmt(v):
    return f"{v:.1f}"


def write_ies(path, cs, gs):
    lines = ["IESNA:LM-63-2002",
             "[TEST] VT-2026-017",
             "[TESTLAB] Vantorel sample",
             "[ISSUEDATE] 2026-05-20",
             "[MANUFAC] Vantorel 示例灯具厂",
             "[LUMCAT] VT-LED60-S",
             "[LUMINAIRE] 60W LED 路灯 (sample distribution)",
             "TILT=NONE",
             f"1 {LAMP_FLUX:.0f} 1 {len(gs)} {len(cs)} 1 2 0.5 0.25 0.1",
             f"1.0 1.0 {WATTS:.0f}"]

    def block(values):
        out, row = [], []
        for v in values:
            row.append(v)
            if len(row) == 10:
                out.append(" ".join(row)); row = []
        if row:
            out.append(" ".join(row))
        return out
    lines += block([fmt(g) for g in gs])
    lines += block([fmt(c) for c in cs])
    for c in cs:
        lines += block([fmt(cd_per_klm(c, g) * LAMP_FLUX / 1000) for g in gs])
    path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-8")


def write_ldt(path, isym, mc, dc, gs, lorl, dff):
    cs = [i * dc for i in range(mc)]
    if isym == 0:
        listed = cs
    elif isym == 3:
        listed = [cs[(3 * mc // 4 + p) % mc] for p in range(mc // 2 + 1)]
    else:
        raise ValueError(isym)
    lines = ["Vantorel 示例灯具厂", "3", str(isym), str(mc), fmt(dc), str(len(gs)), fmt(gs[1] - gs[0]),
             "VT-2026-017", "60W LED 路灯 (sample distribution)", "VT-LED60-S", path.name, "2026-05-20 sample",
             "620", "260", "110", "560", "220", "0", "0", "0", "0",
             f"{dff:.1f}", f"{lorl:.1f}", "1.0", "0", "1",
             "1", "LED module", f"{LAMP_FLUX:.0f}", "4000", "70", f"{WATTS:.1f}"]
    lines += ["0.5"] * 10
    lines += [fmt(c) for c in cs]
    lines += [fmt(g) for g in gs]
    for c in listed:
        lines += [f"{cd_per_klm(c, g):.2f}" for g in gs]
    path.write_text("\r\n".join(lines) + "\r\n", encoding="utf-8")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    total, down = analytic_fluxes()
    lorl, dff = total / 10.0, 100.0 * down / total  # lm per klm → %
    gs_ies = [i * 2.5 for i in range(73)]            # 0–180°
    cs_ies = [90 + i * 5.0 for i in range(37)]       # 90–270°
    write_ies(out / "vt-led60.ies", cs_ies, gs_ies)
    gs_ldt = [i * 2.5 for i in range(73)]            # 0–180°
    write_ldt(out / "vt-led60.ldt", 3, 72, 5.0, gs_ldt, lorl, dff)
    write_ldt(out / "vt-led60-full.ldt", 0, 72, 5.0, gs_ldt, lorl, dff)
    print(f"LORL {lorl:.3f} %  DFF {dff:.3f} %")


if __name__ == "__main__":
    main()

"""Small SVG Tiny 1.2 writer with text-width checks for Noto Sans CJK SC."""
from widths import REG, BOLD

FONT = "Noto Sans CJK SC"
INK = "#1d2733"
GRID = "#8fa0b3"
HEAD = "#dce6f2"
BAND = "#f3f6fa"
TITLE = "#16365c"
MUTED = "#4d5966"


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def width(s, size, bold=False):
    table = BOLD if bold else REG
    return sum(table.get(ord(c), 1.0) for c in s) * size


class Svg:
    def __init__(self, w, h, background="#ffffff", keep=None):
        """keep: (left, top, right, bottom), the part of the picture its texts must stay in where
        pictures that share a window overlap; without it texts are held to the picture's width."""
        self.w, self.h = w, h
        self.keep = keep
        self.items = []
        if background:
            self.rect(0, 0, w, h, fill=background)

    def add(self, s):
        self.items.append(s)

    def rect(self, x, y, w, h, fill="none", stroke=None, sw=1, rx=0, dash=None):
        a = f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"'
        if rx:
            a += f' rx="{rx:g}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{sw:g}"'
            if dash:
                a += f' stroke-dasharray="{dash}"'
        self.add(a + "/>")

    def line(self, x1, y1, x2, y2, stroke=INK, sw=1, dash=None):
        a = f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" stroke-width="{sw:g}"'
        if dash:
            a += f' stroke-dasharray="{dash}"'
        self.add(a + "/>")

    def path(self, d, stroke=INK, sw=1, fill="none", dash=None, join="round"):
        a = f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="{join}"'
        if dash:
            a += f' stroke-dasharray="{dash}"'
        self.add(a + "/>")

    def poly(self, pts, **kw):
        d = "M" + " L".join(f"{x:g},{y:g}" for x, y in pts)
        self.path(d, **kw)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=1):
        a = f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{sw:g}"'
        self.add(a + "/>")

    def text(self, x, y, s, size=11, anchor="start", bold=False, fill=INK, maxw=None, rotate=None):
        w = width(s, size, bold)
        if maxw is not None and w > maxw + 0.01:
            raise ValueError(f"text too wide ({w:.1f} > {maxw:.1f}): {s!r}")
        if anchor == "start":
            left = x
        elif anchor == "middle":
            left = x - w / 2
        else:
            left = x - w
        if rotate is None and (left < -0.01 or left + w > self.w + 0.01):
            raise ValueError(f"text leaves the picture: {s!r} ({left:.1f}..{left + w:.1f} of {self.w})")
        if self.keep:
            kl, kt, kr, kb = self.keep
            # a CJK glyph reaches about 0.88 em above the baseline and 0.12 em below it
            if left < kl - 0.01 or left + w > kr + 0.01 or y - 0.88 * size < kt - 0.01 or y + 0.12 * size > kb + 0.01:
                raise ValueError(f"text leaves its place: {s!r} (x {left:.1f}..{left + w:.1f}, "
                                 f"baseline {y:g}; place {self.keep})")
        a = f'<text x="{x:g}" y="{y:g}" font-family="{FONT}" font-size="{size:g}" fill="{fill}"'
        if bold:
            a += ' font-weight="bold"'
        if anchor != "start":
            a += f' text-anchor="{anchor}"'
        if rotate is not None:
            a += f' transform="rotate({rotate:g} {x:g} {y:g})"'
        self.add(a + f">{esc(s)}</text>")
        return w

    def arrow(self, x1, y1, x2, y2, stroke=INK, sw=1.2, head=6, both=False, dash=None):
        self.line(x1, y1, x2, y2, stroke=stroke, sw=sw, dash=dash)
        self._head(x1, y1, x2, y2, stroke, head)
        if both:
            self._head(x2, y2, x1, y1, stroke, head)

    def _head(self, x1, y1, x2, y2, colour, head):
        import math
        a = math.atan2(y2 - y1, x2 - x1)
        p1 = (x2 - head * math.cos(a - 0.42), y2 - head * math.sin(a - 0.42))
        p2 = (x2 - head * math.cos(a + 0.42), y2 - head * math.sin(a + 0.42))
        self.add(f'<path d="M{x2:g},{y2:g} L{p1[0]:.1f},{p1[1]:.1f} L{p2[0]:.1f},{p2[1]:.1f} Z" fill="{colour}" stroke="none"/>')

    def save(self, path):
        body = "\n".join(self.items)
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<?xml version="1.0" encoding="UTF-8"?>\n'
                    f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                    f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n')


def wrap(s, size, maxw, bold=False):
    """Breaks text into lines no wider than maxw; never inside a run of ASCII letters/digits."""
    lines, cur = [], ""
    tokens, tok = [], ""
    for c in s:
        if c.isascii() and (c.isalnum() or c in ".%~/-+=()"):
            tok += c
        else:
            if tok:
                tokens.append(tok)
                tok = ""
            tokens.append(c)
    if tok:
        tokens.append(tok)
    for t in tokens:
        if width(cur + t, size, bold) <= maxw:
            cur += t
        else:
            # keep closing punctuation on the line it closes
            if t in "，。；：、）)" and width(cur + t, size, bold) <= maxw + size:
                cur += t
                continue
            lines.append(cur.rstrip())
            cur = t.lstrip()
    if cur:
        lines.append(cur)
    for ln in lines:
        if width(ln, size, bold) > maxw + size + 0.01:
            raise ValueError(f"cannot wrap: {ln!r}")
    return lines


def paragraph(svg, x, y, s, size, maxw, lead=None, bold=False, fill=INK, indent=0):
    """Draws wrapped text from baseline y; returns the baseline after the last line."""
    lead = lead or round(size * 1.45, 1)
    lines = wrap(s, size, maxw, bold)
    for i, ln in enumerate(lines):
        svg.text(x + (indent if i else 0), y, ln, size, bold=bold, fill=fill, maxw=maxw + size)
        y += lead
    return y


def table(svg, x, y, cols, header, rows, size=10.5, row_h=16, head_h=None, head_size=None,
          pad=3, align=None, bands=True, head_fill=HEAD, bold_first=False, row_fills=None):
    """Grid table. cols: widths. header: cell texts, '\\n' for a second line. Returns bottom y."""
    head_size = head_size or size
    nlines = max(h.count("\n") + 1 for h in header)
    head_h = head_h or (nlines * head_size * 1.25 + 6)
    total = sum(cols)
    align = align or ["middle"] * len(cols)
    svg.rect(x, y, total, head_h, fill=head_fill)
    cx = x
    for w, h in zip(cols, header):
        parts = h.split("\n")
        lead = head_size * 1.22
        base = y + head_h / 2 - (len(parts) - 1) * lead / 2 + head_size * 0.36
        for i, p in enumerate(parts):
            svg.text(cx + w / 2, base + i * lead, p, head_size, anchor="middle", bold=True, maxw=w - 2 * pad)
        cx += w
    ry = y + head_h
    for r, row in enumerate(rows):
        fill = None
        if row_fills and row_fills[r]:
            fill = row_fills[r]
        elif bands and r % 2 == 1:
            fill = BAND
        if fill:
            svg.rect(x, ry, total, row_h, fill=fill)
        cx = x
        for c, (w, v) in enumerate(zip(cols, row)):
            a = align[c]
            tx = cx + w / 2 if a == "middle" else (cx + pad + 1 if a == "start" else cx + w - pad - 1)
            svg.text(tx, ry + row_h / 2 + size * 0.36, v, size, anchor=a,
                     bold=bold_first and c == 0, maxw=w - 2 * pad)
            cx += w
        ry += row_h
    # grid lines drawn last so bands do not cover them
    svg.rect(x, y, total, ry - y, stroke=GRID, sw=1)
    svg.line(x, y + head_h, x + total, y + head_h, stroke=GRID)
    yy = y + head_h
    for _ in rows[:-1]:
        yy += row_h
        svg.line(x, yy, x + total, yy, stroke=GRID, sw=0.5)
    cx = x
    for w in cols[:-1]:
        cx += w
        svg.line(cx, y, cx, ry, stroke=GRID, sw=0.5)
    return ry

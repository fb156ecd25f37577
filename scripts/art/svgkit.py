"""Small helpers for writing compact, deterministic SVG in the subset the game draws.

Numbers are written with at most one decimal. Shapes are strings; a Picture collects them
with the gradients they use and writes one file with a 0 0 W H viewBox.
"""

import math


def num(v):
    """A number in its shortest form with at most one decimal."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return f"{r:.1f}".replace("-0.", "-.") if abs(r) < 1 else f"{r:.1f}"


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


# ---- Colours -----------------------------------------------------------------------------------

def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """a -> b by t (hex strings)."""
    ca, cb = rgb(a), rgb(b)
    return hexc([x + (y - x) * t for x, y in zip(ca, cb)])


def shade(c, f):
    """Darker (f < 1) or lighter towards white (f > 1)."""
    if f <= 1:
        return hexc([v * f for v in rgb(c)])
    return mix(c, "#ffffff", f - 1)


def multiply(c, tint):
    return hexc([x * y / 255 for x, y in zip(rgb(c), rgb(tint))])


# ---- Shapes ------------------------------------------------------------------------------------

def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, (int, float)):
            v = num(v)
        out.append(f' {k}="{v}"')
    return "".join(out)


def rect(x, y, w, h, fill, rx=None, **kw):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"' + \
        (f' rx="{num(rx)}"' if rx else "") + _attrs({"fill": fill, **kw}) + "/>"


def circle(cx, cy, r, fill, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"' + _attrs({"fill": fill, **kw}) + "/>"


def ellipse(cx, cy, rx, ry, fill, **kw):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            + _attrs({"fill": fill, **kw}) + "/>")


def polygon(points, fill, **kw):
    return f'<polygon points="{pts(points)}"' + _attrs({"fill": fill, **kw}) + "/>"


def path(d, fill="none", **kw):
    if not d:
        return ""
    return f'<path d="{d}"' + _attrs({"fill": fill, **kw}) + "/>"


def line(x1, y1, x2, y2, stroke, width, **kw):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"'
            + _attrs({"stroke": stroke, "stroke-width": width, "stroke-linecap": "round", **kw})
            + "/>")


def stroke_path(d, stroke, width, **kw):
    return path(d, "none", stroke=stroke, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **kw)


def group(children, transform=None, opacity=None, **kw):
    body = "".join(c for c in children if c)
    if not body:
        return ""
    return "<g" + _attrs({"transform": transform, "opacity": opacity, **kw}) + ">" + body + "</g>"


def translate(dx, dy):
    return f"translate({num(dx)},{num(dy)})"


# ---- Paths -------------------------------------------------------------------------------------

def poly_d(points, closed=True):
    if len(points) < 2:
        return ""
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + ("Z" if closed else "")


def smooth_d(points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, closed)
    k = tension / 6.0

    def p(i):
        if closed:
            return points[i % n]
        return points[max(0, min(n - 1, i))]

    d = f"M{num(points[0][0])},{num(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    return d + ("Z" if closed else "")


def arc_points(cx, cy, rx, ry, a0, a1, steps):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon `subject` inside convex polygon `clip`
    (clockwise or counter-clockwise)."""
    def area(poly):
        return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0]
                   * poly[i][1] for i in range(len(poly)))
    sign = 1 if area(clip) > 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(cross(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(cross(s, e, a, b))
            s = e
    return out


# ---- Pictures ----------------------------------------------------------------------------------

class Picture:
    """One SVG file: a size, gradients, and shapes drawn in order."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = {}
        self.filters = []   # colours multiplied into gradient stops (see recolour)

    def add(self, *shapes):
        self.body.extend(s for s in shapes if s)
        return self

    def _gradient(self, kind, stops, attrs):
        for f in self.filters:
            stops = [(s[0], multiply(s[1], f)) + tuple(s[2:]) for s in stops]
        key = (kind, tuple(stops), tuple(sorted(attrs.items())))
        if key in self._ids:
            return f"url(#{self._ids[key]})"
        gid = "g%d" % len(self._ids)
        self._ids[key] = gid
        stop_xml = "".join(
            f'<stop offset="{num(o)}" stop-color="{c}"'
            + (f' stop-opacity="{num(a)}"' if a is not None and a != 1 else "") + "/>"
            for o, c, a in ((s + (None,))[:3] for s in stops))
        self.defs.append(f'<{kind} id="{gid}"' + _attrs(attrs) + f">{stop_xml}</{kind}>")
        return f"url(#{gid})"

    def linear(self, stops, x1, y1, x2, y2):
        """A gradient in user space; stops are (offset, colour[, opacity])."""
        return self._gradient("linearGradient", stops, {
            "gradientUnits": "userSpaceOnUse", "x1": x1, "y1": y1, "x2": x2, "y2": y2})

    def radial(self, stops, cx, cy, r):
        return self._gradient("radialGradient", stops, {
            "gradientUnits": "userSpaceOnUse", "cx": cx, "cy": cy, "r": r})

    def embed(self, other):
        """The shapes of another picture, to draw in this one: its gradients come along under
        ids of their own here, so they never clash with this picture's."""
        prefix = "e%d" % len(self.defs)

        def rename(text):
            return _re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + prefix + m.group(2), text)
        self.defs.extend(rename(d) for d in other.defs)
        return [rename(b) for b in other.body]

    def svg(self):
        w, h = num(self.width), num(self.height)
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">{defs}' + "".join(self.body) + "</svg>\n")


# ---- Bounds ------------------------------------------------------------------------------------

import re as _re

_NUM = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"


def _path_points(d):
    """Every end and control point of a path (absolute), conservatively for arcs."""
    toks = _re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + _NUM, d)
    pts, i, cmd = [], 0, None
    x = y = sx = sy = 0.0
    counts = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
    while i < len(toks):
        t = toks[i]
        if _re.match(r"[A-Za-z]", t):
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = counts[cmd.upper()]
        if any(_re.match(r"[A-Za-z]", v) for v in toks[i:i + n]):
            break
        args = [float(v) for v in toks[i:i + n]]
        i += n
        if len(args) < n:
            break
        rel = cmd.islower()
        up = cmd.upper()
        if up in "ML T".replace(" ", ""):
            nx, ny = (x + args[0], y + args[1]) if rel else (args[0], args[1])
            pts.append((nx, ny))
            x, y = nx, ny
            if up == "M":
                sx, sy = x, y
                cmd = "l" if rel else "L"
        elif up == "H":
            x = x + args[0] if rel else args[0]
            pts.append((x, y))
        elif up == "V":
            y = y + args[0] if rel else args[0]
            pts.append((x, y))
        elif up in "CSQ":
            for k in range(0, n, 2):
                px, py = (x + args[k], y + args[k + 1]) if rel else (args[k], args[k + 1])
                pts.append((px, py))
            x, y = pts[-1]
        elif up == "A":
            rx, ry = abs(args[0]), abs(args[1])
            nx, ny = (x + args[5], y + args[6]) if rel else (args[5], args[6])
            for px, py in ((x, y), (nx, ny)):
                pts += [(px - 2 * rx, py - 2 * ry), (px + 2 * rx, py + 2 * ry)]
            x, y = nx, ny
    return pts


def bounds(shapes):
    """(x0, y0, x1, y1) of the shapes, strokes included; None for nothing."""
    xs, ys = [], []
    for s in shapes:
        for el in _re.finditer(r"<(\w+)([^>]*)/?>", s):
            tag, attrs = el.group(1), dict(_re.findall(r'([\w-]+)="([^"]*)"', el.group(2)))
            sw = float(attrs.get("stroke-width", 0)) if attrs.get("stroke", "none") != "none" else 0
            pad = sw / 2 + 1
            f = lambda k, dflt=0.0: float(attrs.get(k, dflt))
            if tag == "path":
                p = _path_points(attrs.get("d", ""))
            elif tag == "circle":
                r = f("r")
                p = [(f("cx") - r, f("cy") - r), (f("cx") + r, f("cy") + r)]
            elif tag == "ellipse":
                p = [(f("cx") - f("rx"), f("cy") - f("ry")), (f("cx") + f("rx"), f("cy") + f("ry"))]
            elif tag == "rect":
                p = [(f("x"), f("y")), (f("x") + f("width"), f("y") + f("height"))]
            elif tag == "line":
                p = [(f("x1"), f("y1")), (f("x2"), f("y2"))]
            elif tag in ("polygon", "polyline"):
                vals = [float(v) for v in _re.findall(_NUM, attrs.get("points", ""))]
                p = list(zip(vals[0::2], vals[1::2]))
            else:
                continue
            for px, py in p:
                xs += [px - pad, px + pad]
                ys += [py - pad, py + pad]
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def recolour(shapes, colour):
    """The shapes with every colour multiplied by `colour`: what the game's tint would show,
    baked in (for pieces the game does not tint). Gradients drawn later are recoloured too."""
    def fix(text):
        return _re.sub(r'(fill|stroke|stop-color)="(#[0-9a-fA-F]{6})"',
                       lambda m: f'{m.group(1)}="{multiply(m.group(2), colour)}"', text)

    out = []
    for s in shapes:
        if callable(s):
            out.append(_recolour_later(s, colour))
        elif s:
            out.append(fix(s))
    return out


def _recolour_later(shape, colour):
    def draw(pic):
        pic.filters.append(colour)   # gradients made meanwhile get the colour too
        try:
            text = shape(pic)
        finally:
            pic.filters.pop()
        return _re.sub(r'(fill|stroke)="(#[0-9a-fA-F]{6})"',
                       lambda m: f'{m.group(1)}="{multiply(m.group(2), colour)}"', text)
    return draw

"""Scenery pieces shared by the backgrounds and the title cards: buildings, windows, trees,
lamps, boats, water, clouds, shelves of books, strings of lights."""

import math
import random

from svgkit import (circle, ellipse, group, line, mix, num, path, polygon, rect, shade,
                    smooth_d, stroke_path, poly_d)


def sky(pic, w, h, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    return rect(0, 0, w, h, pic.linear(stops, 0, 0, 0, h))


def cloud(x, y, s, color="#ffffff", opacity=0.9):
    parts = [ellipse(x, y, 120 * s, 42 * s, color), ellipse(x - 60 * s, y - 20 * s, 60 * s, 45 * s, color),
             ellipse(x + 40 * s, y - 35 * s, 70 * s, 55 * s, color)]
    return group(parts, opacity=opacity)


def window(x, y, w, h, frame, glass, lit=None, shutters=None, sill=True, arch=False):
    out = []
    if shutters:
        out += [rect(x - w * 0.38, y, w * 0.34, h, shutters, rx=4),
                rect(x + w * 1.04, y, w * 0.34, h, shutters, rx=4)]
    if arch:
        d = (f"M{num(x)},{num(y + h)} L{num(x)},{num(y + w / 2)} "
             f"A{num(w / 2)},{num(w / 2)} 0 0 1 {num(x + w)},{num(y + w / 2)} L{num(x + w)},{num(y + h)}Z")
        out.append(path(d, frame))
        inset = 8
        wi = w - 2 * inset
        d2 = (f"M{num(x + inset)},{num(y + h - inset)} L{num(x + inset)},{num(y + w / 2)} "
              f"A{num(wi / 2)},{num(wi / 2)} 0 0 1 {num(x + w - inset)},{num(y + w / 2)} "
              f"L{num(x + w - inset)},{num(y + h - inset)}Z")
        out.append(path(d2, lit or glass))
    else:
        out.append(rect(x, y, w, h, frame, rx=3))
        out.append(rect(x + 7, y + 7, w - 14, h - 14, lit or glass))
    out.append(rect(x + w / 2 - 3, y + 7, 6, h - 14, frame))
    out.append(rect(x + 7, y + h * 0.48, w - 14, 6, frame))
    if not lit:
        out.append(polygon([(x + 10, y + h - 12), (x + w * 0.45, y + 10), (x + w * 0.6, y + 10),
                            (x + w * 0.2, y + h - 12)], "#ffffff", opacity=0.18))
    if sill:
        out.append(rect(x - 8, y + h - 2, w + 16, 12, shade(frame, 0.85), rx=3))
    return "".join(out)


def house(x, base, w, h, wall, roof, frame="#f7f1e6", glass="#9cc7d6", lit=None,
          rows=2, cols=2, roof_h=90, shutters=None, door=None, seed=0, chimney=True):
    """A town house standing on `base` (its ground line), facing us."""
    r = random.Random(seed)
    top = base - h
    out = [rect(x, top, w, h, wall)]
    out.append(rect(x, top, w, 18, shade(wall, 0.9)))
    # Roof: a pitched gable or a flat parapet.
    if roof_h > 0:
        out.append(polygon([(x - 18, top + 4), (x + w / 2, top - roof_h), (x + w + 18, top + 4)], roof))
        out.append(polygon([(x - 18, top + 4), (x + w / 2, top - roof_h), (x + w / 2, top - roof_h + 14),
                            (x - 4, top + 4)], shade(roof, 0.85)))
        if chimney:
            cx = x + w * (0.7 if r.random() > 0.5 else 0.22)
            out.append(rect(cx, top - roof_h * 0.75, 34, roof_h * 0.6, shade(wall, 0.8)))
    else:
        out.append(rect(x - 8, top - 26, w + 16, 30, roof, rx=4))
    ww = min(90, w / (cols + 1.2))
    wh = ww * 1.35
    gap_x = (w - cols * ww) / (cols + 1)
    usable = h - (200 if door else 60)
    gap_y = (usable - rows * wh) / (rows + 1)
    for j in range(rows):
        for i in range(cols):
            wx = x + gap_x + i * (ww + gap_x)
            wy = top + 30 + gap_y + j * (wh + gap_y)
            l = lit if (lit and r.random() < 0.7) else None
            out.append(window(wx, wy, ww, wh, frame, glass, lit=l, shutters=shutters))
    if door:
        dw, dh = min(110, w * 0.3), 180
        dx = x + (w - dw) / 2
        out.append(rect(dx - 10, base - dh - 10, dw + 20, dh + 10, shade(wall, 0.85), rx=8))
        out.append(rect(dx, base - dh, dw, dh, door, rx=6))
        out.append(circle(dx + dw - 20, base - dh / 2, 6, "#e8c46a"))
    return "".join(out)


def tree(x, base, h, leaf, trunk="#8a5a3c", round_=True):
    out = [rect(x - h * 0.04, base - h * 0.45, h * 0.08, h * 0.45, trunk, rx=6)]
    if round_:
        out += [circle(x, base - h * 0.62, h * 0.3, leaf),
                circle(x - h * 0.17, base - h * 0.5, h * 0.2, shade(leaf, 0.92)),
                circle(x + h * 0.18, base - h * 0.52, h * 0.21, shade(leaf, 0.95)),
                circle(x - h * 0.06, base - h * 0.76, h * 0.14, shade(leaf, 1.12))]
    else:
        out += [polygon([(x - h * 0.25, base - h * 0.35), (x, base - h), (x + h * 0.25, base - h * 0.35)], leaf)]
    return "".join(out)


def bush(x, base, w, color):
    return "".join([ellipse(x, base - w * 0.25, w * 0.5, w * 0.3, color),
                    ellipse(x - w * 0.25, base - w * 0.2, w * 0.3, w * 0.22, shade(color, 0.92)),
                    ellipse(x + w * 0.22, base - w * 0.35, w * 0.28, w * 0.22, shade(color, 1.1))])


def lamp_post(pic, x, base, h, metal="#3d4a5c", lit=False, glow="#ffd98a"):
    out = []
    if lit:
        out.append(circle(x, base - h, h * 0.35, pic.radial([(0, glow, 0.55), (1, glow, 0)], x, base - h, h * 0.35)))
    out += [rect(x - 7, base - h, 14, h, metal, rx=4), rect(x - 22, base - 24, 44, 24, metal, rx=6),
            stroke_path(f"M{num(x)},{num(base - h + 10)} q0,-40 40,-40", metal, 8),
            polygon([(x + 22, base - h - 30), (x + 58, base - h - 30), (x + 52, base - h + 8), (x + 28, base - h + 8)],
                    glow if lit else "#dfe8ec"),
            rect(x + 20, base - h - 36, 40, 10, metal, rx=3)]
    return "".join(out)


def water(pic, y0, w, h, top, bottom, seed=0, sparkle="#ffffff", sparkle_opacity=0.35):
    r = random.Random(seed)
    out = [rect(0, y0, w, h, pic.linear([(0, top), (1, bottom)], 0, y0, 0, y0 + h))]
    for i in range(26):
        yy = y0 + 20 + (h - 40) * (i / 26) ** 1.3
        xx = r.uniform(0, w)
        ln = r.uniform(40, 140) * (0.5 + (yy - y0) / h)
        out.append(line(xx, yy, xx + ln, yy, sparkle, 5, opacity=sparkle_opacity))
    return "".join(out)


def boat(x, y, s, hull="#d65f4f", sail="#fbf4e4", trim="#ffffff"):
    out = [path(f"M{num(x - 90 * s)},{num(y)} L{num(x + 90 * s)},{num(y)} L{num(x + 65 * s)},{num(y + 38 * s)} "
                f"L{num(x - 70 * s)},{num(y + 38 * s)}Z", hull),
           rect(x - 90 * s, y, 180 * s, 8 * s, trim),
           rect(x - 3 * s, y - 150 * s, 6 * s, 150 * s, "#6b4b36")]
    if sail:
        out.append(polygon([(x + 5 * s, y - 145 * s), (x + 80 * s, y - 14 * s), (x + 5 * s, y - 14 * s)], sail))
        out.append(polygon([(x - 5 * s, y - 120 * s), (x - 60 * s, y - 14 * s), (x - 5 * s, y - 14 * s)],
                           shade(sail, 0.93)))
    return "".join(out)


def gull(x, y, s, color="#ffffff"):
    return stroke_path(f"M{num(x - 24 * s)},{num(y)} q12,-14 24,0 q12,-14 24,0", color, 4 * s)


def books(x, base, w, h, seed, palette, lean=True):
    """A row of book spines filling the width `w` on a shelf at `base`."""
    r = random.Random(seed)
    out, cx = [], x
    while cx < x + w - 14:
        bw = r.uniform(16, 30)
        bh = h * r.uniform(0.62, 0.95)
        if cx + bw > x + w:
            break
        c = r.choice(palette)
        if lean and r.random() < 0.07 and cx + bw + 30 < x + w:
            out.append(polygon([(cx, base), (cx + bw, base), (cx + bw + bh * 0.35, base - bh * 0.94),
                                (cx + bh * 0.35, base - bh * 0.94)], c))
            cx += bw + bh * 0.35 + 4
            continue
        out.append(rect(cx, base - bh, bw, bh, c, rx=2))
        out.append(rect(cx + 3, base - bh * 0.8, bw - 6, 4, shade(c, 1.3)))
        out.append(rect(cx + 3, base - bh * 0.3, bw - 6, 4, shade(c, 0.8)))
        cx += bw + r.uniform(0, 3)
    return "".join(out)


def bookshelf(x, top, w, h, wood, palette, seed, shelves=5):
    out = [rect(x, top, w, h, wood, rx=6), rect(x + 16, top + 16, w - 32, h - 32, shade(wood, 0.62))]
    step = (h - 32) / shelves
    for i in range(shelves):
        base = top + 16 + step * (i + 1)
        out.append(books(x + 24, base - 10, w - 48, step - 30, seed + i, palette))
        out.append(rect(x + 10, base - 10, w - 20, 18, shade(wood, 1.08)))
    return "".join(out)


def string_lights(x1, y1, x2, y2, sag, n, colors, cord="#3c3244", glow_opacity=0.35, r=11):
    out = [stroke_path(f"M{num(x1)},{num(y1)} Q{num((x1 + x2) / 2)},{num((y1 + y2) / 2 + 2 * sag)} {num(x2)},{num(y2)}",
                       cord, 3)]
    for i in range(1, n):
        t = i / n
        bx = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * (x1 + x2) / 2 + t * t * x2
        by = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * ((y1 + y2) / 2 + 2 * sag) + t * t * y2
        c = colors[i % len(colors)]
        out.append(circle(bx, by + 12, r * 2.3, c, opacity=glow_opacity * 0.5))
        out.append(circle(bx, by + 12, r, c))
    return "".join(out)


def lantern(x, y, s, color, glow=True):
    out = []
    if glow:
        out.append(circle(x, y, 70 * s, color, opacity=0.18))
    out += [line(x, y - 70 * s, x, y - 48 * s, "#4a3a3a", 3 * s),
            rect(x - 18 * s, y - 50 * s, 36 * s, 10 * s, "#4a3a3a", rx=3 * s),
            ellipse(x, y, 34 * s, 42 * s, color),
            ellipse(x - 10 * s, y - 8 * s, 10 * s, 20 * s, "#ffffff", opacity=0.35),
            rect(x - 18 * s, y + 38 * s, 36 * s, 10 * s, "#4a3a3a", rx=3 * s)]
    return "".join(out)


def stars(w, h, n, seed, color="#fff8e0"):
    r = random.Random(seed)
    out = []
    for _ in range(n):
        x, y, s = r.uniform(0, w), r.uniform(0, h), r.uniform(2, 5)
        out.append(circle(x, y, s, color, opacity=round(r.uniform(0.5, 1), 1)))
    return "".join(out)


def plant(x, base, s, pot="#c8734f", leaf="#5f9e6e"):
    out = []
    for i, a in enumerate((-60, -30, 0, 30, 60, -45, 45)):
        rad = math.radians(a - 90)
        ln = (110 if i < 5 else 80) * s
        ex, ey = x + math.cos(rad) * ln, base - 70 * s + math.sin(rad) * ln
        mx, my = (x + ex) / 2 + math.cos(rad + 1.2) * 20 * s, (base - 70 * s + ey) / 2 + math.sin(rad + 1.2) * 20 * s
        out.append(path(f"M{num(x)},{num(base - 70 * s)} Q{num(mx)},{num(my)} {num(ex)},{num(ey)} "
                        f"Q{num((x + ex) / 2)},{num((base - 70 * s + ey) / 2)} {num(x)},{num(base - 70 * s)}Z",
                        shade(leaf, 0.9 + 0.05 * (i % 3))))
    out.append(polygon([(x - 50 * s, base - 80 * s), (x + 50 * s, base - 80 * s), (x + 38 * s, base), (x - 38 * s, base)], pot))
    out.append(rect(x - 55 * s, base - 90 * s, 110 * s, 18 * s, shade(pot, 0.9), rx=4 * s))
    return "".join(out)


def floor_planks(pic, y0, w, h, wood, n=9):
    out = [rect(0, y0, w, h, wood)]
    for i in range(1, n):
        t = i / n
        y = y0 + h * t ** 1.6
        out.append(rect(0, y, w, 4, shade(wood, 0.88)))
    for i in range(-8, 9):
        out.append(line(w / 2 + i * 40, y0, w / 2 + i * 220, y0 + h, shade(wood, 0.9), 3))
    out.append(rect(0, y0, w, 16, shade(wood, 0.75)))
    return "".join(out)


def rug(cx, cy, rx, ry, c1, c2):
    return "".join([ellipse(cx, cy, rx, ry, c1), ellipse(cx, cy, rx * 0.8, ry * 0.72, c2),
                    ellipse(cx, cy, rx * 0.6, ry * 0.5, c1, opacity=0.6)])


def bunting(x1, y1, x2, y2, sag, n, colors):
    out = [stroke_path(f"M{num(x1)},{num(y1)} Q{num((x1 + x2) / 2)},{num((y1 + y2) / 2 + 2 * sag)} {num(x2)},{num(y2)}",
                       "#6a5a50", 3)]
    for i in range(n):
        t0, t1 = (i + 0.1) / n, (i + 0.9) / n

        def at(t):
            return ((1 - t) ** 2 * x1 + 2 * (1 - t) * t * (x1 + x2) / 2 + t * t * x2,
                    (1 - t) ** 2 * y1 + 2 * (1 - t) * t * ((y1 + y2) / 2 + 2 * sag) + t * t * y2)
        a, b = at(t0), at(t1)
        mid = at((t0 + t1) / 2)
        out.append(polygon([a, b, (mid[0], mid[1] + 56)], colors[i % len(colors)]))
    return "".join(out)

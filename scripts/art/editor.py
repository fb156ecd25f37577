"""The character editor's pictures: list items (hair style portraits, garment and outfit
thumbnails, jewellery, swatches, make-up hints), the lock and the coin, and the tabs. They sit
in the sheet "editor", where the editor looks them up ("Editor_<name>")."""

import math

import body
import clothes as cl
import hair
import heroine as me
from dollkit import BASE, LINE, SHADE, SOFT
from svgkit import Picture, bounds, circle, ellipse, group, line, num, path, polygon, recolour, rect, stroke_path

ROSE, ROSE_D, CREAM, GOLD, PLUM = "#c8567a", "#9a3a5c", "#fff8f0", "#e9b44c", "#5b2a4c"
ITEM = 160


def fit(shapes, size=ITEM, pad=10, box=None):
    """The shapes scaled and centred into a size x size picture."""
    p = Picture(size, size)
    probe = Picture(1, 1)
    flat = [s(probe) if callable(s) else s for s in shapes]
    x0, y0, x1, y1 = box or bounds(flat)
    k = (size - 2 * pad) / max(x1 - x0, y1 - y0)
    tx = size / 2 - k * (x0 + x1) / 2
    ty = size / 2 - k * (y0 + y1) / 2
    drawn = [s(p) if callable(s) else s for s in shapes]
    p.add(group(drawn, transform=f"translate({num(tx)},{num(ty)}) scale({k:.4f})"))
    return p


def hair_portrait(style):
    back, front, side = style
    skin = "#f1c9aa"
    shapes = recolour(hair.BACKS[back](), "#8a5a36") + recolour(body.head(me.A, me.T), skin)
    shapes += recolour(hair.FRONTS[front](), "#8a5a36")
    if side:
        shapes += recolour(hair.SIDES[side](), "#8a5a36")
    return fit(shapes, box=(-260, 290, 260, 1000))


STYLES = [("HairBack01", "HairFront1", None), ("HairBack02", "HairFront2", "HairSide2"), ("HairBack03", "HairFront3", None),
          ("HairBack04", "HairFront1", None), ("HairBack05", "HairFront5", "HairSide1"), ("HairBack06", "HairFront6", None),
          ("HairBack07", "HairFront4", None), ("HairBack08", "HairFront7", "HairSide3"), ("HairBack09", "HairFront8", None),
          ("HairBack10", "HairFront2", "HairSide4"), ("HairBack11", "HairFront9", None), ("HairBack12", "HairFront10", None)]


def swatch():
    p = Picture(ITEM, ITEM)
    p.add(circle(80, 84, 66, SHADE), circle(80, 80, 66, BASE, stroke=LINE, stroke_width=4),
          ellipse(62, 58, 22, 12, "#ffffff", opacity=0.6))
    return p


def make_up(kind):
    p = Picture(ITEM, ITEM)
    if kind == "Face":
        p.add(ellipse(80, 84, 56, 66, "#f6dcc8", stroke="#c9a48c", stroke_width=3))
    elif kind == "Brow":
        p.add(path("M34,70 Q80,40 126,66 Q80,56 34,80Z", BASE, stroke=LINE, stroke_width=3))
    elif kind == "Eye":
        p.add(path("M30,86 Q80,40 130,86 Q80,114 30,86Z", "#ffffff", stroke="#3b2a2c", stroke_width=6),
              circle(80, 86, 20, "#6a4a3a"), circle(86, 80, 6, "#ffffff"),
              path("M30,80 Q80,30 130,80 Q80,50 30,80Z", BASE, opacity=0.8))
    else:  # Mouth
        p.add(path("M30,80 Q55,58 80,70 Q105,58 130,80 Q80,130 30,80Z", BASE, stroke=LINE, stroke_width=3),
              path("M34,80 Q80,92 126,80", "none", stroke=DARKEN, stroke_width=3))
    return p


DARKEN = "#8a6a6a"


def none_item():
    p = Picture(ITEM, ITEM)
    p.add(circle(80, 80, 56, "none", stroke="#c4b0b8", stroke_width=10), line(42, 118, 118, 42, "#c4b0b8", 10))
    return p


def garment(shapes):
    return fit(recolour(shapes, "#e7a3b6"))


def lock():
    p = Picture(54, 54)
    p.add(circle(27, 27, 26, PLUM), path("M18,26 L18,20 C18,10 36,10 36,20 L36,26", "none", stroke="#ffffff", stroke_width=4,
                                          stroke_linecap="round"), rect(14, 24, 26, 20, "#ffffff", rx=4), circle(27, 33, 3, PLUM))
    return p


def coin():
    p = Picture(80, 80)
    p.add(circle(40, 42, 34, "#c48a2a"), circle(40, 38, 34, GOLD), circle(40, 38, 24, "#f6d27a"),
          path("M40,24 l4,10 l10,0 l-8,7 l3,10 l-9,-6 l-9,6 l3,-10 l-8,-7 l10,0Z", "#c48a2a"))
    return p


def tab(w, h, selected, icon=None):
    p = Picture(w, h)
    fill = ROSE if selected else "#f3dbe3"
    p.add(rect(4, 8, w - 8, h - 10, "#d9c2cc", rx=24), rect(4, 4, w - 8, h - 12, fill, rx=24,
                                                            stroke=ROSE_D if selected else "#e2b8c8", stroke_width=3))
    p.add(rect(16, 10, w - 32, (h - 12) * 0.25, "#ffffff", rx=10, opacity=0.3))
    return p


def pictures():
    """(sprite name, file stem, picture) of the editor."""
    out = [("Editor_Picture", "editor_picture", none_item()), ("Editor_None", "editor_none", none_item()),
           ("Editor_Swatch", "editor_swatch", swatch()), ("Editor_Lock", "editor_lock", lock()),
           ("Editor_Coin", "editor_coin", coin())]
    for kind in ("Face", "Brow", "Eye", "Mouth"):
        out.append((f"Editor_{kind}", f"editor_{kind.lower()}", make_up(kind)))
    for i, style in enumerate(STYLES):
        out.append((f"Editor_Hair{i}", f"editor_hair{i}", hair_portrait(style)))
    A, T = me.A, me.T
    for name, shapes in (("Dress", cl.dress_sun(A, T)), ("Jacket", cl.jacket_1(A, T) + cl.jacket_sleeve(A, T, -1) + cl.jacket_sleeve(A, T, 1)),
                         ("Top", cl.top_tee(A, T)), ("Bottom", cl.bottom_jeans(A, T)), ("Scarf", cl.scarf_long(A, T))):
        out.append((f"Editor_{name}", f"editor_{name.lower()}", garment(shapes)))
    for name in me.OUTFITS:
        top, bottom = me.outfit_pieces(name)
        out.append((f"Editor_{name}", f"editor_outfit_{name.lower()}", fit(bottom + top)))
    for i, name in ((1, "PearlStuds"), (2, "GoldHoops"), (3, "AnchorDrops")):
        shapes = me.earring(i, 1)
        b = bounds(shapes)
        m = max(b[2] - b[0], b[3] - b[1]) * 0.9
        out.append((f"Editor_{name}", f"editor_{name.lower()}", fit(shapes, box=((b[0] + b[2]) / 2 - m, (b[1] + b[3]) / 2 - m,
                                                                              (b[0] + b[2]) / 2 + m, (b[1] + b[3]) / 2 + m))))
    for i in (1, 2):
        out.append((f"Editor_Glasses {i}", f"editor_glasses{i}", fit(me.glasses(i))))
        out.append((f"Editor_Necklace {i}", f"editor_necklace{i}", fit(me.necklace(i))))
    for name, w, h in (("Category", 150, 84), ("Tab", 180, 120), ("TabHair", 180, 120), ("TabJewels", 180, 120)):
        out.append((f"Editor_{name}", f"editor_{name.lower()}", tab(w, h, False)))
        out.append((f"Editor_{name}Selected", f"editor_{name.lower()}_selected", tab(w, h, True)))
    return out

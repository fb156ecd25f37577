"""The interface pictures: bubbles, name plate, buttons, panels, the transition cover, icons,
chapter covers and previews, blog pictures, the narrator's clock and paper, and the story's
props. Each picture is drawn at the size (and so the aspect) the screens show it at. Pictures
with a direction (a bubble's tail, a ribbon's end, the back arrow) also come mirrored as
"<name>_RTL" for right-to-left languages."""

import math

import backgrounds as bgs
from props import (boat, bookshelf, books, cloud, gull, house, lantern, plant, sky, stars, string_lights, tree,
                   water)
from svgkit import (Picture, circle, ellipse, group, line, mix, num, path, polygon, rect, shade,
                    smooth_d, stroke_path, translate)
from titles import heart, loading, logo, menu_background

ROSE, ROSE_D, PLUM, CREAM, GOLD, TEAL, INK = "#c8567a", "#9a3a5c", "#5b2a4c", "#fff8f0", "#e9b44c", "#3f9a94", "#3b2435"


def mirrored(p):
    """The same picture flipped left to right."""
    q = Picture(p.width, p.height)
    q.defs = list(p.defs)
    q._ids = dict(p._ids)
    q.add(group(p.body, transform=f"translate({num(p.width)},0) scale(-1,1)"))
    return q


def pill(p, w, h, top, bottom, border, r=None, inset=4):
    r = r or h / 2 - inset
    return [rect(inset, inset + 4, w - 2 * inset, h - 2 * inset - 4, shade(bottom, 0.8), rx=r),
            rect(inset, inset, w - 2 * inset, h - 2 * inset - 4, p.linear([(0, top), (1, bottom)], 0, inset, 0, h - inset), rx=r,
                 stroke=border, stroke_width=3),
            rect(inset + r * 0.5, inset + 6, w - 2 * inset - r, (h - 2 * inset) * 0.28, "#ffffff", rx=(h - 2 * inset) * 0.14, opacity=0.3)]


# ---- Bubbles and the name plate ---------------------------------------------------------------

def bubble_speech():
    w, h = 1000, 380
    p = Picture(w, h)
    p.add(rect(14, 40, w - 28, h - 50, "#e9d6df", rx=56))
    p.add(path(f"M380,44 L420,2 L470,44Z", "#ffffff", stroke="#e2b8c8", stroke_width=5, stroke_linejoin="round"))
    p.add(rect(10, 34, w - 20, h - 52, "#ffffff", rx=56, stroke="#e2b8c8", stroke_width=5))
    p.add(path("M384,38 L470,38 L466,50 L388,50Z", "#ffffff"))
    p.add(rect(30, h - 60, w - 60, 16, "#f8eef2", rx=8))
    return p


def bubble_thought():
    w, h = 1000, 380
    p = Picture(w, h)
    fill, edge = "#f3f5ff", "#b4bde0"
    puffs = []
    for i in range(12):
        x = 70 + i * 78
        puffs.append((x, 70 + (i % 2) * 10, 60))
        puffs.append((x + 20, h - 70 - (i % 2) * 10, 60))
    for x, y in ((30, 150), (30, 240), (w - 30, 150), (w - 30, 240)):
        puffs.append((x + (40 if x < 500 else -40), y, 62))
    for x, y, r in puffs:
        p.add(circle(x, y, r + 4, edge))
    p.add(rect(40, 40, w - 80, h - 80, fill, rx=60))
    for x, y, r in puffs:
        p.add(circle(x, y, r, fill))
    p.add(circle(330, 18, 14, fill, stroke=edge, stroke_width=4), circle(370, 8, 7, fill, stroke=edge, stroke_width=3))
    return p


def bubble_narrator():
    w, h = 1000, 380
    p = Picture(w, h)
    p.add(rect(12, 16, w - 24, h - 24, "#e6d3b0", rx=18))
    p.add(rect(8, 8, w - 16, h - 24, p.linear([(0, "#fdf6e6"), (1, "#f6e7c8")], 0, 8, 0, h), rx=18,
               stroke="#c9a46a", stroke_width=4))
    p.add(rect(26, 26, w - 52, h - 60, "none", rx=10, stroke="#d9bc88", stroke_width=2))
    for x, y in ((26, 26), (w - 26, 26), (26, h - 34), (w - 26, h - 34)):
        p.add(polygon([(x, y - 12), (x + 12, y), (x, y + 12), (x - 12, y)], "#c9a46a"))
    return p


def name_plate():
    w, h = 420, 90
    p = Picture(w, h)
    p.add(polygon([(0, 18), (40, 18), (40, 82), (0, 82), (16, 50)], ROSE_D))
    p.add(rect(20, 6, w - 30, h - 16, p.linear([(0, "#d86a8c"), (1, ROSE)], 0, 6, 0, h), rx=20, stroke=ROSE_D, stroke_width=3))
    p.add(rect(34, 14, w - 70, 12, "#ffffff", rx=6, opacity=0.3))
    p.add(heart(w - 44, 44, 0.32, "#ffffff", opacity=0.8))
    return p


def arrow():
    p = Picture(50, 50)
    p.add(circle(25, 25, 23, ROSE), path("M14,19 L25,32 L36,19", "none", stroke="#ffffff", stroke_width=6,
                                         stroke_linecap="round", stroke_linejoin="round"))
    return p


# ---- Buttons and panels -------------------------------------------------------------------------

def button(w, h, kind="primary"):
    p = Picture(w, h)
    if kind == "primary":
        p.add(*pill(p, w, h, "#dc7496", ROSE, ROSE_D))
    elif kind == "secondary":
        p.add(*pill(p, w, h, "#fffaf6", "#f6e6ec", ROSE))
    elif kind == "answer":
        p.add(*pill(p, w, h, "#fffaf6", "#fbeff3", ROSE, r=h / 2 - 8))
        p.add(heart(64, h / 2, 0.42, ROSE))
    elif kind == "quest":
        p.add(*pill(p, w, h, "#eaf7f5", "#cfeeea", TEAL, r=h / 2 - 8))
        star = []
        for k in range(10):
            rr = 24 if k % 2 == 0 else 10
            a = math.radians(-90 + k * 36)
            star.append((64 + rr * math.cos(a), h / 2 + rr * math.sin(a)))
        p.add(polygon(star, GOLD, stroke="#c48a2a", stroke_width=2.5, stroke_linejoin="round"))
    return p


def panel(w, h):
    p = Picture(w, h)
    p.add(rect(10, 18, w - 20, h - 20, "#d9c2cc", rx=44))
    p.add(rect(6, 6, w - 12, h - 20, CREAM, rx=44, stroke="#e2b8c8", stroke_width=5))
    p.add(path(f"M6,50 Q6,6 50,6 L{w - 50},6 Q{w - 6},6 {w - 6},50 L{w - 6},130 L6,130Z", p.linear([(0, "#dc7496"), (1, ROSE)], 0, 6, 0, 130)))
    p.add(heart(w / 2, 150, 0.5, ROSE, stroke=CREAM, stroke_width=4))
    return p


def cover():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, p.linear([(0, "#4a2240"), (1, "#2a1228")], 0, 0, 0, h)))
    for i in range(8):
        for j in range(14):
            if (i + j) % 2:
                continue
            p.add(heart(70 + i * 135, 70 + j * 140, 0.4, "#ffffff", opacity=0.05))
    p.add(circle(540, 960, 330, p.radial([(0, "#c8567a", 0.35), (1, "#c8567a", 0)], 540, 960, 330)))
    p.add(group(p.embed(logo()), transform=translate(90, 780), opacity=0.9))
    return p


def input_field():
    p = Picture(800, 110)
    p.add(rect(4, 4, 792, 102, "#ffffff", rx=30, stroke=ROSE, stroke_width=4), rect(24, 80, 752, 4, "#f1d8e2", rx=2))
    return p


# ---- Icons (128 x 128) -------------------------------------------------------------------------

def icon(kind):
    p = Picture(128, 128)
    if kind != "coins":
        p.add(circle(64, 66, 58, shade(ROSE, 0.8)), circle(64, 62, 58, ROSE), circle(64, 62, 50, "#d86a8c"))
    white = "#ffffff"
    s = dict(stroke=white, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    if kind == "coins":
        p.add(ellipse(56, 84, 40, 16, "#c48a2a"), rect(16, 66, 80, 18, "#c48a2a"), ellipse(56, 66, 40, 16, GOLD),
              ellipse(74, 54, 40, 16, "#c48a2a"), rect(34, 36, 80, 18, "#c48a2a"), ellipse(74, 36, 40, 16, GOLD),
              ellipse(74, 36, 26, 9, "#f6d27a"), ellipse(56, 66, 26, 9, "#f6d27a"))
    elif kind == "lock":
        p.add(path("M44,58 L44,44 C44,20 84,20 84,44 L84,58", "none", **s), rect(34, 56, 60, 48, white, rx=10),
              circle(64, 76, 7, ROSE), rect(61, 78, 6, 14, ROSE))
    elif kind in ("sound", "sound_off"):
        p.add(path("M30,50 L48,50 L70,32 L70,92 L48,74 L30,74Z", white, stroke=white, stroke_width=4, stroke_linejoin="round"))
        if kind == "sound":
            p.add(path("M82,46 Q94,62 82,78", "none", **s), path("M92,36 Q112,62 92,88", "none", **{**s, "stroke_width": 7}))
        else:
            p.add(line(82, 46, 104, 78, white, 8), line(104, 46, 82, 78, white, 8))
    elif kind in ("vibration", "vibration_off"):
        p.add(rect(46, 28, 36, 68, white, rx=8), rect(52, 38, 24, 44, "#d86a8c", rx=3))
        if kind == "vibration":
            for side in (-1, 1):
                x = 64 + side * 32
                p.add(path(f"M{x},42 l{side * 8},8 l{-side * 8},8 l{side * 8},8 l{-side * 8},8", "none", **{**s, "stroke_width": 5}))
        else:
            p.add(line(30, 96, 98, 28, white, 8))
    elif kind == "language":
        p.add(circle(64, 62, 32, "none", **{**s, "stroke_width": 6}), ellipse(64, 62, 14, 32, "none", **{**s, "stroke_width": 5}),
              line(32, 62, 96, 62, white, 5), path("M38,46 Q64,54 90,46", "none", **{**s, "stroke_width": 4}),
              path("M38,78 Q64,70 90,78", "none", **{**s, "stroke_width": 4}))
    elif kind == "home":
        p.add(path("M28,64 L64,32 L100,64", "none", **s), path("M40,60 L40,94 L88,94 L88,60", white),
              rect(56, 70, 16, 24, "#d86a8c", rx=3))
    elif kind == "back":
        p.add(path("M76,34 L46,62 L76,90", "none", **{**s, "stroke_width": 11}))
    elif kind == "blog":
        p.add(rect(34, 30, 60, 68, white, rx=8), line(46, 48, 82, 48, "#d86a8c", 5), line(46, 62, 82, 62, "#d86a8c", 5),
              line(46, 76, 70, 76, "#d86a8c", 5), heart(86, 88, 0.34, GOLD, stroke=white, stroke_width=3))
    elif kind == "share":
        for x, y in ((40, 62), (86, 38), (86, 88)):
            p.add(circle(x, y, 12, white))
        p.add(line(40, 62, 86, 38, white, 6), line(40, 62, 86, 88, white, 6))
    elif kind == "heart":
        p.add(heart(64, 62, 0.9, white))
    elif kind == "book":  # an open book: back to the story
        p.add(path("M64,40 Q46,30 26,34 L26,90 Q46,86 64,96 Q82,86 102,90 L102,34 Q82,30 64,40Z", white,
                   stroke=white, stroke_width=4, stroke_linejoin="round"),
              line(64, 42, 64, 94, "#d86a8c", 4))
        for y in (50, 62, 74):
            p.add(line(36, y, 56, y + 3, "#d86a8c", 3), line(72, y + 3, 92, y, "#d86a8c", 3))
    elif kind == "dress":  # the wardrobe: the character editor
        p.add(path("M52,28 L56,44 L72,44 L76,28", "none", **{**s, "stroke_width": 5}),
              path("M54,44 L74,44 L72,58 L96,98 Q64,106 32,98 L56,58Z", white,
                   stroke=white, stroke_width=4, stroke_linejoin="round"),
              line(55, 58, 73, 58, "#d86a8c", 4))
    elif kind == "comment":
        p.add(path("M30,38 Q30,28 40,28 L88,28 Q98,28 98,38 L98,72 Q98,82 88,82 L56,82 L38,98 L42,82 L40,82 Q30,82 30,72Z",
                   white, stroke=white, stroke_width=3, stroke_linejoin="round"))
        for x in (48, 64, 80):
            p.add(circle(x, 55, 6, "#d86a8c"))
    return p


def glow():
    """One particle of light (the festival's lanterns): a warm dot fading to nothing."""
    p = Picture(64, 64)
    fill = p.radial([(0, "#fff6d8"), (0.35, "#ffd36a", 0.9), (1, "#ff9f6a", 0)], 32, 32, 32)
    p.add(circle(32, 32, 32, fill))
    return p


# Width over height, in tenths; the same list as screens::MakeButton's.
BUTTON_SHAPES = [10, 12, 14, 16, 19, 22, 26, 30, 35, 41, 48, 56, 65, 76, 88]

ICONS = ["coins", "lock", "sound", "sound_off", "vibration", "vibration_off", "language", "home", "back",
         "blog", "share", "heart", "comment", "book", "dress"]


# ---- Chapter covers and previews -----------------------------------------------------------------

def scene_art(p, w, h, chapter):
    """A small painting of the chapter, filling w x h."""
    if chapter == 1:
        p.add(sky(p, w, h * 0.6, "#bfe3f0", "#fde7cf"), cloud(w * 0.25, h * 0.2, w / 900))
        p.add(water(p, h * 0.55, w, h * 0.45, "#86c8dc", "#3e86a8", seed=2))
        p.add(house(w * 0.05, h * 0.58, w * 0.28, h * 0.3, "#f0a48c", "#c8654a", rows=1, cols=2, roof_h=h * 0.06, seed=1, chimney=False),
              house(w * 0.36, h * 0.58, w * 0.26, h * 0.26, "#f6d58e", "#b85b43", rows=1, cols=2, roof_h=h * 0.05, seed=2, chimney=False),
              house(w * 0.66, h * 0.58, w * 0.28, h * 0.32, "#a8d5ba", "#c8654a", rows=1, cols=2, roof_h=h * 0.06, seed=3, chimney=False),
              boat(w * 0.5, h * 0.72, w / 900))
    elif chapter == 2:
        p.add(sky(p, w, h, "#1d1840", "#7a4a6a"), stars(w, h * 0.6, 30, 3))
        for i, (x, y) in enumerate(((0.2, 0.3), (0.5, 0.22), (0.8, 0.35), (0.35, 0.6), (0.68, 0.62))):
            p.add(lantern(w * x, h * y, w / 700, ["#ffd36a", "#ff9f6a", "#ff7a8a"][i % 3]))
    elif chapter == 3:
        p.add(sky(p, w, h * 0.55, "#c7e3ee", "#fbe3cc"), water(p, h * 0.5, w, h * 0.12, "#8ac7d8", "#6aaac4", seed=1),
              rect(0, h * 0.62, w, h * 0.38, "#e2c8a0"), ellipse(w * 0.3, h * 0.8, w * 0.2, h * 0.04, "#a6d2de", opacity=0.7),
              rect(w * 0.78, h * 0.32, w * 0.05, h * 0.2, "#f4f1ea"), rect(w * 0.78, h * 0.36, w * 0.05, h * 0.03, "#d65f4f"))
    else:  # coming soon
        p.add(rect(0, 0, w, h, p.linear([(0, "#4a2240"), (1, "#2a1228")], 0, 0, 0, h)))
        for k in range(3):
            p.add(circle(w * (0.35 + k * 0.15), h * 0.5, w * 0.035, "#ffffff", opacity=0.8))


def painting(p, chapter, x, y, w, h, under=()):
    """The chapter's painting, w x h, placed at (x, y) in `p` (over the shapes `under`)."""
    inner = Picture(w, h)
    scene_art(inner, w, h, chapter)
    return group(list(under) + p.embed(inner), transform=translate(x, y))


def chapter_card(chapter):
    w, h = 400, 520
    p = Picture(w, h)
    p.add(rect(8, 14, w - 16, h - 16, "#d9c2cc", rx=30), rect(4, 4, w - 8, h - 14, CREAM, rx=30, stroke="#e2b8c8", stroke_width=4))
    p.add(painting(p, chapter, 20, 20, w - 40, h - 120, [rect(0, 0, w - 40, h - 120, "#ffffff")]))
    p.add(rect(20, 20, w - 40, h - 120, "none", rx=6, stroke="#e2b8c8", stroke_width=3))
    p.add(heart(w / 2, h - 50, 0.5, ROSE))
    return p


def chapter_preview(chapter):
    w, h = 960, 600
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, ROSE_D, rx=24), painting(p, chapter, 12, 12, w - 24, h - 24))
    p.add(rect(12, h - 150, w - 24, 138, "#000000", opacity=0.18))
    return p


# ---- Blog pictures (600 x 400), one per post: Blog_<post id + 1> -------------------------------

def croissant(x, y, s):
    """A croissant lying on its side, centred at (x, y)."""
    out = [path(f"M{x - 90 * s},{y + 20 * s} Q{x - 60 * s},{y - 70 * s} {x},{y - 60 * s} Q{x + 60 * s},{y - 70 * s} "
                f"{x + 90 * s},{y + 20 * s} Q{x},{y + 40 * s} {x - 90 * s},{y + 20 * s}Z", "#d9904a",
                stroke="#b06a30", stroke_width=4 * s)]
    for k in (-1, 0, 1):
        out.append(path(f"M{x + k * 32 * s},{y - 55 * s} Q{x + k * 40 * s},{y - 10 * s} {x + k * 30 * s},{y + 30 * s}",
                        "none", stroke="#b06a30", stroke_width=4 * s, opacity=0.7))
    out.append(path(f"M{x - 60 * s},{y - 30 * s} Q{x},{y - 55 * s} {x + 60 * s},{y - 30 * s}", "none",
                    stroke="#f3c27f", stroke_width=5 * s, opacity=0.8))
    return out


def candle(x, base, h, s=1.0, wax="#fbf1dc"):
    flame = path(f"M{x},{base - h - 46 * s} Q{x + 16 * s},{base - h - 18 * s} {x},{base - h - 4 * s} "
                 f"Q{x - 16 * s},{base - h - 18 * s} {x},{base - h - 46 * s}Z", "#ffcf5a", stroke="#ff9f3a", stroke_width=3 * s)
    return [ellipse(x, base - h - 24 * s, 60 * s, 60 * s, "#ffd36a", opacity=0.22),
            rect(x - 20 * s, base - h, 40 * s, h, wax, rx=6 * s, stroke="#e4d2b0", stroke_width=3 * s),
            line(x, base - h, x, base - h - 8 * s, "#3b2435", 3 * s), flame]


def blog(i):
    w, h = 600, 400
    p = Picture(w, h)
    if i == 1:  # packing up: boxes of books, a leash on top
        p.add(rect(0, 0, w, h, "#f1e3d3"), rect(0, 310, w, 90, "#c9a27a"),
              rect(380, 40, 180, 150, "#bfe3f0", rx=6, stroke="#8a5a3c", stroke_width=10))
        for x, y, bw, bh in ((70, 170, 230, 150), (250, 210, 220, 110), (120, 80, 170, 100)):
            p.add(rect(x, y, bw, bh, "#d9ad78", stroke="#a9794a", stroke_width=4),
                  rect(x, y, bw, 18, "#c99a64"), rect(x + bw / 2 - 14, y, 28, bh, "#e8cfa6", opacity=0.8))
        p.add(books(140, 80, 130, 60, 3, bgs.BOOK_COLOURS, lean=False))
        p.add(path("M300,200 C340,150 420,170 400,220 C385,255 330,240 350,205", "none", stroke=ROSE, stroke_width=9,
                   stroke_linecap="round"), circle(300, 200, 10, GOLD))
    elif i == 2:  # the dog on the shop's step
        from puppy import dog
        p.add(rect(0, 0, w, h, "#f6e2d3"), rect(0, 300, w, 100, "#c9935f"))
        p.add(group(dog("Joy"), transform="translate(160,0) scale(0.44)"))
    elif i == 3:  # coffee and a croissant at the window
        p.add(rect(0, 0, w, h, "#e8d2b8"), rect(0, 0, w, 150, "#bfe3f0"), rect(0, 140, w, 16, "#8a5a3c"),
              ellipse(220, 250, 150, 110, "#fbf6ee"), ellipse(220, 230, 120, 80, "#fbf6ee", stroke="#d8c8b4", stroke_width=4),
              ellipse(220, 230, 96, 60, "#8a5a3c"), heart(220, 230, 0.7, "#f4e2c8"))
        p.add(*croissant(440, 280, 1.1))
    elif i == 4:  # a storm at the window, candles on the sill
        p.add(rect(0, 0, w, h, "#2b2540"), rect(120, 30, 360, 260, "#3a4a6e", stroke="#1c1830", stroke_width=14),
              line(300, 30, 300, 290, "#1c1830", 10), line(120, 160, 480, 160, "#1c1830", 10))
        for k in range(14):
            x0 = 140 + (k * 53) % 330
            y0 = 45 + (k * 71) % 220
            p.add(line(x0, y0, x0 - 12, y0 + 34, "#9fb4d8", 3, opacity=0.7))
        p.add(polygon([(380, 50), (350, 120), (375, 118), (345, 190), (410, 100), (383, 104)], "#fff2b0", opacity=0.9))
        p.add(rect(60, 300, 480, 24, "#6a4a38"), rect(0, 324, w, 76, "#4a3428"))
        p.add(*candle(230, 300, 70), *candle(300, 300, 100, 1.1), *candle(370, 300, 56))
    elif i == 5:  # the shop window, not for sale
        p.add(rect(0, 0, w, h, "#f3dcc0"), bookshelf(30, 30, 240, 340, "#9a6242", bgs.BOOK_COLOURS, 7, shelves=4),
              rect(300, 40, 270, 320, "#8a5a3c", rx=8), rect(316, 56, 238, 288, "#bfe3f0"),
              house(330, 344, 90, 160, "#f0a48c", "#c8654a", rows=1, cols=1, roof_h=30, seed=1, chimney=False),
              house(440, 344, 100, 200, "#a8d5ba", "#c8654a", rows=2, cols=1, roof_h=30, seed=2, chimney=False))
        p.add(line(400, 56, 400, 120, "#5b3a2a", 3), line(470, 56, 470, 120, "#5b3a2a", 3),
              rect(370, 120, 130, 70, CREAM, rx=8, stroke=ROSE, stroke_width=5), heart(435, 155, 0.5, ROSE))
    elif i == 6:  # the festival stall: books and pastries under the lights
        p.add(rect(0, 0, w, h, p.linear([(0, "#2d2450"), (1, "#6e4a70")], 0, 0, 0, h)), stars(w, 160, 14, 6))
        p.add(string_lights(0, 24, w, 18, 22, 9, ["#ffd36a", "#ff9f6a", "#ff7a8a"]))
        p.add(line(50, 90, 50, 240, "#8a5a3c", 8), line(550, 90, 550, 240, "#8a5a3c", 8),
              path("M40,90 L560,90 L545,130 L55,130Z", ROSE))
        for x in range(55, 545, 70):
            p.add(path(f"M{x},130 L{x + 70},130 L{x + 35},152Z", ROSE_D))
        p.add(rect(40, 230, 520, 30, "#e9b44c"), rect(40, 260, 520, 140, "#b5734a"))
        p.add(books(70, 230, 200, 70, 5, bgs.BOOK_COLOURS, lean=False))
        p.add(*croissant(380, 215, 0.55), *croissant(480, 218, 0.5))
    elif i == 7:  # paper lanterns rising over the harbour
        p.add(rect(0, 0, w, h, p.linear([(0, "#241a44"), (1, "#7a4a6a")], 0, 0, 0, h)), stars(w, h * 0.6, 20, 5))
        p.add(water(p, 300, w, 100, "#3e4f7a", "#22284a", seed=4, sparkle="#ffd36a", sparkle_opacity=0.4))
        for k, (x, y, s) in enumerate(((300, 200, 2.0), (140, 120, 1.0), (460, 100, 1.2), (220, 60, 0.7), (520, 220, 0.8))):
            p.add(lantern(x, y, s, ["#ffd36a", "#ff9f6a", "#ff7a8a"][k % 3]))
    else:  # thirty days: a calendar on the kitchen table, two cups of tea
        p.add(rect(0, 0, w, h, "#f4e6d4"), rect(0, 290, w, 110, "#c89a6a"),
              rect(150, 40, 300, 240, "#fffaf2", rx=10, stroke="#d8c8b4", stroke_width=4), rect(150, 40, 300, 50, ROSE, rx=10),
              rect(150, 70, 300, 20, ROSE))
        for r in range(5):
            for c in range(7):
                x, y = 170 + c * 40, 108 + r * 34
                p.add(rect(x, y, 28, 24, "#f1e4e8", rx=4))
                if r * 7 + c < 12:
                    p.add(line(x + 4, y + 4, x + 24, y + 20, ROSE_D, 3), line(x + 24, y + 4, x + 4, y + 20, ROSE_D, 3))
        p.add(circle(390, 108 + 4 * 34 + 12, 22, "none", stroke=GOLD, stroke_width=5))
        for x in (90, 510):
            p.add(ellipse(x, 330, 56, 16, "#e8e0d4"), rect(x - 40, 280, 80, 50, "#fbf6ee", rx=10, stroke="#d8c8b4", stroke_width=3),
                  ellipse(x, 282, 40, 10, "#b5734a"))
    return p


BLOG_POSTS = 8


# ---- The blog screen -----------------------------------------------------------------------------

def blog_header():
    """The blog's title band, 1080 x 250: rose with a scatter of small hearts."""
    w, h = 1080, 250
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, p.linear([(0, "#dc7496"), (1, ROSE)], 0, 0, 0, h)), rect(0, h - 10, w, 10, ROSE_D))
    for k in range(11):
        p.add(heart(60 + k * 96, 40 + (k % 3) * 70, 0.32, "#ffffff", opacity=0.12))
    return p


def blog_entry():
    """One post's card in the list, 1000 x 330."""
    w, h = 1000, 330
    p = Picture(w, h)
    p.add(rect(6, 12, w - 12, h - 14, "#e8d4dc", rx=28), rect(4, 4, w - 8, h - 14, "#ffffff", rx=28,
                                                                  stroke="#f0dbe3", stroke_width=3))
    return p


def blog_page():
    """The blog's paper, 1080 x 1920: cream with faint ruled lines."""
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, CREAM))
    for y in range(300, h, 64):
        p.add(line(0, y, w, y, "#f3e2e8", 2))
    return p


def badge():
    p = Picture(64, 64)
    p.add(circle(32, 34, 30, shade("#d8344c", 0.8)), circle(32, 32, 30, "#d8344c"), circle(32, 32, 24, "#e84a60"))
    return p


# ---- The rating game ---------------------------------------------------------------------------

def rating_stage():
    """The rating game's stage, 1080 x 1920: a dark backdrop, spotlights and a runway."""
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, p.linear([(0, "#2a1030"), (0.6, "#4a1f48"), (1, "#2a1226")], 0, 0, 0, h)))
    for k in range(9):
        p.add(line(60 + k * 120, 260, 60 + k * 120, 1300, "#ffffff", 3, opacity=0.04))
    for x, tilt in ((200, 160), (540, 0), (880, -160)):
        p.add(polygon([(x - 40, 230), (x + 40, 230), (x + 260 + tilt, 1500), (x - 260 + tilt, 1500)], "#fff2d6",
                      opacity=0.07))
        p.add(circle(x, 240, 34, "#3b2435"), circle(x, 250, 20, "#fff2d6"))
    p.add(ellipse(540, 1460, 420, 80, "#fff2d6", opacity=0.12))
    p.add(polygon([(380, 1380), (700, 1380), (980, h), (100, h)], p.linear([(0, "#7a3a6a"), (1, "#3b1838")], 0, 1380, 0, h)))
    p.add(path("M380,1380 L100,1920", "none", stroke=GOLD, stroke_width=6), path("M700,1380 L980,1920", "none", stroke=GOLD, stroke_width=6))
    for k in range(7):
        t = k / 6
        p.add(circle(380 - 280 * t, 1380 + 540 * t, 8 + 6 * t, "#ffd36a"), circle(700 + 280 * t, 1380 + 540 * t, 8 + 6 * t, "#ffd36a"))
    for k in range(6):
        p.add(heart(120 + k * 170, 1150 + (k % 2) * 60, 0.5, "#ffffff", opacity=0.05))
    return p


def curtain():
    """One half of the stage curtain (the left one), 560 x 1700: velvet folds and a gold fringe."""
    w, h = 560, 1700
    p = Picture(w, h)
    folds = 7
    fw = w / folds
    for k in range(folds):
        x = k * fw
        p.add(rect(x, 0, fw + 1, h - 40, p.linear([(0, "#7a1028"), (0.45, "#c8304a"), (1, "#6a0c22")], x, 0, x + fw, 0)))
    p.add(rect(0, h - 60, w, 26, GOLD), rect(0, h - 40, w, 8, "#c48a2a"))
    for k in range(28):
        x = 10 + k * 20
        p.add(line(x, h - 34, x, h - 6, GOLD, 5))
    p.add(rect(w - 14, 0, 14, h - 40, "#4a0818", opacity=0.5))
    return p


def valance():
    """The drape over the curtain, 1080 x 240: scallops with a gold trim."""
    w, h = 1080, 240
    p = Picture(w, h)
    p.add(rect(0, 0, w, 150, p.linear([(0, "#5a0a1e"), (1, "#9a1c36")], 0, 0, 0, 150)))
    n = 6
    sw = w / n
    for k in range(n):
        x = k * sw
        p.add(path(f"M{x},140 Q{x + sw / 2},{h + 10} {x + sw},140Z", "#9a1c36"),
              path(f"M{x + 6},146 Q{x + sw / 2},{h} {x + sw - 6},146", "none", stroke=GOLD, stroke_width=6))
    p.add(rect(0, 132, w, 14, GOLD))
    return p


def meter():
    """The heat meter's frame, 120 x 620: a glass tube on a bulb, with ticks (the screen fills it)."""
    w, h = 120, 620
    p = Picture(w, h)
    p.add(rect(26, 14, 68, 560, "#fffaf6", rx=34, stroke=ROSE_D, stroke_width=6), circle(60, 560, 54, "#fffaf6", stroke=ROSE_D, stroke_width=6))
    p.add(circle(60, 560, 40, "#e84a60"))
    for k in range(9):
        y = 90 + k * 52
        p.add(line(94, y, 110, y, ROSE_D, 4))
    return p


def like_icon(hot):
    """The like (a flame) and dislike (a snowflake) buttons, 240 x 240."""
    w = 240
    p = Picture(w, w)
    top, rim = ("#ff8a5c", "#c8384a") if hot else ("#9ad4e8", "#3f7fa8")
    p.add(circle(120, 126, 112, shade(rim, 0.75)), circle(120, 118, 112, rim),
          circle(120, 118, 96, p.radial([(0, top), (1, rim)], 120, 90, 120)))
    if hot:
        p.add(path("M120,42 C150,86 188,104 170,160 C160,190 140,200 120,200 C92,200 70,182 70,150 "
                   "C70,118 94,104 96,78 C112,96 110,112 118,120 C128,96 120,70 120,42Z", "#ffd36a", stroke="#ffffff", stroke_width=6),
              path("M120,120 C138,140 146,150 140,172 C136,186 128,190 120,190 C108,190 100,182 100,168 C100,150 114,142 120,120Z", "#ffffff"))
    else:
        for a in range(0, 180, 60):
            r = math.radians(a)
            dx, dy = 70 * math.cos(r), 70 * math.sin(r)
            p.add(line(120 - dx, 118 - dy, 120 + dx, 118 + dy, "#ffffff", 12))
            for sgn in (-1, 1):
                bx, by = 120 + sgn * dx * 0.65, 118 + sgn * dy * 0.65
                for side in (-1, 1):
                    rr = r + side * math.radians(45)
                    p.add(line(bx, by, bx + sgn * 26 * math.cos(rr), by + sgn * 26 * math.sin(rr), "#ffffff", 8))
        p.add(circle(120, 118, 14, "#ffffff"))
    return p


def check_icon():
    p = Picture(128, 128)
    p.add(circle(64, 68, 58, "#c48a2a"), circle(64, 62, 58, GOLD), circle(64, 62, 48, "#f6d27a"),
          path("M38,64 L56,82 L92,44", "none", stroke="#ffffff", stroke_width=12, stroke_linecap="round", stroke_linejoin="round"))
    return p


def quest_icon():
    p = Picture(128, 128)
    p.add(circle(64, 66, 58, shade(TEAL, 0.8)), circle(64, 62, 58, TEAL), circle(64, 62, 50, "#5fb8b0"))
    star = []
    for k in range(10):
        rr = 36 if k % 2 == 0 else 15
        a = math.radians(-90 + k * 36)
        star.append((64 + rr * math.cos(a), 64 + rr * math.sin(a)))
    p.add(polygon(star, GOLD, stroke="#ffffff", stroke_width=4, stroke_linejoin="round"))
    return p


def quest_picture(kind):
    """The quest panel's picture of what a quest has the player do, 260 x 260."""
    w = 260
    p = Picture(w, w)
    p.add(circle(130, 136, 122, "#e2c4d0"), circle(130, 130, 122, CREAM, stroke="#e2b8c8", stroke_width=5))
    if kind == "rate":  # a flame and a snowflake over a star
        p.add(heart(130, 140, 1.6, ROSE, stroke="#ffffff", stroke_width=6))
        for x, y, c in ((70, 70, GOLD), (196, 80, GOLD), (200, 190, "#9ad4e8")):
            p.add(circle(x, y, 14, c))
    elif kind == "outfit":  # a dress on a hanger
        p.add(path("M130,50 C150,50 150,76 130,80", "none", stroke="#8a5a3c", stroke_width=6, stroke_linecap="round"),
              path("M130,80 L60,112 L200,112Z", "none", stroke="#8a5a3c", stroke_width=6, stroke_linejoin="round"),
              path("M104,108 L156,108 L150,140 L190,220 L70,220 L110,140Z", ROSE, stroke=ROSE_D, stroke_width=4),
              rect(106, 136, 48, 10, GOLD))
    else:  # a video: a screen with a play sign
        p.add(rect(50, 70, 160, 110, PLUM, rx=14), rect(62, 82, 136, 86, "#7a4a6a", rx=8),
              polygon([(114, 100), (114, 150), (156, 125)], "#ffffff"), rect(110, 186, 40, 14, PLUM), rect(90, 198, 80, 10, PLUM, rx=5))
    return p


# ---- The narrator's clock, the newspaper, props ------------------------------------------------

def clock_face():
    p = Picture(240, 240)
    p.add(circle(120, 124, 114, "#c9b48c"), circle(120, 120, 114, "#8a5a3c"), circle(120, 120, 100, "#fdf6e6"))
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 84 if k % 3 else 76
        p.add(line(120 + r0 * math.sin(a), 120 - r0 * math.cos(a), 120 + 92 * math.sin(a), 120 - 92 * math.cos(a), "#5a3a2a",
                   6 if k % 3 == 0 else 3))
    p.add(circle(120, 120, 9, "#5a3a2a"))
    return p


def clock_hand(w, h):
    # Drawn from the middle upwards: the picture is centred on the clock's pivot.
    p = Picture(w, h)
    p.add(path(f"M{w / 2},2 L{w - 1},{h / 2} L{w / 2},{h / 2 + h * 0.12} L1,{h / 2}Z", "#3b2435"))
    return p


def newspaper():
    w, h = 900, 700
    p = Picture(w, h)
    p.add(rect(14, 18, w - 28, h - 28, "#c9bca4", rx=6), rect(8, 8, w - 24, h - 28, "#f3ecdc", rx=6, stroke="#c9bca4", stroke_width=3))
    p.add(rect(40, 36, w - 80, 60, "#3b3030", rx=4), rect(40, 110, w - 80, 6, "#3b3030"))
    p.add(rect(40, 140, 380, 260, "#b8c8c8", rx=4), house(60, 400, 150, 200, "#e0d0b8", "#8a7060", rows=1, cols=2, roof_h=40, seed=3, chimney=False),
          house(230, 400, 170, 240, "#d0c0a8", "#8a7060", rows=2, cols=2, roof_h=40, seed=4, chimney=False))
    for k in range(12):
        p.add(rect(450, 150 + k * 22, 400 - (k % 4) * 30, 10, "#8a8070", rx=4))
    for k in range(9):
        p.add(rect(40, 430 + k * 24, 380 - (k % 3) * 40, 10, "#8a8070", rx=4), rect(450, 430 + k * 24, 400 - (k % 5) * 26, 10, "#8a8070", rx=4))
    return p


def photo():
    w, h = 700, 560
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, "#f4ecdc", rx=10), rect(30, 30, w - 60, h - 110, "#c8a878"))
    inner = Picture(w - 60, h - 110)
    inner.add(rect(0, 0, w - 60, h - 110, "#d8bc8c"), house(40, h - 130, 280, 300, "#c8a070", "#8a6040", rows=1, cols=2, roof_h=60, seed=9, chimney=False, door="#6a4a30"))
    p.add(group(p.embed(inner), transform=translate(30, 30)))
    # Two figures in front of the shop, a grown-up and a child.
    for x, y, s in ((420, 420, 1.0), (520, 450, 0.7)):
        p.add(circle(x, y - 170 * s, 34 * s, "#7a5a3a"), path(f"M{x - 50 * s},{y} L{x - 36 * s},{y - 130 * s} L{x + 36 * s},{y - 130 * s} L{x + 50 * s},{y}Z", "#6a4a30"))
    p.add(rect(30, 30, w - 60, h - 110, "#8a6a40", opacity=0.15))
    return p


def flying_paper():
    p = Picture(600, 800)
    p.add(path("M120,120 L500,80 L520,640 L140,700Z", "#fbf6ec", stroke="#c9b8a0", stroke_width=5, transform="rotate(-8 300 400)"))
    for k in range(10):
        p.add(line(180, 200 + k * 44, 460 - (k % 3) * 40, 186 + k * 44, "#9aa4b8", 5))
    return p


def found_item(kind):
    p = Picture(500, 500)
    p.add(circle(250, 250, 220, "#ffffff", opacity=0.35), circle(250, 250, 180, "#fff3d8", opacity=0.5))
    if kind == 1:  # an old brass key
        p.add(circle(170, 250, 70, "none", stroke="#c89a3a", stroke_width=26), line(236, 250, 420, 250, "#c89a3a", 26),
              rect(360, 250, 24, 60, "#c89a3a"), rect(400, 250, 24, 44, "#c89a3a"))
    else:  # a locket on a chain
        p.add(path("M250,60 Q130,160 210,250", "none", stroke="#c89a3a", stroke_width=6),
              path("M250,60 Q370,160 290,250", "none", stroke="#c89a3a", stroke_width=6),
              heart(250, 320, 2.4, "#e0b44a", stroke="#a8782a", stroke_width=8), heart(250, 320, 1.4, "#f2d27a"))
    return p


def moment_frame():
    p = Picture(800, 800)
    p.add(rect(40, 40, 720, 760, "#e8d8cc", rx=10), rect(30, 30, 720, 740, "#fffdf8", rx=10, stroke="#e2d0c0", stroke_width=4),
          rect(70, 70, 640, 560, p.linear([(0, "#f6c9a8"), (1, "#c8567a")], 0, 70, 0, 630)), heart(390, 350, 3.2, "#ffffff", opacity=0.85))
    return p


def unconscious():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, p.radial([(0, "#000000", 0.15), (0.7, "#000000", 0.75), (1, "#000000", 0.95)], 540, 960, 1100)))
    return p


def ball():
    p = Picture(160, 160)
    p.add(circle(80, 80, 74, "#e8873a", stroke="#a8561e", stroke_width=5),
          path("M8,80 L152,80 M80,6 L80,154", "none", stroke="#a8561e", stroke_width=5),
          path("M30,26 Q70,80 30,134 M130,26 Q90,80 130,134", "none", stroke="#a8561e", stroke_width=5))
    return p


def animal(kind):
    w, h = 600, 450
    p = Picture(w, h)
    fur = "#7a5a48" if kind == "Boar" else "#8a5a3a"
    out = [ellipse(300, 300, 200, 120, fur), ellipse(150, 250, 100, 90, shade(fur, 1.1))]
    if kind == "Boar":
        out += [ellipse(80, 270, 40, 30, "#e8b0a0"), circle(70, 266, 6, "#3a2a2a"), circle(90, 266, 6, "#3a2a2a"),
                path("M100,300 q-10,20 10,30", "none", stroke="#fbf6ec", stroke_width=8, stroke_linecap="round"),
                polygon([(160, 170), (190, 120), (210, 180)], shade(fur, 0.8))]
    else:
        out += [circle(110, 170, 34, shade(fur, 0.9)), circle(200, 170, 34, shade(fur, 0.9)), ellipse(120, 280, 40, 30, "#d8b090"),
                circle(118, 270, 10, "#3a2a2a")]
    out += [circle(130, 230, 10, "#3a2a2a"), circle(190, 230, 10, "#3a2a2a"), circle(134, 226, 3, "#ffffff"), circle(194, 226, 3, "#ffffff")]
    for x in (180, 260, 360, 440):
        out.append(rect(x, 380, 40, 60, shade(fur, 0.8), rx=14))
    p.add(*out)
    return p


def pictures():
    """(name, file stem, picture): everything of the interface folder."""
    out = [("Logo", "logo", logo()), ("Loading", "loading", loading()), ("TransitionCover", "cover", cover()),
           ("Menu_Background", "menu_background", menu_background()),
           ("Bubble_Speech", "bubble_speech", bubble_speech()), ("Bubble_Thought", "bubble_thought", bubble_thought()),
           ("Bubble_Narrator", "bubble_narrator", bubble_narrator()), ("NamePlate", "name_plate", name_plate()),
           ("Arrow_Next", "arrow_next", arrow()),
           ("Button_Next", "button_next", button(260, 110)), ("Button_Skip", "button_skip", button(260, 110, "secondary")),
           ("Button_Answer", "button_answer", button(940, 130, "answer")),
           ("Button_AnswerQuest", "button_answer_quest", button(940, 130, "quest")),
           ("Button_Play", "button_play", button(700, 160)),
           ("Panel", "panel", panel(900, 1300)), ("Panel_PopUp", "panel_popup", panel(900, 700)),
           ("InputField", "input_field", input_field()),
           ("Clock", "clock", clock_face()), ("Clock_Hour", "clock_hour", clock_hand(16, 70)),
           ("Clock_Minute", "clock_minute", clock_hand(10, 100)), ("Newspaper", "newspaper", newspaper()),
           ("Prop_FoundPhoto", "prop_photo", photo()), ("Prop_PaperFlaying", "prop_paper", flying_paper()),
           ("Prop_FoundItem", "prop_key", found_item(1)), ("Prop_FoundItem2", "prop_locket", found_item(2)),
           ("Prop_MomentShare", "prop_moment", moment_frame()), ("Prop_Unconscious", "prop_unconscious", unconscious()),
           ("Prop_Ball", "prop_ball", ball()), ("Prop_Boar", "prop_boar", animal("Boar")), ("Prop_Bear", "prop_bear", animal("Bear"))]
    out += [("Blog_Header", "blog_header", blog_header()), ("Blog_Entry", "blog_entry", blog_entry()),
            ("Blog_Page", "blog_page", blog_page()), ("Badge", "badge", badge())]
    left = curtain()
    out += [("Rating_Stage", "rating_stage", rating_stage()), ("Rating_Curtain", "rating_curtain", left),
            ("Rating_CurtainRight", "rating_curtain_right", mirrored(left)), ("Rating_Valance", "rating_valance", valance()),
            ("Rating_Meter", "rating_meter", meter()), ("Icon_Like", "icon_like", like_icon(True)),
            ("Icon_Dislike", "icon_dislike", like_icon(False)), ("Icon_Check", "icon_check", check_icon()),
            ("Icon_Quest", "icon_quest", quest_icon()), ("Quest_Rate", "quest_rate", quest_picture("rate")),
            ("Quest_Outfit", "quest_outfit", quest_picture("outfit")), ("Quest_Video", "quest_video", quest_picture("video")),
            ("Particle_Glow", "particle_glow", glow())]
    # Every button of the screens gets the cream button drawn for its shape: "Button_Shape<r>",
    # r its width over its height in tenths (the screens take the nearest).
    for r in BUTTON_SHAPES:
        w = int(round(120 * r / 10))
        out.append((f"Button_Shape{r}", f"button_shape{r}", button(w, 120, "secondary")))
    for k in ICONS:
        out.append(("Icon_" + k.title().replace("_", ""), "icon_" + k, icon(k)))
    for c in (1, 2, 3, 4):
        out.append((f"chapter_{c}", f"chapter_{c}", chapter_card(c)))
        out.append((f"chapter_preview_{c}", f"chapter_preview_{c}", chapter_preview(c)))
    for name in ("Bubble_Speech", "NamePlate", "Icon_Back", "Button_Answer", "Button_AnswerQuest"):
        src = [x for x in out if x[0] == name][0]
        out.append((name + "_RTL", src[1] + "_rtl", mirrored(src[2])))
    return out

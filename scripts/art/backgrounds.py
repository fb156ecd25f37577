"""The stage backgrounds (1620 x 1920: wider than the 1080 canvas so they can pan). The middle
1080 carries the place; characters stand on the lower third, so the floor starts low."""

import random

from props import (bookshelf, boat, books, bunting, bush, cloud, floor_planks, gull, house,
                   lamp_post, lantern, plant, rug, sky, stars, string_lights, tree, water, window)
from svgkit import (Picture, circle, ellipse, group, line, mix, num, path, polygon, rect, shade,
                    smooth_d, stroke_path)

W, H = 1620, 1920
BOOK_COLOURS = ["#b5533c", "#d98f4e", "#e8c46a", "#5f8f7a", "#3f6d8f", "#8c5a7a", "#c77c8a",
                "#6b7fa8", "#9a6a4a", "#4f7d5c"]


def cobbles(pic, y0, base, seed):
    r = random.Random(seed)
    out = [rect(0, y0, W, H - y0, base)]
    y, row = y0 + 14, 0
    while y < H:
        t = (y - y0) / (H - y0)
        sh, sw = 14 + 40 * t, 40 + 90 * t
        x = -r.uniform(0, sw)
        while x < W:
            out.append(ellipse(x + sw / 2, y + sh / 2, sw * 0.44, sh * 0.4, shade(base, r.choice((0.9, 0.94, 1.06)))))
            x += sw
        y += sh + 6
        row += 1
    return "".join(out)


# ---- Outdoors by day ---------------------------------------------------------------------------

def harbour_road():
    p = Picture(W, H)
    p.add(sky(p, W, 1100, "#9fd3ea", "#fde7cf", "#cfe9f1"))
    p.add(cloud(300, 260, 1.3), cloud(1250, 180, 1.0), cloud(820, 420, 0.8, opacity=0.7))
    p.add(path(smooth_d([(0, 930), (240, 860), (520, 900), (760, 880), (760, 1000), (0, 1000)]), "#9cb8b4"))
    p.add(polygon([(1420, 940), (1440, 760), (1490, 760), (1510, 940)], "#f4f1ea"),
          rect(1430, 800, 70, 30, "#d65f4f"), polygon([(1425, 760), (1465, 720), (1505, 760)], "#d65f4f"))
    p.add(water(p, 940, W, 260, "#7cc0d6", "#4e97b8", seed=3))
    p.add(boat(560, 1010, 0.8), boat(1060, 1040, 0.6, hull="#3f6d8f", sail="#f6d58e"), gull(700, 520, 1.4), gull(820, 470, 1),
          gull(1180, 560, 1.1))
    # The quay wall and its rail.
    p.add(rect(0, 1160, W, 90, "#cdb89f"), rect(0, 1150, W, 20, "#e4d6c2"))
    for x in range(30, W, 120):
        p.add(rect(x, 1110, 14, 50, "#5a6472", rx=4))
    p.add(rect(0, 1106, W, 10, "#5a6472", rx=4))
    # Houses on both sides, leaving the sea open in the middle.
    p.add(house(-40, 1250, 300, 720, "#f0a48c", "#c8654a", rows=3, cols=2, shutters="#6f9fb0", door="#6f9fb0", seed=1),
          house(250, 1250, 230, 560, "#f6d58e", "#b85b43", rows=2, cols=2, door="#c8654a", seed=2),
          house(1150, 1250, 240, 600, "#a8d5ba", "#c8654a", rows=2, cols=2, shutters="#f7f1e6", door="#b85b43", seed=3),
          house(1380, 1250, 290, 760, "#f7ebd9", "#8c4a3c", rows=3, cols=2, shutters="#5f8f7a", door="#5f8f7a", seed=4))
    # Road and pavement.
    p.add(rect(0, 1250, W, 670, "#c9b8a6"))
    p.add(polygon([(560, 1250), (1060, 1250), (1620, 1920), (0, 1920)], "#b5a692"))
    for i in range(6):
        y = 1290 + i * i * 22 + i * 40
        w = 30 + i * 18
        p.add(rect(W / 2 - w / 2, y, w, 16 + i * 6, "#efe6d6", rx=4))
    p.add(rect(0, 1250, W, 14, "#a8988a"))
    p.add(lamp_post(p, 520, 1320, 420), lamp_post(p, 1120, 1320, 420))
    p.add(bush(140, 1300, 200, "#7fb77e"), bush(1500, 1300, 220, "#6fa872"))
    return p


def town_square():
    p = Picture(W, H)
    p.add(sky(p, W, 1100, "#a9d8ec", "#fff1dc"))
    p.add(cloud(420, 230, 1.1), cloud(1280, 320, 0.9))
    p.add(house(-30, 1180, 340, 780, "#e9b8a3", "#a9503c", rows=3, cols=3, shutters="#6f8fa8", door="#6f8fa8", seed=11),
          house(300, 1180, 320, 640, "#f4e3b5", "#b85b43", rows=3, cols=3, seed=12),
          house(610, 1180, 400, 700, "#f7ebd9", "#8c4a3c", rows=3, cols=3, shutters="#5f8f7a", roof_h=130, door="#5f8f7a", seed=13),
          house(1000, 1180, 310, 620, "#b7d7c4", "#b85b43", rows=3, cols=3, seed=14),
          house(1300, 1180, 360, 760, "#f0c1a4", "#a9503c", rows=3, cols=3, shutters="#f7f1e6", door="#8c4a3c", seed=15))
    # A clock on the middle house.
    p.add(circle(810, 540, 56, "#fbf4e4", stroke="#8c4a3c", stroke_width=8),
          line(810, 540, 810, 502, "#3d3030", 6), line(810, 540, 838, 552, "#3d3030", 6))
    p.add(bunting(0, 600, 620, 640, 40, 10, ["#e98a9b", "#f2c14e", "#6fa8c8", "#7fb77e"]),
          bunting(1000, 640, 1620, 600, 40, 10, ["#f2c14e", "#6fa8c8", "#e98a9b", "#7fb77e"]))
    p.add(cobbles(p, 1180, "#d8c7b0", 5))
    # Fountain.
    p.add(ellipse(810, 1330, 300, 70, "#b9a48c"), ellipse(810, 1310, 290, 62, "#e4d6c2"),
          ellipse(810, 1310, 250, 46, "#7cc0d6"), rect(785, 1120, 50, 190, "#e4d6c2", rx=10),
          ellipse(810, 1130, 110, 26, "#e4d6c2"), ellipse(810, 1126, 92, 18, "#9fd0e0"),
          path("M790,1120 Q760,1060 700,1130 M830,1120 Q860,1060 920,1130", "none", stroke="#d6eef6", stroke_width=8,
               stroke_linecap="round", opacity=0.9))
    # Cafe tables with umbrellas.
    for x, c in ((170, "#e98a9b"), (1450, "#6fa8c8")):
        p.add(rect(x - 6, 1060, 12, 250, "#5a4a44"), path(f"M{x - 150},1090 Q{x},960 {x + 150},1090Z", c),
              path(f"M{x - 150},1090 Q{x - 75},1110 {x},1090 Q{x + 75},1110 {x + 150},1090", shade(c, 0.85)),
              ellipse(x, 1240, 90, 18, "#f7f1e6"), rect(x - 8, 1240, 16, 80, "#5a4a44"))
    p.add(tree(470, 1200, 420, "#7fb77e"), tree(1160, 1200, 380, "#6fa872"))
    return p


def pier():
    p = Picture(W, H)
    p.add(sky(p, W, 1000, "#8fcbe6", "#fde3c4", "#c5e6f0"))
    p.add(cloud(260, 300, 1.2), cloud(1300, 220, 1.4), cloud(900, 480, 0.7, opacity=0.6))
    p.add(circle(1250, 700, 90, "#fff6dc", opacity=0.8))
    p.add(path(smooth_d([(1000, 900), (1200, 850), (1400, 870), (1620, 840), (1620, 960), (1000, 960)]), "#9cb8b4"))
    p.add(rect(1400, 720, 44, 150, "#f4f1ea"), rect(1400, 760, 44, 26, "#d65f4f"), polygon([(1394, 720), (1422, 690), (1450, 720)], "#d65f4f"))
    p.add(water(p, 900, W, 1020, "#86c8dc", "#3e86a8", seed=7))
    p.add(boat(300, 960, 0.7, hull="#f2c14e", sail="#fbf4e4"), gull(500, 420, 1.5), gull(620, 380, 1.1), gull(1050, 520, 1.2))
    # The boardwalk runs into the sea, wider as it nears us.
    wood = "#c99a6b"
    p.add(polygon([(700, 980), (920, 980), (1620, 1920), (0, 1920)], wood))
    for i in range(18):
        t = (i / 18) ** 1.7
        y = 980 + 940 * t
        x0 = 700 - 700 * t
        x1 = 920 + 700 * t
        p.add(line(x0, y, x1, y, shade(wood, 0.82), 3 + 6 * t))
    # Posts and rails on both sides.
    for i in range(7):
        t = (i / 7) ** 1.5
        y = 980 + 940 * t
        for side in (-1, 1):
            x = 810 + side * (110 + 700 * t)
            h = 50 + 360 * t
            p.add(rect(x - 6 - 14 * t, y - h, 12 + 28 * t, h, "#8a5a3c", rx=4))
    for side in (-1, 1):
        p.add(stroke_path(f"M{810 + side * 110},{940} L{810 + side * 810},{1500}", "#8a5a3c", 14),
              stroke_path(f"M{810 + side * 110},{960} L{810 + side * 810},{1620}", "#a06e48", 8))
    return p


# ---- Outdoors by night -------------------------------------------------------------------------

def harbour_night():
    p = Picture(W, H)
    p.add(sky(p, W, 1100, "#1b2447", "#4b4a77", "#2c3461"))
    p.add(stars(W, 800, 90, 21))
    p.add(circle(1220, 300, 90, "#fff3c8"), circle(1220, 300, 170, "#fff3c8", opacity=0.12))
    p.add(path(smooth_d([(0, 930), (240, 870), (520, 910), (760, 890), (760, 1000), (0, 1000)]), "#2a3558"))
    p.add(water(p, 940, W, 320, "#2d3f6a", "#1b2747", seed=9, sparkle="#ffe3a0", sparkle_opacity=0.4))
    p.add(rect(1190, 960, 60, 260, "#fff3c8", opacity=0.15))
    p.add(boat(560, 1010, 0.8, hull="#3a3350", sail="#5b5a7c", trim="#6a6a90"),
          boat(1000, 1040, 0.6, hull="#30304a", sail="#505070", trim="#606080"))
    p.add(rect(0, 1160, W, 90, "#5a5068"), rect(0, 1150, W, 20, "#706684"))
    for x in range(30, W, 120):
        p.add(rect(x, 1110, 14, 50, "#262638", rx=4))
    p.add(rect(0, 1106, W, 10, "#262638", rx=4))
    lit = "#ffd98a"
    p.add(house(-40, 1250, 300, 720, "#6a5870", "#3f2f44", frame="#8a7890", glass="#34385a", lit=lit, rows=3, cols=2, door="#3f3550", seed=1),
          house(250, 1250, 230, 560, "#7a6a6a", "#45323a", frame="#948480", glass="#34385a", lit=lit, rows=2, cols=2, door="#45323a", seed=2),
          house(1150, 1250, 240, 600, "#55667a", "#3f2f44", frame="#7888a0", glass="#34385a", lit=lit, rows=2, cols=2, door="#3f3550", seed=3),
          house(1380, 1250, 290, 760, "#6a6680", "#352a40", frame="#8a86a0", glass="#34385a", lit=lit, rows=3, cols=2, door="#352a40", seed=4))
    p.add(rect(0, 1250, W, 670, "#4a4560"), polygon([(560, 1250), (1060, 1250), (1620, 1920), (0, 1920)], "#3e3a52"))
    p.add(string_lights(0, 980, 760, 1000, 60, 12, ["#ffd98a", "#ffb8a0", "#fff0c0"]),
          string_lights(860, 1000, 1620, 980, 60, 12, ["#fff0c0", "#ffd98a", "#ffb8a0"]))
    p.add(lamp_post(p, 520, 1320, 420, metal="#22222e", lit=True), lamp_post(p, 1120, 1320, 420, metal="#22222e", lit=True))
    p.add(ellipse(560, 1330, 160, 30, "#ffd98a", opacity=0.18), ellipse(1160, 1330, 160, 30, "#ffd98a", opacity=0.18))
    return p


def festival():
    p = Picture(W, H)
    p.add(sky(p, W, 1250, "#241a44", "#7a4a6a", "#3c2a5a"))
    p.add(stars(W, 700, 70, 31))
    p.add(house(-30, 1180, 340, 780, "#5a4868", "#3a2a48", frame="#7a6888", glass="#3a3a5a", lit="#ffcf7a", rows=3, cols=3, seed=41),
          house(1300, 1180, 360, 760, "#604a60", "#3a2a40", frame="#806a80", glass="#3a3a5a", lit="#ffcf7a", rows=3, cols=3, seed=42))
    # Lanterns hung across the square in three rows.
    colours = ["#ff9f6a", "#ffd36a", "#ff7a8a", "#ffb86a"]
    for row, (y, sag) in enumerate(((420, 60), (640, 70), (860, 50))):
        p.add(stroke_path(f"M0,{y} Q810,{y + 2 * sag} 1620,{y}", "#2a2030", 3))
        for i in range(1, 9):
            t = i / 9
            x = 1620 * t
            yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + 2 * sag) + t * t * y
            p.add(lantern(x, yy + 60, 0.9 - 0.1 * row, colours[(i + row) % 4]))
    # Stalls with striped awnings.
    for x, c1, c2 in ((360, "#e9546b", "#fbe9d7"), (810, "#4f8fc0", "#fbe9d7"), (1260, "#f2a23e", "#fbe9d7")):
        p.add(rect(x - 190, 1000, 380, 240, "#6a4a3a"), rect(x - 170, 1060, 340, 160, "#3a2a2a"),
              rect(x - 190, 1150, 380, 30, "#8a6a4a"))
        for i in range(8):
            p.add(polygon([(x - 210 + i * 52.5, 940), (x - 210 + (i + 1) * 52.5, 940), (x - 210 + (i + 1) * 52.5, 1010),
                           (x - 210 + i * 52.5, 1010)], c1 if i % 2 == 0 else c2))
            p.add(path(f"M{num(x - 210 + i * 52.5)},1010 q26.2,30 52.5,0Z", c1 if i % 2 == 0 else c2))
        p.add(ellipse(x, 1100, 150, 40, "#ffcf7a", opacity=0.3))
        for j in range(5):
            p.add(circle(x - 110 + j * 55, 1130, 18, ["#ffd36a", "#ff7a8a", "#9fd0a0", "#ffb86a", "#fff0c0"][j]))
    p.add(rect(0, 1240, W, 680, "#4a3a4e"))
    p.add(cobbles(p, 1240, "#4e3e54", 43))
    p.add(ellipse(810, 1300, 700, 60, "#ffcf7a", opacity=0.12))
    return p


# ---- Indoors ------------------------------------------------------------------------------------

def room(p, wall, wall_low, floor, floor_y=1380, planks=True):
    p.add(rect(0, 0, W, floor_y, p.linear([(0, shade(wall, 1.04)), (1, wall)], 0, 0, 0, floor_y)))
    p.add(rect(0, floor_y - 240, W, 240, wall_low), rect(0, floor_y - 250, W, 14, shade(wall_low, 0.85)))
    if planks:
        p.add(floor_planks(p, floor_y, W, H - floor_y, floor))
    else:
        p.add(rect(0, floor_y, W, H - floor_y, floor))
    p.add(rect(0, floor_y - 20, W, 24, shade(wall_low, 0.7)))


def hanging_lamp(p, x, y, color, lit=False, shade_col="#3d4a5c"):
    out = [line(x, 0, x, y, "#3a3030", 4)]
    if lit:
        out.append(circle(x, y + 50, 220, p.radial([(0, "#ffe4a8", 0.5), (1, "#ffe4a8", 0)], x, y + 50, 220)))
    out += [path(f"M{x - 80},{y + 50} Q{x - 70},{y} {x},{y} Q{x + 70},{y} {x + 80},{y + 50}Z", shade_col),
            ellipse(x, y + 52, 60, 12, color)]
    return "".join(out)


def bookshop(night=False):
    p = Picture(W, H)
    if night:
        wall, low, floor, wood = "#3a3a5c", "#4a3a48", "#5a4038", "#5c3e30"
        pal = [shade(c, 0.55) for c in BOOK_COLOURS]
    else:
        wall, low, floor, wood = "#f3dcc0", "#b8805a", "#c9935f", "#9a6242"
        pal = BOOK_COLOURS
    room(p, wall, low, floor)
    # Shelves along the back wall, the shop window in the middle.
    p.add(bookshelf(20, 260, 480, 1110, wood, pal, 101, shelves=6),
          bookshelf(1120, 260, 480, 1110, wood, pal, 201, shelves=6))
    wx, wy, ww, wh = 560, 300, 500, 680
    if night:
        glass = p.linear([(0, "#1b2447"), (1, "#3a4a7a")], 0, wy, 0, wy + wh)
    else:
        glass = p.linear([(0, "#bfe3f0"), (1, "#fdf0dc")], 0, wy, 0, wy + wh)
    p.add(rect(wx - 24, wy - 24, ww + 48, wh + 48, shade(wood, 0.9), rx=10), rect(wx, wy, ww, wh, glass))
    if night:
        p.add(circle(wx + 380, wy + 150, 50, "#fff3c8"), stars(ww, 300, 12, 7).replace("<circle", "<circle transform=\"translate(560,300)\""))
    else:
        p.add(house(wx + 20, wy + wh, 160, 300, "#f0a48c", "#c8654a", rows=1, cols=2, roof_h=60, seed=5, chimney=False),
              house(wx + 300, wy + wh, 180, 360, "#a8d5ba", "#c8654a", rows=2, cols=2, roof_h=60, seed=6, chimney=False),
              cloud(wx + 200, wy + 120, 0.6))
    p.add(rect(wx + ww / 2 - 8, wy, 16, wh, shade(wood, 0.9)), rect(wx, wy + wh * 0.42, ww, 16, shade(wood, 0.9)))
    if not night:
        p.add(polygon([(wx, wy + wh), (wx + ww, wy + wh), (wx + ww + 240, 1920), (wx - 240, 1920)], "#fff6dc", opacity=0.22))
    # A window seat with books and a plant.
    p.add(rect(wx - 40, wy + wh + 20, ww + 80, 60, shade(wood, 1.1), rx=8),
          books(wx + 20, wy + wh + 20, 150, 90, 77, pal), plant(wx + ww - 60, wy + wh + 20, 0.9))
    # The counter at the right with the shop lantern.
    p.add(rect(1080, 1180, 520, 240, shade(wood, 0.85), rx=10), rect(1060, 1160, 560, 36, shade(wood, 1.15), rx=8),
          rect(1110, 1220, 460, 160, shade(wood, 0.75), rx=8))
    p.add(lantern(1230, 1090, 1.1, "#ffd36a" if night else "#f2c14e", glow=night))
    p.add(books(1330, 1160, 160, 80, 55, pal, lean=False))
    for x in (360, 1260):
        p.add(hanging_lamp(p, x, 120, "#fff0c0" if night else "#fbe9c8", lit=night))
    p.add(rug(560, 1650, 420, 120, "#b5533c" if not night else "#5a3040", "#e8c46a" if not night else "#6a5040"))
    if night:
        p.add(rect(0, 0, W, H, "#101030", opacity=0.25))
        p.add(circle(1230, 1090, 260, p.radial([(0, "#ffd98a", 0.45), (1, "#ffd98a", 0)], 1230, 1090, 260)))
    return p


def apartment():
    p = Picture(W, H)
    room(p, "#f6e2d3", "#e7c6b0", "#d2a679")
    # A tall window with the harbour behind it.
    wx, wy, ww, wh = 520, 240, 580, 760
    p.add(rect(wx - 30, wy - 30, ww + 60, wh + 60, "#fbf4ec", rx=12))
    p.add(rect(wx, wy, ww, wh, p.linear([(0, "#a9d8ec"), (0.7, "#fde7cf"), (0.7, "#6fb3cc"), (1, "#4e97b8")], 0, wy, 0, wy + wh)))
    p.add(boat(wx + 180, wy + 560, 0.5), gull(wx + 400, wy + 200, 1))
    p.add(rect(wx + ww / 2 - 9, wy, 18, wh, "#fbf4ec"), rect(wx, wy + wh / 2 - 9, ww, 18, "#fbf4ec"))
    # Curtains.
    for side in (-1, 1):
        x = wx - 60 if side < 0 else wx + ww + 60
        p.add(path(f"M{x - 70 * side},{wy - 60} L{x + 70 * side},{wy - 60} Q{x + 40 * side},{wy + 400} {x + 90 * side},{wy + wh + 80} "
                   f"L{x - 70 * side},{wy + wh + 80}Z", "#e98a9b"))
    p.add(rect(wx - 140, wy - 80, ww + 280, 20, "#8a5a3c", rx=8))
    # Sofa, moving boxes, a lamp, frames.
    p.add(rect(180, 1180, 560, 200, "#6f9fb0", rx=40), rect(150, 1080, 620, 160, "#7fb0c0", rx=60),
          rect(130, 1170, 90, 210, "#5f8fa0", rx=30), rect(700, 1170, 90, 210, "#5f8fa0", rx=30),
          rect(260, 1110, 140, 110, "#f2c14e", rx=24), rect(200, 1380, 20, 30, "#6b4b36"), rect(700, 1380, 20, 30, "#6b4b36"))
    box = "#d9b48a"
    p.add(rect(1150, 1200, 260, 200, box), rect(1150, 1200, 260, 30, shade(box, 0.9)), rect(1270, 1200, 20, 200, "#c9a070", opacity=0.6),
          rect(1200, 1040, 200, 160, shade(box, 1.05)), rect(1290, 1040, 20, 160, "#c9a070", opacity=0.6),
          rect(1430, 1290, 150, 110, shade(box, 0.95)))
    p.add(line(1500, 1380, 1500, 760, "#4a4040", 8), path("M1420,800 L1580,800 L1540,680 L1460,680Z", "#f7ebd9"),
          ellipse(1500, 1380, 60, 12, "#4a4040"))
    p.add(rect(160, 560, 220, 280, "#8a5a3c", rx=6), rect(180, 580, 180, 240, "#fbe9d7"),
          path("M200,800 L260,700 L300,760 L330,720 L350,800Z", "#7fb77e"), circle(300, 640, 24, "#f2c14e"))
    p.add(rect(1220, 560, 180, 180, "#8a5a3c", rx=6), rect(1236, 576, 148, 148, "#e7c6b0"),
          path("M1310,690 C1250,640 1280,600 1310,630 C1340,600 1370,640 1310,690Z", "#e98a9b"))
    p.add(plant(900, 1390, 1.1), rug(760, 1660, 480, 130, "#e8c46a", "#f4e3b5"))
    return p


def clinic():
    p = Picture(W, H)
    room(p, "#dff0ea", "#a8d5c4", "#e8e2d6", planks=False)
    for i in range(12):
        p.add(line(0, 1400 + i * i * 4 + i * 30, W, 1400 + i * i * 4 + i * 30, "#d6cfc2", 3))
    # The reception desk and the door to the treatment room.
    p.add(rect(1180, 400, 300, 760, "#f7f4ee", rx=10), rect(1200, 420, 260, 740, "#8fc3b4", rx=8),
          circle(1430, 800, 12, "#e8c46a"), rect(1250, 470, 160, 100, "#dff0ea", rx=8))
    p.add(rect(380, 1040, 760, 320, "#f7f4ee", rx=16), rect(360, 1010, 800, 50, "#5f9e8e", rx=12),
          rect(420, 1100, 680, 200, "#e4efe9", rx=12))
    p.add(path("M760,1160 m-40,0 a40,36 0 1,0 80,0 a40,36 0 1,0 -80,0", "#5f9e8e"),
          circle(700, 1100, 18, "#5f9e8e"), circle(740, 1080, 18, "#5f9e8e"), circle(780, 1080, 18, "#5f9e8e"), circle(820, 1100, 18, "#5f9e8e"))
    p.add(rect(430, 900, 140, 110, "#3d4a5c", rx=10), rect(445, 912, 110, 80, "#8fd0e0", rx=6), rect(480, 1000, 40, 14, "#3d4a5c"))
    # Posters: a paw and a heart, and a window.
    p.add(rect(140, 360, 260, 340, "#fbf4ec", rx=10), circle(270, 560, 60, "#e98a9b"),
          circle(205, 470, 24, "#e98a9b"), circle(250, 445, 24, "#e98a9b"), circle(295, 445, 24, "#e98a9b"), circle(338, 470, 24, "#e98a9b"),
          rect(700, 300, 380, 520, "#f7f4ee", rx=12),
          rect(720, 320, 340, 480, p.linear([(0, "#bfe3f0"), (1, "#eaf6f2")], 0, 320, 0, 800)),
          tree(820, 800, 300, "#7fb77e"), rect(880, 320, 20, 480, "#f7f4ee"))
    # Waiting chairs.
    for x in (120, 300):
        p.add(rect(x, 1190, 150, 30, "#f2a23e", rx=10), rect(x + 10, 1050, 130, 150, "#f2b25e", rx=20),
              rect(x + 15, 1220, 12, 160, "#6a6a6a"), rect(x + 123, 1220, 12, 160, "#6a6a6a"))
    p.add(plant(1560, 1390, 1.0, pot="#f7f4ee", leaf="#4f8e6e"))
    return p


def bakery():
    p = Picture(W, H)
    room(p, "#fbe6d2", "#f4c9b0", "#c98f5f")
    for y in range(1140, 1380, 40):
        for x in range((y // 40) % 2 * 40 - 40, W, 80):
            p.add(rect(x, y, 76, 36, "#f8d8c4", rx=4))
    # Shelves of bread on the back wall.
    wood = "#a8704a"
    for row, y in enumerate((380, 620, 860)):
        p.add(rect(100, y, 1420, 26, wood, rx=6))
        r = random.Random(row)
        x = 130
        while x < 1480:
            kind = r.random()
            if kind < 0.45:
                p.add(ellipse(x + 60, y - 40, 60, 36, "#d9904a"), path(f"M{x + 25},{y - 55} q35,-12 70,0", stroke="#f0c080", stroke_width=6, stroke_linecap="round"))
                x += 140
            elif kind < 0.8:
                p.add(rect(x, y - 110, 60, 110, "#c8804a", rx=24), rect(x + 10, y - 100, 40, 10, "#e8b070", rx=5))
                x += 90
            else:
                p.add(circle(x + 40, y - 40, 40, "#e0a060"), circle(x + 40, y - 40, 14, "#c8804a"))
                x += 100
    # The display counter.
    p.add(rect(160, 1100, 1300, 300, "#f7f1e6", rx=18), rect(200, 1130, 1220, 150, "#d8eef2", opacity=0.8, rx=10),
          rect(140, 1080, 1340, 40, "#8c5a3c", rx=10))
    r = random.Random(9)
    for i in range(10):
        x = 260 + i * 115
        c = r.choice(["#f2c14e", "#e98a9b", "#d9904a", "#fbe9d7", "#c77c8a"])
        p.add(ellipse(x, 1240, 44, 26, c), ellipse(x, 1228, 30, 12, shade(c, 1.15)))
    # A chalkboard with a drawn cake.
    p.add(rect(1180, 110, 300, 220, "#8c5a3c", rx=8), rect(1195, 125, 270, 190, "#2f3b36", rx=4),
          path("M1270,260 L1390,260 L1380,200 L1280,200Z", "none", stroke="#fbf4ec", stroke_width=5),
          path("M1300,200 q30,-40 60,0", "none", stroke="#e98a9b", stroke_width=5), circle(1330, 165, 8, "#f2c14e"))
    for x in (420, 1000):
        p.add(hanging_lamp(p, x, 90, "#fbe9c8", shade_col="#c8654a"))
    return p


def kitchen():
    p = Picture(W, H)
    room(p, "#f4ecd8", "#d6e4ea", "#b98a5c")
    for y in range(900, 1140, 48):
        for x in range(0, W, 64):
            p.add(rect(x + 2, y + 2, 60, 44, "#e6eff3" if (x // 64 + y // 48) % 2 else "#d6e4ea", rx=4))
    # Cupboards, counter, stove and a window over the sink.
    p.add(rect(60, 300, 560, 440, "#8fb8a8", rx=10), rect(80, 320, 250, 400, "#9fc8b8", rx=8), rect(350, 320, 250, 400, "#9fc8b8", rx=8),
          circle(310, 520, 10, "#e8c46a"), circle(370, 520, 10, "#e8c46a"))
    p.add(rect(1040, 300, 520, 440, "#8fb8a8", rx=10), rect(1060, 320, 230, 400, "#9fc8b8", rx=8), rect(1310, 320, 230, 400, "#9fc8b8", rx=8))
    p.add(rect(660, 300, 340, 480, "#fbf7ee", rx=10), rect(680, 320, 300, 440, p.linear([(0, "#bfe3f0"), (1, "#fdf0dc")], 0, 320, 0, 760)),
          rect(822, 320, 16, 440, "#fbf7ee"), bush(760, 760, 180, "#7fb77e"))
    p.add(rect(0, 1140, W, 40, "#e8dcc4"), rect(0, 1180, W, 200, "#8fb8a8"))
    for x in range(40, W, 300):
        p.add(rect(x, 1200, 260, 160, "#9fc8b8", rx=8), rect(x + 110, 1220, 40, 10, "#e8c46a", rx=4))
    p.add(rect(1080, 1090, 300, 50, "#3d4a5c", rx=6), ellipse(1160, 1090, 60, 12, "#2a3440"), ellipse(1300, 1090, 60, 12, "#2a3440"))
    p.add(path("M1130,1090 L1130,1030 Q1160,990 1200,1030 L1200,1090Z", "#e9546b"), path("M1200,1040 q30,0 36,-24", stroke="#e9546b", stroke_width=8),
          rect(1150, 1000, 40, 12, "#3a3030", rx=6))
    p.add(plant(240, 1140, 0.7, pot="#f2c14e"), rect(500, 1040, 80, 100, "#fbf4ec", rx=8), rect(600, 1060, 60, 80, "#e98a9b", rx=8))
    # A small table in front.
    p.add(ellipse(810, 1560, 330, 60, "#f7f1e6"), rect(790, 1560, 40, 260, "#8a5a3c"), ellipse(810, 1540, 320, 52, "#fbf8f0"),
          ellipse(700, 1530, 60, 16, "#e98a9b"), rect(880, 1490, 50, 50, "#fbf4ec", rx=6))
    return p


BACKGROUNDS = {
    "Background_HarbourRoad": ("harbour_road", harbour_road),
    "Background_Bookshop": ("bookshop", lambda: bookshop(False)),
    "Background_Apartment": ("apartment", apartment),
    "Background_TownSquare": ("town_square", town_square),
    "Background_Clinic": ("clinic", clinic),
    "Background_BookshopNight": ("bookshop_night", lambda: bookshop(True)),
    "Background_Pier": ("pier", pier),
    "Background_Bakery": ("bakery", bakery),
    "Background_Festival": ("festival", festival),
    "Background_HarbourNight": ("harbour_night", harbour_night),
    "Background_Kitchen": ("kitchen", kitchen),
}

"""The logo, the loading screen and the chapter title cards (1080 x 1920). The wordmark is drawn
as strokes (the game's rasteriser draws no text); title cards keep a light banner where the
chapter's name is written over them."""

import math
import random

from props import boat, cloud, gull, house, lantern, sky, stars, water
from svgkit import (Picture, circle, ellipse, group, line, mix, num, path, polygon, rect, shade,
                    smooth_d, stroke_path, translate)

PLUM, ROSE, GOLD, CREAM = "#5b2a4c", "#c8567a", "#e9b44c", "#fff8f0"


def heart(cx, cy, s, fill, **kw):
    return path(f"M{num(cx)},{num(cy + 30 * s)} C{num(cx - 50 * s)},{num(cy - 4 * s)} {num(cx - 26 * s)},{num(cy - 40 * s)} "
                f"{num(cx)},{num(cy - 16 * s)} C{num(cx + 26 * s)},{num(cy - 40 * s)} {num(cx + 50 * s)},{num(cy - 4 * s)} "
                f"{num(cx)},{num(cy + 30 * s)}Z", fill, **kw)


# ---- The wordmark: "Velmora" in a rounded monoline hand, x-height 60, caps 100 --------------

def _letters():
    e_end = (30 + 30 * math.cos(math.radians(40)), 70 + 30 * math.sin(math.radians(40)))
    return [
        ("V", 70, ["M0,0 L35,100 L70,0"]),
        ("e", 60, [f"M2,70 L60,70 A30,30 0 1,0 {num(e_end[0])},{num(e_end[1])}"]),
        ("l", 0, ["M0,-4 L0,100"]),
        ("m", 96, ["M0,40 L0,100", "M0,62 C0,32 48,32 48,62 L48,100", "M48,62 C48,32 96,32 96,62 L96,100"]),
        ("o", 60, ["M30,40 A30,30 0 1,0 30.1,40Z"]),
        ("r", 38, ["M0,40 L0,100", "M0,66 C0,42 20,36 38,42"]),
        ("a", 60, ["M60,70 A30,30 0 1,0 60,70.1", "M60,40 L60,100"]),
    ]


def wordmark(x, y, scale, colour, width=13):
    out, cx = [], 0
    for ch, w, strokes in _letters():
        for d in strokes:
            out.append(path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                            stroke_linejoin="round"))
        gap = 30 if ch != "l" else 34
        out_x = cx
        out[-len(strokes):] = [group(out[-len(strokes):], transform=translate(out_x, 0))]
        cx += w + gap
    return group(out, transform=f"translate({num(x)},{num(y)}) scale({scale})"), cx * scale


def logo():
    p = Picture(900, 360)
    k = 1.38
    mark, w = wordmark(0, 0, k, PLUM)
    x0 = (900 - (w - 30 * k)) / 2
    p.add(ellipse(450, 200, 430, 150, "#fff3ea", opacity=0.9))
    p.add(group([mark], transform=translate(x0, 110)))
    # A small lantern hangs over the "o", a heart glowing in it.
    lx = x0 + k * (70 + 30 + 60 + 30 + 0 + 34 + 96 + 30 + 30)
    p.add(line(lx, 20, lx, 50, PLUM, 4), rect(lx - 16, 48, 32, 8, PLUM, rx=3),
          ellipse(lx, 76, 26, 24, GOLD), heart(lx, 76, 0.32, ROSE), rect(lx - 16, 96, 32, 8, PLUM, rx=3))
    p.add(stroke_path("M210,300 Q450,340 690,300", ROSE, 6), heart(450, 318, 0.3, ROSE))
    return p


def loading():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(sky(p, w, h, "#f6c9a8", "#5b2a4c", "#e98a9b"))
    p.add(circle(540, 1180, 260, "#ffe3b0", opacity=0.5), circle(540, 1180, 170, "#fff0cc", opacity=0.8))
    p.add(path(smooth_d([(0, 1300), (200, 1240), (420, 1280), (640, 1230), (860, 1270), (1080, 1230), (1080, 1400), (0, 1400)]),
               "#8a4a6a"))
    p.add(water(p, 1380, w, 540, "#c0668a", "#3e2040", seed=5, sparkle="#ffe0b8", sparkle_opacity=0.5))
    # The lanterns keep to the sky above the chooser's heading (y 500 to 580) and clear of its
    # buttons (x 222 to 858), since the chooser stands on this picture too.
    for x, y, s, c in ((150, 320, 1.2, "#ffd36a"), (810, 360, 1.0, "#ff9f6a"), (620, 170, 0.8, "#ffb86a"),
                       (370, 140, 0.7, "#ffd36a"), (985, 940, 0.8, "#ffd36a")):
        p.add(lantern(x, y, s, c))
    return p


def menu_background():
    """A light backdrop for the menus: warm paper, a few lanterns, the harbour at the foot."""
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(rect(0, 0, w, h, p.linear([(0, "#fff6ee"), (0.7, "#fbe6dc"), (1, "#f4cfc4")], 0, 0, 0, h)))
    # Clear of the main menu's row at y 1150 to 1270 (its shortcuts stand at the sides).
    for x, y, s, c in ((140, 260, 0.9, "#f6c874"), (930, 200, 0.7, "#f4a98a"), (1010, 1060, 0.7, "#f6c874"),
                       (80, 1400, 0.6, "#f4a98a")):
        p.add(group([lantern(x, y, s, c)], opacity=0.55))
    p.add(path(smooth_d([(0, 1700), (220, 1650), (460, 1690), (700, 1640), (1080, 1690), (1080, 1920), (0, 1920)]),
               "#eab6b0", opacity=0.8))
    p.add(house(60, 1760, 170, 240, "#f3c4b4", "#e0948a", rows=1, cols=2, roof_h=50, seed=2, chimney=False,
                frame="#fbeee6", glass="#f6dcd4"),
          house(820, 1760, 190, 280, "#f0d2b8", "#e0948a", rows=2, cols=2, roof_h=50, seed=3, chimney=False,
                frame="#fbeee6", glass="#f6dcd4"))
    p.add(rect(0, 1760, w, 160, "#e8a8a4", opacity=0.7))
    for i in range(6):
        p.add(heart(120 + i * 170, 1850, 0.3, "#ffffff", opacity=0.5))
    return p


# ---- Title cards --------------------------------------------------------------------------

def banner(p, y=560, h=230):
    return [path(f"M60,{y + 20} Q540,{y - 30} 1020,{y + 20} L1000,{y + h} Q540,{y + h - 40} 80,{y + h}Z", CREAM, opacity=0.92),
            path(f"M60,{y + 20} Q540,{y - 30} 1020,{y + 20}", "none", stroke=ROSE, stroke_width=5),
            path(f"M80,{y + h} Q540,{y + h - 40} 1000,{y + h}", "none", stroke=ROSE, stroke_width=5),
            heart(540, y + h - 6, 0.35, ROSE)]


def prolog_salt_and_paper():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(sky(p, w, 1200, "#f9d7b9", "#bfe3f0", "#fbe9d7"))
    p.add(cloud(220, 300, 1.0), cloud(860, 420, 0.8))
    p.add(path(smooth_d([(0, 1120), (260, 1060), (560, 1100), (800, 1070), (1080, 1100), (1080, 1200), (0, 1200)]), "#9cb8b4"))
    p.add(house(60, 1180, 200, 360, "#f0a48c", "#c8654a", rows=2, cols=2, roof_h=70, seed=1),
          house(250, 1180, 180, 300, "#f6d58e", "#b85b43", rows=2, cols=2, roof_h=60, seed=2),
          house(700, 1180, 220, 380, "#a8d5ba", "#c8654a", rows=2, cols=2, roof_h=70, seed=3),
          house(900, 1180, 200, 320, "#f7ebd9", "#8c4a3c", rows=2, cols=2, roof_h=60, seed=4))
    p.add(water(p, 1180, w, 740, "#86c8dc", "#3e86a8", seed=11))
    # A paper boat in front, made of an open book's page.
    p.add(polygon([(360, 1580), (720, 1580), (640, 1680), (440, 1680)], "#fbf6ec", stroke="#c9b8a0", stroke_width=4),
          polygon([(540, 1380), (540, 1580), (400, 1580)], "#f4ecdc", stroke="#c9b8a0", stroke_width=4),
          polygon([(540, 1400), (680, 1580), (540, 1580)], "#fbf6ec", stroke="#c9b8a0", stroke_width=4),
          ellipse(540, 1700, 240, 20, "#2e6f8e", opacity=0.35))
    for k in range(4):
        p.add(line(470 + k * 40, 1610, 500 + k * 40, 1610, "#c9b8a0", 3))
    p.add(gull(300, 900, 1.6), gull(420, 860, 1.2), gull(780, 960, 1.4))
    p.add(*banner(p))
    return p


def prolog_paper_lanterns():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(sky(p, w, h, "#1d1840", "#7a4a6a", "#3c2a5a"))
    p.add(stars(w, 1100, 80, 12))
    r = random.Random(4)
    for i in range(22):
        x, y = r.uniform(60, 1020), r.uniform(120, 1500)
        if 480 < y < 860:
            y += 420
        s = 0.5 + (y / 1920) * 1.2
        p.add(lantern(x, y, s, r.choice(["#ffd36a", "#ff9f6a", "#ffb86a", "#ff7a8a"])))
    p.add(path(smooth_d([(0, 1700), (240, 1640), (520, 1690), (780, 1630), (1080, 1680), (1080, 1920), (0, 1920)]), "#2a1e38"))
    p.add(*banner(p))
    return p


def prolog_low_tide():
    w, h = 1080, 1920
    p = Picture(w, h)
    p.add(sky(p, w, 1100, "#c7e3ee", "#fbe3cc"))
    p.add(cloud(800, 260, 1.2), cloud(240, 420, 0.9, opacity=0.7))
    p.add(rect(860, 880, 50, 200, "#f4f1ea"), rect(860, 930, 50, 30, "#d65f4f"), polygon([(852, 880), (885, 846), (918, 880)], "#d65f4f"))
    p.add(water(p, 1060, w, 200, "#8ac7d8", "#6aaac4", seed=3))
    p.add(rect(0, 1240, w, 680, p.linear([(0, "#e8d2b0"), (1, "#d4b48a")], 0, 1240, 0, 1920)))
    for k in range(7):
        y = 1280 + k * 90
        p.add(path(f"M0,{y} Q270,{y - 20} 540,{y} Q810,{y + 20} 1080,{y}", "none", stroke="#c9a87c", stroke_width=5, opacity=0.6))
    p.add(ellipse(300, 1500, 160, 40, "#a6d2de", opacity=0.7), ellipse(760, 1700, 200, 46, "#a6d2de", opacity=0.6))
    # Shells and a starfish on the wet sand.
    p.add(path("M180,1780 Q220,1720 260,1780 Q220,1800 180,1780Z", "#f7d9c8", stroke="#c98f7a", stroke_width=3))
    pts = []
    for k in range(10):
        rr = 46 if k % 2 == 0 else 18
        a = math.radians(-90 + k * 36)
        pts.append((860 + rr * math.cos(a), 1560 + rr * math.sin(a)))
    p.add(path(smooth_d(pts, tension=0.35), "#f2a65a", stroke="#c8773a", stroke_width=3))
    p.add(gull(420, 900, 1.3), gull(560, 860, 1.0))
    p.add(*banner(p))
    return p


PROLOGS = {"Prolog_Chapter1": ("chapter1", prolog_salt_and_paper),
           "Prolog_Chapter2": ("chapter2", prolog_paper_lanterns),
           "Prolog_Chapter3": ("chapter3", prolog_low_tide)}

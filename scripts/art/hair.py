"""The heroine's hair styles: back pieces (behind the body), front pieces (the crown and the
fringe, in front of the face) and side locks. Every piece is drawn in the neutral tones and
tinted by the hair colour; its "_Ombre" twin is the same shape over the lower half of the box,
fading in downwards, tinted by the second colour.

Every front piece covers the head from temple to temple over the crown, so no forehead shows
above the hairline whatever back piece it is worn with."""

from dollkit import BASE, DARK, DEEP, LINE, SHADE, SOFT
from svgkit import ellipse, path, smooth_d, stroke_path

HAIR_FILL = SOFT       # the mid tone (the tint times 0.93)
HAIR_LIGHT = BASE      # highlight: the tint itself
HAIR_LINE = LINE
HAIR_W = 3.5


def _shape(points, fill=HAIR_FILL, tension=0.9, line=True):
    return path(smooth_d(points, tension=tension), fill,
                stroke=HAIR_LINE if line else None, stroke_width=HAIR_W if line else None,
                stroke_linejoin="round" if line else None)


def _strands(lines, color=DEEP, width=3):
    return [stroke_path(d, color, width, opacity=0.8) for d in lines]


def mirror(points):
    return [(-x, y) for x, y in points]


def sym(half):
    """A symmetric closed outline from its right half, starting at the top centre (x = 0)."""
    return half + [(-x, y) for x, y in reversed(half[1:])]


# ---- Back pieces (behind the head and body) ------------------------------------------------
# Heights are given for the heroine's anatomy (crown 372, chin 732, shoulders 808).

def _back(half_pts, strands=(), extra=()):
    return [_shape(sym(half_pts))] + list(extra) + _strands(strands)


def back01():  # long and straight, to the middle of the back
    half = [(0, 340), (96, 352), (152, 420), (170, 560), (172, 760), (178, 960), (168, 1110), (120, 1140), (60, 1120)]
    return _back(half, [f"M{x},520 L{x * 1.05},1090" for x in (-140, -100, 100, 140)])


def back02():  # a chin-length bob
    half = [(0, 338), (100, 352), (160, 430), (176, 580), (172, 720), (150, 770), (90, 760)]
    return _back(half, ["M-150,560 Q-160,690 -130,760", "M150,560 Q160,690 130,760"])


def back03():  # long waves to the waist
    half = [(0, 338), (100, 352), (158, 430), (176, 580), (196, 700), (176, 820), (204, 950), (184, 1080), (208, 1180),
            (150, 1230), (90, 1200), (40, 1220)]
    waves = ["M-160,600 Q-200,720 -170,830 Q-140,930 -190,1080", "M160,600 Q200,720 170,830 Q140,930 190,1080"]
    return _back(half, waves)


def back04():  # a high ponytail swinging behind the right shoulder
    cap = [(0, 340), (100, 352), (156, 430), (168, 560), (160, 680), (120, 720)]
    tail = [(110, 360), (190, 330), (240, 420), (250, 620), (236, 860), (210, 1010), (180, 1060), (178, 900),
            (196, 700), (180, 520), (140, 430)]
    return [_shape(tail), _shape(sym(cap)),
            ellipse(150, 380, 26, 22, DEEP, stroke=HAIR_LINE, stroke_width=3)] + \
        _strands(["M210,460 Q236,700 200,1000", "M190,500 Q210,700 196,900"])


def back05():  # a pixie crop: only the nape shows
    half = [(0, 338), (98, 350), (154, 420), (166, 540), (156, 650), (120, 690), (60, 700)]
    return _back(half)


def back06():  # very long and straight, to the hips
    half = [(0, 340), (96, 352), (152, 420), (168, 560), (174, 800), (184, 1050), (186, 1280), (150, 1310), (80, 1290)]
    return _back(half, [f"M{x},520 L{x * 1.06},1270" for x in (-150, -110, 110, 150)])


def back07():  # shoulder length with the ends flipped out
    half = [(0, 338), (100, 352), (160, 430), (176, 600), (180, 760), (214, 850), (190, 880), (140, 850), (80, 850)]
    return _back(half, ["M-160,560 Q-170,740 -200,850", "M160,560 Q170,740 200,850"])


def back08():  # a loose braid hanging behind the right side
    cap = [(0, 340), (100, 352), (158, 430), (172, 580), (166, 720), (120, 760)]
    out = [_shape(sym(cap))]
    y = 700
    for i in range(6):
        x = 176 + (8 if i % 2 else -8)
        out.append(ellipse(x, y + i * 70, 34 - i * 2, 42, HAIR_FILL, stroke=HAIR_LINE, stroke_width=3))
    out.append(path("M160,1110 Q176,1190 196,1110Z", HAIR_FILL, stroke=HAIR_LINE, stroke_width=3))
    out.append(ellipse(177, 1104, 22, 10, DEEP))
    return out


def back09():  # short, tucked at the nape (worn under the cap)
    half = [(0, 340), (100, 352), (158, 430), (170, 560), (164, 690), (130, 740), (70, 740)]
    return _back(half)


def back10():  # layered, to the chest
    half = [(0, 338), (100, 352), (160, 430), (178, 600), (184, 800), (170, 930), (120, 960), (130, 880), (80, 920)]
    return _back(half, ["M-160,560 L-172,900", "M160,560 L172,900", "M-120,620 L-130,900", "M120,620 L130,900"])


def back11():  # big curls, to the shoulders
    out = []
    blobs = [(0, 330, 110), (-120, 370, 90), (120, 370, 90), (-180, 480, 80), (180, 480, 80), (-200, 600, 80),
             (200, 600, 80), (-190, 720, 78), (190, 720, 78), (-150, 820, 70), (150, 820, 70), (-90, 760, 70),
             (90, 760, 70)]
    for x, y, r in blobs:
        out.append(ellipse(x, y, r, r * 0.92, HAIR_FILL, stroke=HAIR_LINE, stroke_width=3))
    for x, y, r in blobs:
        out.append(ellipse(x, y, r - 6, r * 0.92 - 6, HAIR_FILL))
    for x, y, r in blobs[3:]:
        out.append(path(f"M{x - r * 0.5},{y} q{r * 0.5},{-r * 0.5} {r},0", "none", stroke=DEEP, stroke_width=3))
    return out


def back12():  # shoulder length, straight (worn under the hood)
    half = [(0, 338), (100, 352), (158, 430), (172, 600), (176, 820), (140, 850), (90, 830)]
    return _back(half, ["M-150,560 L-160,820", "M150,560 L160,820"])


BACKS = {"HairBack01": back01, "HairBack02": back02, "HairBack03": back03, "HairBack04": back04,
         "HairBack05": back05, "HairBack06": back06, "HairBack07": back07, "HairBack08": back08,
         "HairBack09": back09, "HairBack10": back10, "HairBack11": back11, "HairBack12": back12}


# ---- Front pieces (crown and fringe, in front of the face) ----------------------------------
# The crown cap runs from one temple (x -146, y ~590, in front of the ear's top) over the top of
# the head; the fringe hangs from it.

def _cap(left_y=600, right_y=600, top=336):
    return [(-146, left_y), (-150, 470), (-112, 372), (-40, top + 2), (40, top + 2), (112, 372), (150, 470),
            (146, right_y)]


def _front(cap_inner, strands=(), highlight=True):
    """cap_inner: the fringe edge from the right temple back to the left one."""
    pts = _cap() + cap_inner
    out = [_shape(pts, tension=0.85)]
    if highlight:
        out.append(path("M-100,400 Q0,350 100,400 Q0,378 -100,400Z", HAIR_LIGHT, opacity=0.9))
    return out + _strands(strands)


def front1():  # side-swept fringe from a left parting
    inner = [(138, 560), (124, 520), (96, 486), (60, 468), (20, 470), (-30, 490), (-70, 470), (-100, 500), (-128, 560)]
    return _front(inner, ["M-60,380 Q20,420 120,520", "M-40,380 Q40,440 90,490"])


def front2():  # centre parting, curtain fringe
    inner = [(140, 580), (120, 510), (80, 460), (36, 430), (8, 410), (-8, 410), (-36, 430), (-80, 460),
             (-120, 510), (-140, 580)]
    return _front(inner, ["M0,352 Q60,400 120,520", "M0,352 Q-60,400 -120,520"])


def front3():  # parted to the side, no fringe: the forehead shows
    inner = [(140, 560), (128, 470), (100, 420), (60, 404), (-10, 392), (-60, 410), (-100, 430), (-130, 480), (-140, 560)]
    return _front(inner, ["M-30,352 Q60,380 130,470"])


def front4():  # a straight, blunt fringe
    inner = [(140, 560), (134, 512), (100, 512), (60, 516), (20, 512), (-20, 516), (-60, 512), (-100, 516), (-134, 512),
             (-140, 560)]
    return _front(inner, [f"M{x},380 L{x},505" for x in (-90, -45, 0, 45, 90)])


def front5():  # a pixie crop: short, textured tufts
    inner = [(146, 560), (128, 470), (104, 478), (84, 444), (50, 470), (24, 436), (-8, 470), (-40, 440), (-70, 476),
             (-98, 448), (-126, 486), (-146, 560)]
    return _front(inner, ["M-90,380 L-70,440", "M0,360 L20,430", "M80,380 L90,440"])


def front6():  # a soft wave from a right parting (worn under the beret)
    inner = [(140, 560), (128, 500), (104, 470), (70, 486), (30, 470), (-10, 440), (-50, 460), (-96, 500), (-134, 560)]
    return _front(inner, ["M40,360 Q-30,400 -110,520"])


def front7():  # wavy fringe
    inner = [(140, 560), (120, 500), (100, 490), (80, 500), (60, 476), (30, 500), (0, 480), (-30, 502), (-60, 478),
             (-90, 500), (-120, 490), (-138, 560)]
    return _front(inner, ["M-60,390 Q-70,450 -60,480", "M40,390 Q30,450 40,480"])


def front8():  # short strands peeking under a cap
    inner = [(146, 600), (132, 520), (110, 500), (80, 520), (40, 500), (0, 520), (-40, 500), (-80, 520), (-112, 500),
             (-134, 520), (-146, 600)]
    return _front(inner, highlight=False)


def front9():  # curly fringe
    out = [_shape(_cap() + [(140, 560), (128, 500), (-128, 500), (-140, 560)], tension=0.85)]
    for x in (-110, -66, -22, 22, 66, 110):
        out.append(ellipse(x, 478, 30, 28, HAIR_FILL, stroke=HAIR_LINE, stroke_width=3))
    for x in (-88, -44, 0, 44, 88):
        out.append(ellipse(x, 440, 30, 28, HAIR_FILL, stroke=HAIR_LINE, stroke_width=3))
    out.append(path("M-100,400 Q0,350 100,400 Q0,378 -100,400Z", HAIR_LIGHT, opacity=0.9))
    return out


def front10():  # a small fringe (worn inside the hood)
    inner = [(140, 560), (124, 500), (90, 470), (50, 480), (10, 462), (-30, 480), (-70, 466), (-110, 490), (-138, 560)]
    return _front(inner, ["M-20,380 Q0,430 20,470"])


FRONTS = {"HairFront1": front1, "HairFront2": front2, "HairFront3": front3, "HairFront4": front4,
          "HairFront5": front5, "HairFront6": front6, "HairFront7": front7, "HairFront8": front8,
          "HairFront9": front9, "HairFront10": front10}


# ---- Side locks (in front of the shoulders) ------------------------------------------------

def side_short(side):
    pts = [(136, 520), (162, 560), (170, 660), (156, 760), (138, 700), (132, 600)]
    return [_shape([(side * x, y) for x, y in pts])] + _strands([f"M{side * 150},580 Q{side * 162},670 {side * 152},740"])


def side_long(side):
    pts = [(132, 520), (164, 580), (176, 720), (168, 880), (182, 1000), (150, 1060), (150, 940), (140, 800),
           (132, 640)]
    return [_shape([(side * x, y) for x, y in pts])] + \
        _strands([f"M{side * 152},600 Q{side * 170},800 {side * 160},1020"])


SIDES = {"HairSide1": lambda: side_short(-1), "HairSide2": lambda: side_short(1),
         "HairSide3": lambda: side_long(-1), "HairSide4": lambda: side_long(1)}

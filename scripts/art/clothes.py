"""Garments over the anatomy: tops, bottoms, dresses, jackets, scarfs, and the extras (head
wear, hair accessories, jewellery, glasses). Custom garments are drawn in the neutral tones and
tinted by the colour the player picks for the slot; the ready-made outfits and the cast pass tone
functions that bake their own colours in."""

from dollkit import BASE, DARK, DEEP, LINE, OUTLINE_W, SHADE, SOFT
from svgkit import circle, ellipse, line, multiply, path, poly_d, polygon, rect, shade, smooth_d, stroke_path

W = OUTLINE_W


def lerp(a, b, t):
    return a + (b - a) * t


def _arm_x(a, y, outer, side):
    """The arm's outer or inner edge at height y (doll space), on side -1 / 1."""
    xs = a.arm_out if outer else a.arm_in
    ys = (a.shoulder_y + 34 if outer else a.armpit_y, a.elbow_y, a.wrist_y)
    if y <= ys[0]:
        x = xs[0]
    elif y <= ys[1]:
        x = lerp(xs[0], xs[1], (y - ys[0]) / (ys[1] - ys[0]))
    else:
        x = lerp(xs[1], xs[2], min(1, (y - ys[1]) / (ys[2] - ys[1])))
    return x * (1 if side < 0 else -1)


def sleeve(a, t, side, end_y, width=8, cuff=True, puff=0):
    """A sleeve from the shoulder down the arm to end_y."""
    s = side
    sy = a.shoulder_y
    o_top = (s * (a.shoulder_hw + 14 + puff), sy + 2)
    pts = [(s * (a.shoulder_hw - 30), sy - 10), o_top]
    for y in (sy + 40, (sy + end_y) / 2, end_y):
        pts.append((_arm_x(a, y, True, s) + s * width + (s * puff * 0.6 if y < sy + 80 else 0), y))
    for y in (end_y, max(a.armpit_y + 10, (a.armpit_y + end_y) / 2)):
        pts.append((_arm_x(a, y, False, s) - s * width * 0.6, y))
    pts.append((s * (a.chest_hw - 14), a.armpit_y))
    out = [path(smooth_d(pts, tension=0.6), t(BASE), stroke=t(LINE), stroke_width=W, stroke_linejoin="round")]
    if cuff:
        ox, ix = _arm_x(a, end_y, True, s) + s * width, _arm_x(a, end_y, False, s) - s * width * 0.6
        out.append(path(f"M{ox},{end_y - 20} L{ix},{end_y - 20} L{ix},{end_y} L{ox},{end_y}Z", t(SOFT),
                        stroke=t(LINE), stroke_width=2.5))
    out.append(path(f"M{_arm_x(a, a.elbow_y, False, s) - s * 2},{min(end_y - 30, a.elbow_y)} q{s * -14},10 {s * -24},2",
                    "none", stroke=t(SHADE), stroke_width=3, stroke_linecap="round"))
    return out


def bodice(a, t, neck="round", hem_y=None, hem_flare=0, strap=None, fill=BASE, waist_in=0):
    """The torso part of a top or dress, from the neckline to hem_y."""
    hem_y = hem_y or a.hip_y + 8
    sw, sy = a.shoulder_hw, a.shoulder_y
    nk = a.neck_hw
    if neck == "round":
        neck_pts = [(-nk - 18, sy - 22), (0, sy + 26), (nk + 18, sy - 22)]
    elif neck == "v":
        neck_pts = [(-nk - 14, sy - 22), (0, sy + 110), (nk + 14, sy - 22)]
    elif neck == "scoop":
        neck_pts = [(-nk - 36, sy - 16), (0, sy + 70), (nk + 36, sy - 16)]
    elif neck == "high":
        neck_pts = [(-nk - 6, a.neck_top + 30), (0, a.neck_top + 40), (nk + 6, a.neck_top + 30)]
    else:  # "off": off the shoulders
        neck_pts = [(-sw - 6, sy + 40), (0, sy + 74), (sw + 6, sy + 40)]
    hip_w = a.hip_hw + 6 + hem_flare

    def waist_x(y):
        if y <= a.waist_y:
            return lerp(a.chest_hw + 6, a.waist_hw + 8 - waist_in, (y - a.armpit_y) / (a.waist_y - a.armpit_y))
        return lerp(a.waist_hw + 8 - waist_in, hip_w, min(1, (y - a.waist_y) / max(1, a.hip_y - a.waist_y)))

    right = []
    if strap:
        right += [(strap[0], sy - 16), (strap[1], sy - 14), (strap[1] + 6, a.armpit_y - 20)]
    elif neck == "off":
        right += [(sw + 10, sy + 40)]
    else:
        right += [(nk + 18 if neck != "high" else nk + 6, sy - 24), (sw * 0.75, sy - 10), (sw + 4, sy + 6)]
    right += [(a.chest_hw + 8, a.armpit_y), (waist_x(min(hem_y, a.waist_y)), min(hem_y, a.waist_y))]
    if hem_y > a.waist_y + 40:
        right.append((waist_x(hem_y), hem_y - 10))
    bottom_x = right[-1][0]
    hem = [(bottom_x, hem_y), (bottom_x * 0.5, hem_y + 6), (0, hem_y + 8), (-bottom_x * 0.5, hem_y + 6), (-bottom_x, hem_y)]
    left = [(-x, y) for x, y in reversed(right)]
    if strap:
        # The neckline between the straps dips (a sweetheart line).
        pts = [(-strap[0], sy - 16), (-strap[0] + 6, a.armpit_y - 6), (0, a.armpit_y + 4),
               (strap[0] - 6, a.armpit_y - 6)] + right + hem + left[:-1]
    else:
        pts = [neck_pts[1], neck_pts[2]] + right + hem + left + [neck_pts[0]]
    return [path(smooth_d(pts, tension=0.55), t(fill), stroke=t(LINE), stroke_width=W, stroke_linejoin="round")]


def skirt(a, t, top_y, hem_y, flare, folds=4, fill=BASE):
    tw = a.waist_hw + 4 if top_y < a.waist_y + 30 else a.hip_hw + 8
    hw = a.hip_hw + flare
    # Starting at the middle of the waist keeps the curve the same on both sides.
    # At the hips the skirt keeps to them (a top over it covers it there) and flares below.
    pts = [(0, top_y), (tw, top_y), (a.hip_hw + 6, a.hip_y + 10), (hw, hem_y - 10),
           (hw * 0.5, hem_y + 8), (0, hem_y + 4), (-hw * 0.5, hem_y + 8), (-hw, hem_y - 10),
           (-a.hip_hw - 6, a.hip_y + 10), (-tw, top_y)]
    out = [path(smooth_d(pts, tension=0.45), t(fill), stroke=t(LINE), stroke_width=W, stroke_linejoin="round")]
    for i in range(1, folds + 1):
        fx = -hw + 2 * hw * i / (folds + 1)
        out.append(stroke_path(f"M{fx * 0.45},{a.hip_y + 30} L{fx * 0.9},{hem_y - 10}", t(SHADE), 4))
    return out


def waistband(a, t, grow=0, top=8, bottom=16, flare=0):
    # Close to the waist, so a top worn over it hides it (its sides would show
    # beside the top's own waist otherwise).
    x = a.waist_hw + 4 + grow
    return path(f"M{-x},{a.waist_y - top} L{x},{a.waist_y - top} L{x + flare},{a.waist_y + bottom} "
                f"L{-x - flare},{a.waist_y + bottom}Z", t(SOFT), stroke=t(LINE), stroke_width=2.5)


def trousers(a, t, hem_y, wide=0, fill=BASE, fly=True):
    out = []
    for side in (-1, 1):
        s = side
        pts = [(s * 2, a.waist_y - 4), (s * (a.waist_hw + 4), a.waist_y - 4), (s * (a.hip_hw + 6), a.hip_y),
               (s * (a.hip_hw - 2), a.hip_y + 200), (s * (a.hip_hw - 20 + wide), a.knee_y),
               (s * (a.hip_hw - 36 + wide * 1.6), hem_y), (s * (18 - wide * 0.4), hem_y + 4),
               (s * (30), a.knee_y), (s * 20, a.crotch_y + 80), (s * 4, a.crotch_y)]
        out.append(path(smooth_d(pts, tension=0.45), t(fill), stroke=t(LINE), stroke_width=W, stroke_linejoin="round"))
        out.append(stroke_path(f"M{s * (a.hip_hw - 50)},{a.hip_y + 60} L{s * (a.hip_hw - 62 + wide)},{hem_y - 20}", t(SOFT), 4))
    out.append(waistband(a, t))
    if fly:
        out.append(stroke_path(f"M6,{a.waist_y + 16} Q8,{a.crotch_y - 40} 22,{a.crotch_y - 20}", t(DEEP), 3))
    return out


# ---- Tops (custom slot 2) --------------------------------------------------------------------

def top_tee(a, t):
    return [*sleeve(a, t, -1, a.shoulder_y + 130, cuff=False), *sleeve(a, t, 1, a.shoulder_y + 130, cuff=False),
            *bodice(a, t, "round"), stroke_path(f"M{-a.neck_hw - 18},{a.shoulder_y - 22} Q0,{a.shoulder_y + 34} "
                                                f"{a.neck_hw + 18},{a.shoulder_y - 22}", t(SHADE), 5)]


def top_blouse(a, t):
    out = [*sleeve(a, t, -1, a.shoulder_y + 150, puff=12), *sleeve(a, t, 1, a.shoulder_y + 150, puff=12),
           *bodice(a, t, "round")]
    sy = a.shoulder_y
    for side in (-1, 1):
        out.append(path(f"M0,{sy + 20} L{side * (a.neck_hw + 22)},{sy - 22} L{side * 54},{sy + 30} Q{side * 20},{sy + 40} 0,{sy + 22}Z",
                        t(BASE), stroke=t(LINE), stroke_width=2.5))
    for k in range(4):
        out.append(circle(0, sy + 60 + k * 70, 5, t(DEEP)))
    return out


def top_sweater(a, t):
    out = [*sleeve(a, t, -1, a.wrist_y + 8, width=10), *sleeve(a, t, 1, a.wrist_y + 8, width=10),
           *bodice(a, t, "round", hem_y=a.hip_y + 20, hem_flare=4)]
    out.append(path(f"M{-a.neck_hw - 20},{a.shoulder_y - 24} Q0,{a.shoulder_y + 30} {a.neck_hw + 20},{a.shoulder_y - 24} "
                    f"L{a.neck_hw + 8},{a.shoulder_y - 34} Q0,{a.shoulder_y + 12} {-a.neck_hw - 8},{a.shoulder_y - 34}Z",
                    t(SOFT), stroke=t(LINE), stroke_width=2.5))
    out.append(path(f"M{-a.hip_hw - 8},{a.hip_y} L{a.hip_hw + 8},{a.hip_y} L{a.hip_hw + 10},{a.hip_y + 28} L{-a.hip_hw - 10},{a.hip_y + 28}Z",
                    t(SOFT), stroke=t(LINE), stroke_width=2.5))
    for x in (-50, 0, 50):
        out.append(stroke_path(f"M{x},{a.shoulder_y + 60} l0,{a.waist_y - a.shoulder_y - 40}", t(SOFT), 5))
    return out


def top_tank(a, t):
    return [*bodice(a, t, "scoop", strap=(a.neck_hw + 26, a.neck_hw + 52))]


def top_shirt(a, t):
    out = [*sleeve(a, t, -1, a.elbow_y + 10, width=10), *sleeve(a, t, 1, a.elbow_y + 10, width=10),
           *bodice(a, t, "v", hem_y=a.hip_y + 14)]
    sy = a.shoulder_y
    for side in (-1, 1):
        out.append(polygon([(side * (a.neck_hw + 4), sy - 34), (side * (a.neck_hw + 40), sy - 10), (side * 26, sy + 60),
                            (side * 6, sy + 40)], t(BASE), stroke=t(LINE), stroke_width=2.5, stroke_linejoin="round"))
    out.append(stroke_path(f"M0,{sy + 110} L0,{a.hip_y + 10}", t(LINE), 2.5))
    for k in range(4):
        out.append(circle(8, sy + 140 + k * 60, 4.5, t(DEEP)))
    out.append(rect(50, sy + 70, 40, 44, t(SOFT), stroke=t(LINE), stroke_width=2))
    return out


# ---- Bottoms (custom slot 3) -----------------------------------------------------------------

def bottom_jeans(a, t):
    out = trousers(a, t, a.ankle_y - 10)
    for side in (-1, 1):
        out.append(path(f"M{side * 30},{a.waist_y + 16} Q{side * 60},{a.hip_y - 40} {side * (a.hip_hw - 10)},{a.waist_y + 40}",
                        "none", stroke=t(DEEP), stroke_width=3))
        out.append(stroke_path(f"M{side * (a.hip_hw - 60)},{a.ankle_y - 40} L{side * 22},{a.ankle_y - 36}", t(SHADE), 4))
    return out


def bottom_skirt(a, t):
    out = skirt(a, t, a.waist_y - 6, a.y(1420), 50, folds=5)
    out.append(waistband(a, t, grow=2, top=10, flare=2))
    return out


def bottom_shorts(a, t):
    hem = a.y(1345)
    out = []
    for side in (-1, 1):
        s = side
        pts = [(s * 2, a.waist_y - 4), (s * (a.waist_hw + 10), a.waist_y - 4), (s * (a.hip_hw + 8), a.hip_y),
               (s * (a.hip_hw + 12), hem - 10), (s * (a.hip_hw + 6), hem + 4), (s * 12, hem + 8), (s * 6, a.crotch_y + 30),
               (0, a.crotch_y)]
        out.append(path(smooth_d(pts, tension=0.4), t(BASE), stroke=t(LINE), stroke_width=W, stroke_linejoin="round"))
        out.append(path(f"M{s * (a.hip_hw + 10)},{hem - 20} L{s * 12},{hem - 14} L{s * 12},{hem + 8} L{s * (a.hip_hw + 6)},{hem + 4}Z",
                        t(SOFT), stroke=t(LINE), stroke_width=2.5))
        out.append(path(f"M{s * 30},{a.waist_y + 16} Q{s * 60},{a.hip_y - 40} {s * (a.hip_hw - 10)},{a.waist_y + 40}",
                        "none", stroke=t(DEEP), stroke_width=3))
    out.append(waistband(a, t))
    out.append(stroke_path(f"M6,{a.waist_y + 16} Q8,{a.crotch_y - 40} 22,{a.crotch_y - 20}", t(DEEP), 3))
    return out


def bottom_trousers(a, t):
    out = trousers(a, t, a.floor - 30, wide=18, fly=False)
    out.append(rect(-6, a.waist_y + 30, 12, 10, t(DEEP)))
    return out


def bottom_long_skirt(a, t):
    out = skirt(a, t, a.waist_y - 6, a.y(1900), 90, folds=6)
    out.append(waistband(a, t, grow=2, top=10, bottom=20, flare=2))
    return out


# ---- Dresses (custom slot 0; a dress replaces top and bottom) -------------------------------

def dress_sun(a, t):  # Dress_1: straps, fitted bodice, skirt to the knee
    out = skirt(a, t, a.waist_y - 10, a.knee_y - 30, 70, folds=5)
    out += bodice(a, t, "scoop", hem_y=a.waist_y + 10, strap=(a.neck_hw + 30, a.neck_hw + 50), waist_in=6)
    out.append(stroke_path(f"M{-a.waist_hw},{a.waist_y + 6} L{a.waist_hw},{a.waist_y + 6}", t(DEEP), 4))
    return out


def dress_short(a, t):  # Dress_2: short sleeves, round collar, A-line to mid-thigh
    out = [*sleeve(a, t, -1, a.shoulder_y + 120, cuff=False), *sleeve(a, t, 1, a.shoulder_y + 120, cuff=False)]
    out += skirt(a, t, a.chest_y, a.y(1400), 60, folds=4)
    out += bodice(a, t, "round", hem_y=a.waist_y - 20)
    sy = a.shoulder_y
    for side in (-1, 1):
        out.append(path(f"M0,{sy + 24} Q{side * 30},{sy + 60} {side * 60},{sy + 10} L{side * (a.neck_hw + 18)},{sy - 22} Q{side * 20},{sy + 10} 0,{sy + 24}Z",
                        t(SOFT), stroke=t(LINE), stroke_width=2.5))
    return out


def dress_wrap(a, t):  # Dress_3: V neck, three-quarter sleeves, below the knee (its belt apart)
    out = [*sleeve(a, t, -1, a.elbow_y + 70, width=10), *sleeve(a, t, 1, a.elbow_y + 70, width=10)]
    out += skirt(a, t, a.waist_y - 10, a.knee_y + 40, 80, folds=5)
    out += bodice(a, t, "v", hem_y=a.waist_y + 10, waist_in=4)
    out.append(stroke_path(f"M{-a.neck_hw - 14},{a.shoulder_y - 20} L{a.waist_hw},{a.waist_y}", t(SHADE), 4))
    out.append(stroke_path(f"M{a.waist_hw * 0.4},{a.waist_y + 20} Q{a.hip_hw * 0.3},{a.hip_y + 100} {a.hip_hw * 0.6},{a.knee_y + 40}", t(SHADE), 4))
    return out


def dress_belt(a, t):
    y = a.waist_y
    return [path(f"M{-a.waist_hw - 10},{y - 14} L{a.waist_hw + 10},{y - 14} L{a.waist_hw + 11},{y + 14} L{-a.waist_hw - 11},{y + 14}Z",
                 t(DEEP), stroke=t(DARK), stroke_width=2.5),
            path(f"M{a.waist_hw - 30},{y} l-12,34 l14,2 l8,-28Z", t(DEEP), stroke=t(DARK), stroke_width=2),
            rect(a.waist_hw - 44, y - 14, 22, 28, t(SHADE), stroke=t(DARK), stroke_width=2, rx=3)]


def dress_gown(a, t):  # Dress_4_Gown: off the shoulders, to the floor
    out = skirt(a, t, a.waist_y - 10, a.floor - 6, 150, folds=7)
    out += bodice(a, t, "off", hem_y=a.waist_y + 10, waist_in=6)
    sy = a.shoulder_y
    out.append(path(f"M{-a.shoulder_hw - 16},{sy + 30} Q0,{sy + 90} {a.shoulder_hw + 16},{sy + 30} L{a.shoulder_hw + 18},{sy + 56} "
                    f"Q0,{sy + 116} {-a.shoulder_hw - 18},{sy + 56}Z", t(SOFT), stroke=t(LINE), stroke_width=2.5))
    return out


# ---- Jackets (custom slot 1) -----------------------------------------------------------------

def jacket_open(a, t, hem_y, collar=True):
    """The two fronts of an open jacket or coat (the top shows between them)."""
    out = []
    sy, sw = a.shoulder_y, a.shoulder_hw
    for side in (-1, 1):
        s = side
        pts = [(s * (a.neck_hw + 8), sy - 30), (s * (sw + 8), sy - 2), (s * (sw + 18), sy + 40),
               (s * (a.chest_hw + 12), a.armpit_y + 10), (s * (a.waist_hw + 18), a.waist_y),
               (s * (a.hip_hw + 14 + max(0, hem_y - a.hip_y) * 0.08), hem_y), (s * 46, hem_y + 4),
               (s * 40, a.waist_y), (s * 34, sy + 160), (s * (a.neck_hw + 2), sy - 10)]
        out.append(path(smooth_d(pts, tension=0.45), t(BASE), stroke=t(LINE), stroke_width=W, stroke_linejoin="round"))
        if collar:
            out.append(polygon([(s * (a.neck_hw + 4), sy - 30), (s * (a.neck_hw + 44), sy - 8), (s * 60, sy + 90),
                                (s * 36, sy + 160), (s * (a.neck_hw + 2), sy - 8)], t(SOFT), stroke=t(LINE),
                               stroke_width=2.5, stroke_linejoin="round"))
        out.append(rect(s * 70 - 22, a.waist_y + 40, 44, 8, t(DEEP), rx=3))
    return out


def jacket_1(a, t):
    out = jacket_open(a, t, a.hip_y + 10)
    for side in (-1, 1):
        out.append(rect(side * 76 - 18, a.armpit_y + 20, 36, 30, t(SOFT), stroke=t(LINE), stroke_width=2))
    return out


def jacket_sleeve(a, t, side, length=None):
    return sleeve(a, t, side, length or (a.wrist_y - 4), width=14)


def jacket_2(a, t):  # a cropped cardigan with elbow sleeves
    out = [*sleeve(a, t, -1, a.elbow_y - 10, width=12), *sleeve(a, t, 1, a.elbow_y - 10, width=12)]
    out += jacket_open(a, t, a.waist_y - 20, collar=False)
    for k in range(3):
        out.append(circle(-46, a.shoulder_y + 160 + k * 50, 5, t(DEEP)))
    return out


def jacket_coat(a, t):  # Jacket_3_Coat: open coat to the calf
    out = jacket_open(a, t, a.y(1720))
    out.append(path(f"M{-a.waist_hw - 20},{a.waist_y - 12} L{-40},{a.waist_y - 12} L{-40},{a.waist_y + 14} L{-a.waist_hw - 20},{a.waist_y + 14}Z",
                    t(DEEP)))
    out.append(path(f"M{a.waist_hw + 20},{a.waist_y - 12} L{40},{a.waist_y - 12} L{40},{a.waist_y + 14} L{a.waist_hw + 20},{a.waist_y + 14}Z",
                    t(DEEP)))
    return out


# ---- Scarfs (custom slot 4) ------------------------------------------------------------------

def scarf_wrap(a, t):  # Scarf_1: wrapped snugly, short ends
    y = a.neck_top + 60
    out = [path(f"M{-a.neck_hw - 34},{y} Q0,{y - 26} {a.neck_hw + 34},{y} L{a.neck_hw + 44},{y + 56} Q0,{y + 86} {-a.neck_hw - 44},{y + 56}Z",
                t(BASE), stroke=t(LINE), stroke_width=W, stroke_linejoin="round"),
           path(f"M{10},{y + 50} L60,{y + 60} L66,{y + 150} L24,{y + 150}Z", t(SOFT), stroke=t(LINE), stroke_width=W,
                stroke_linejoin="round")]
    for k in range(3):
        out.append(stroke_path(f"M{-a.neck_hw - 20 + k * 36},{y + 4} l10,60", t(SHADE), 3))
    return out


def scarf_long(a, t):  # Scarf_2: loosely looped, long tails down the front
    y = a.neck_top + 56
    out = [path(f"M{-a.neck_hw - 38},{y} Q0,{y - 30} {a.neck_hw + 38},{y} L{a.neck_hw + 48},{y + 50} Q0,{y + 80} {-a.neck_hw - 48},{y + 50}Z",
                t(BASE), stroke=t(LINE), stroke_width=W, stroke_linejoin="round")]
    for x0, x1, ln in ((-40, 10, 330), (20, 74, 280)):
        out.append(path(f"M{x0},{y + 40} L{x1},{y + 44} L{x1 + 6},{y + ln} L{x0 + 4},{y + ln + 6}Z", t(BASE), stroke=t(LINE),
                        stroke_width=W, stroke_linejoin="round"))
        for k in range(4):
            out.append(stroke_path(f"M{x0 + 6 + k * 12},{y + ln + 4} l0,20", t(LINE), 3))
    return out

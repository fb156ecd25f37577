"""Bodies: head, neck, torso, arms, legs and shoes in doll space, from an anatomy. The heroine's
skin parts are drawn in the neutral tones (the skin colour tints them); the cast's come through
a tone function that multiplies their own skin colour in."""

from dollkit import BASE, DARK, DEEP, FLOOR, LINE, OUTLINE_W, SHADE, SOFT
from svgkit import circle, ellipse, multiply, path, shade, smooth_d, stroke_path


def tones(colour=None):
    """The tone function of a piece: the neutral tone itself, or multiplied by a colour."""
    if colour is None:
        return lambda t: t
    return lambda t: multiply(t, colour)


class Anatomy:
    """Key heights (doll space, y down, floor at FLOOR) and half widths of a figure."""

    def __init__(self, male=False, scale=1.0, width=1.0, crown=372):
        self.male = male

        def y(v):  # heights scale about the floor
            return FLOOR - (FLOOR - v) * scale

        def x(v):
            return v * width
        self.y, self.x = y, x
        self.crown = y(crown)
        head = 360 if not male else 352   # crown to chin, kept near constant
        self.chin = self.crown + head
        self.head_hw = 134 if not male else 132
        self.ear_y = self.crown + 240
        self.eye_y = self.crown + 220
        self.brow_y = self.crown + 168 if not male else self.crown + 166
        self.nose_y = self.crown + 268
        self.mouth_y = self.crown + 312 if not male else self.crown + 306
        s = 1.0 if not male else 1.0
        self.neck_hw = x(33 if not male else 42)
        self.neck_top = self.chin - 40
        self.shoulder_y = y(808) if not male else y(790)
        self.shoulder_hw = x(124 if not male else 158)
        self.chest_y = y(930)
        self.chest_hw = x(112 if not male else 140)
        self.waist_y = y(1060)
        self.waist_hw = x(84 if not male else 120)
        self.hip_y = y(1170)
        self.hip_hw = x(116 if not male else 122)
        self.crotch_y = y(1258)
        self.knee_y = y(1575)
        self.ankle_y = y(1945)
        self.floor = FLOOR
        # Arms hang at the sides: the outer edge's x at shoulder, elbow, wrist.
        sw = self.shoulder_hw
        self.arm_out = (x(-(sw + 22)), x(-(sw + 34)), x(-(sw + 36)))
        self.arm_in = (x(-(sw - 8)), x(-(sw + 0)), x(-(sw + 4)))
        self.elbow_y = y(1040)
        self.wrist_y = y(1195)
        self.hand_y = y(1292) if not male else y(1300)
        self.armpit_y = y(905) if not male else y(890)


# ---- Head -------------------------------------------------------------------------------

def head_outline(a):
    c, ch, hw = a.crown, a.chin, a.head_hw
    h = ch - c
    if a.male:
        pts = [(0, c), (hw * 0.6, c + 10), (hw * 0.95, c + h * 0.2), (hw, c + h * 0.45),
               (hw * 0.96, c + h * 0.64), (hw * 0.82, c + h * 0.82), (hw * 0.45, c + h * 0.97), (0, ch)]
    else:
        pts = [(0, c), (hw * 0.58, c + 12), (hw * 0.93, c + h * 0.2), (hw, c + h * 0.42),
               (hw * 0.95, c + h * 0.62), (hw * 0.76, c + h * 0.82), (hw * 0.4, c + h * 0.96), (0, ch)]
    return pts + [(-x, y) for x, y in reversed(pts[1:-1])]


def head(a, t):
    ey = a.ear_y
    hw = a.head_hw
    out = []
    for side in (-1, 1):
        out.append(ellipse(side * (hw - 2), ey, 17, 30, t(BASE), stroke=t(LINE), stroke_width=OUTLINE_W))
        out.append(path(f"M{side * (hw + 4)},{ey - 16} q{side * 8},14 {side * -2},30", "none", stroke=t(DEEP),
                        stroke_width=3, stroke_linecap="round"))
    out.append(path(smooth_d(head_outline(a)), t(BASE), stroke=t(LINE), stroke_width=OUTLINE_W))
    return out


def neck(a, t):
    w, top, bottom = a.neck_hw, a.neck_top, a.shoulder_y + 24
    body = path(f"M{-w},{top} L{-w - 2},{bottom} L{w + 2},{bottom} L{w},{top}Z", t(BASE))
    edges = [stroke_path(f"M{-w},{top} L{-w - 2},{bottom - 14}", t(LINE), OUTLINE_W),
             stroke_path(f"M{w},{top} L{w + 2},{bottom - 14}", t(LINE), OUTLINE_W)]
    chin_shadow = path(f"M{-w},{top + 4} Q0,{top + 70} {w},{top + 4}Z", t(SHADE))
    return [body, chin_shadow] + edges


# ---- Torso, arms, legs ---------------------------------------------------------------------

def torso_outline(a):
    sw, sy = a.shoulder_hw, a.shoulder_y
    half = [(a.neck_hw + 2, sy - 22), (sw * 0.72, sy - 8), (sw, sy + 6), (sw + 10, sy + 36),
            (a.chest_hw + 4, a.armpit_y), (a.chest_hw, a.chest_y + 20), (a.waist_hw + 6, a.waist_y - 50),
            (a.waist_hw, a.waist_y), (a.hip_hw - 8, a.hip_y - 50), (a.hip_hw, a.hip_y),
            (a.hip_hw + 2, a.hip_y + 40), (a.hip_hw * 0.5, a.crotch_y - 4), (0, a.crotch_y + 6)]
    left = [(-x, y) for x, y in half]
    return half + list(reversed(left[:-1]))


def torso(a, t):
    out = [path(smooth_d(torso_outline(a), tension=0.9), t(BASE), stroke=t(LINE), stroke_width=OUTLINE_W)]
    if not a.male:
        for side in (-1, 1):
            out.append(path(f"M{side * 20},{a.chest_y + 10} Q{side * 62},{a.chest_y + 44} {side * 100},{a.chest_y - 4}",
                            "none", stroke=t(SHADE), stroke_width=4, stroke_linecap="round"))
    out.append(circle(0, a.waist_y + 30, 5, t(SHADE)))
    # Collarbones.
    for side in (-1, 1):
        out.append(path(f"M{side * (a.neck_hw + 6)},{a.shoulder_y + 8} q{side * 30},10 {side * 60},4",
                        "none", stroke=t(SHADE), stroke_width=3, stroke_linecap="round"))
    return out


def arm_outline(a, side):
    (o1, o2, o3), (i1, i2, i3) = a.arm_out, a.arm_in
    sy = a.shoulder_y
    wy, ey, hy = a.wrist_y, a.elbow_y, a.hand_y
    pts = [(i1 + 8, sy - 2), (o1 + 18, sy - 4), (o1, sy + 34), (o2, ey), (o3, wy),
           (o3 - 4, wy + 26), (o3 - 2, hy - 24), (o3 + 12, hy), (i3 - 8, hy - 4), (i3 + 2, hy - 40),
           (i3 + 8, wy + 40), (i3 + 2, wy + 20), (i3, wy), (i2, ey), (i1, a.armpit_y)]
    return [(x if side < 0 else -x, y) for x, y in pts]


def arm(a, t, side):
    pts = arm_outline(a, side)
    out = [path(smooth_d(pts, tension=0.85), t(BASE), stroke=t(LINE), stroke_width=OUTLINE_W)]
    ex = sum(x for x in (a.arm_out[1], a.arm_in[1])) / 2 * (1 if side < 0 else -1)
    out.append(path(f"M{ex - 10},{a.elbow_y} q10,6 20,0", "none", stroke=t(SHADE), stroke_width=3,
                    stroke_linecap="round"))
    # Fingers.
    hx = (a.arm_out[2] + a.arm_in[2]) / 2 * (1 if side < 0 else -1)
    for k in (-8, 2, 12):
        out.append(path(f"M{hx + k * (1 if side < 0 else -1)},{a.hand_y - 30} l0,18", "none", stroke=t(SHADE),
                        stroke_width=3, stroke_linecap="round"))
    return out


def leg_outline(a, side):
    hx = a.hip_hw
    m = 1 if not a.male else 1.15
    pts = [(hx + 2, a.hip_y - 20), (hx, a.hip_y + 60), (hx - 10 * m, a.hip_y + 220), (hx - 30 * m, a.knee_y - 40),
           (hx - 36 * m, a.knee_y + 20), (hx - 32 * m, a.knee_y + 120), (hx - 50 * m, a.ankle_y - 120),
           (hx - 58 * m, a.ankle_y), (hx - 54 * m, a.floor - 26), (hx - 40 * m, a.floor - 2),
           (24 * m, a.floor - 2), (26 * m, a.ankle_y + 6), (30 * m, a.ankle_y - 160), (36 * m, a.knee_y + 60),
           (32 * m, a.knee_y - 30), (24, a.crotch_y + 120), (6, a.crotch_y + 10), (0, a.hip_y - 20)]
    return [(side * x, y) for x, y in pts]


def legs(a, t):
    out = []
    for side in (-1, 1):
        out.append(path(smooth_d(leg_outline(a, side), tension=0.85), t(BASE), stroke=t(LINE),
                        stroke_width=OUTLINE_W))
    # The hips join both legs without a seam.
    out.append(path(f"M{-a.hip_hw + 4},{a.hip_y - 20} L{a.hip_hw - 4},{a.hip_y - 20} L{a.hip_hw * 0.4},{a.crotch_y - 10} "
                    f"L{-a.hip_hw * 0.4},{a.crotch_y - 10}Z", t(BASE)))
    for side in (-1, 1):
        kx = side * (a.hip_hw - 66)
        out.append(path(f"M{kx - 10},{a.knee_y + 10} q10,8 20,0", "none", stroke=t(SHADE), stroke_width=3,
                        stroke_linecap="round"))
    return out


def shoes(a, colour="#7a5a56", sole="#f4ece4"):
    out = []
    m = 1 if not a.male else 1.15
    for side in (-1, 1):
        ox, ix = side * (a.hip_hw - 62 * m), side * (20 * m)
        y0 = a.ankle_y - 6
        d = (f"M{ix},{y0 + 6} L{ox},{y0} Q{ox + side * 14},{y0 + 30} {ox + side * 6},{a.floor - 6} "
             f"L{ix - side * 4},{a.floor - 6} Q{ix - side * 8},{y0 + 30} {ix},{y0 + 6}Z")
        out.append(path(d, colour, stroke=shade(colour, 0.7), stroke_width=3))
        out.append(path(f"M{ox + side * 6},{a.floor - 8} L{ix - side * 4},{a.floor - 8} L{ix - side * 4},{a.floor} "
                        f"L{ox + side * 8},{a.floor}Z", sole))
        out.append(ellipse((ox + ix) / 2, y0 + 20, abs(ox - ix) * 0.25, 5, shade(colour, 1.25), opacity=0.7))
    return out

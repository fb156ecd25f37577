"""Faces: eyes, brows, mouths and cheeks for every emotion, drawn from a few parameters so
that every character's emotions read the same way. The heroine's tinted parts are drawn in
the neutral tones (the tint colours them); the cast's parts come in their own colours."""

import math

from dollkit import BASE, DARK, LINE, SHADE, SOFT, DEEP
from svgkit import (circle, clip_convex, ellipse, group, num, path, poly_d, polygon, shade,
                    smooth_d, stroke_path)

# ---- What each emotion does --------------------------------------------------------------
# eye: the lids' shape; brows: (inner, outer) lift in units of the brow height (up is
# negative), per side where they differ; mouth: the mouth's shape; cheeks: blush / tears.
EMOTIONS = {
    "Neutral":    dict(eye="open",   brows=(0, 0),      mouth="rest"),
    "Smile":      dict(eye="happy",  brows=(-3, -2),    mouth="smile",    cheeks="blush"),
    "Laugh":      dict(eye="closed", brows=(-9, -5),    mouth="laugh",    cheeks="blush"),
    "Joy":        dict(eye="closed", brows=(-7, -4),    mouth="grin",     cheeks="blush"),
    "Kawaii":     dict(eye="happy",  brows=(-4, -2),    mouth="smile",    cheeks="blush"),
    "Silly":      dict(eye="wink",   brows=((-12, -8), (3, 2)), mouth="tongue", cheeks="blush"),
    "Shocked":    dict(eye="wide",   brows=(-17, -12),  mouth="gasp"),
    "Surprise":   dict(eye="wide",   brows=(-14, -10),  mouth="oh"),
    "Sad":        dict(eye="sad",    brows=(-12, 6),    mouth="frown",    cheeks="glint"),
    "Cry":        dict(eye="teary",  brows=(-14, 7),    mouth="sob",      cheeks="tears"),
    "Angry":      dict(eye="angry",  brows=(13, -7),    mouth="grit"),
    "Pissed":     dict(eye="angry",  brows=(11, -4),    mouth="tight"),
    "Determined": dict(eye="firm",   brows=(7, -3),     mouth="firm"),
    "Shy":        dict(eye="aside",  brows=(-7, 2),     mouth="small",    cheeks="flush"),
    "Fear":       dict(eye="wide",   brows=(-17, 3),    mouth="wobble"),
    "Relief":     dict(eye="half",   brows=(-5, 2),     mouth="sigh",     cheeks="blush"),
    "Upset":      dict(eye="half",   brows=(7, 3),      mouth="pout"),
    "Confused":   dict(eye="open",   brows=((-13, -9), (6, 4)), mouth="wavy"),
    "Spoiled":    dict(eye="half",   brows=((-10, -10), (-4, -4)), mouth="smirk", cheeks="blush"),
    "Contempt":   dict(eye="half",   brows=((-10, -9), (4, 3)), mouth="sneer"),
}


class FaceStyle:
    """Where a character's features sit and what colours the untinted ones have."""

    def __init__(self, eye_y, brow_y, nose_y, mouth_y, eye_dx=60, eye_w=72, eye_h=48,
                 iris_r=21, mouth_w=46, brow_w=70, brow_h=10, male=False, tinted=True,
                 iris="#ffffff", brow="#ffffff", lips="#ffffff", skin="#ffffff",
                 lash="#3b2a2c", inside="#7a3440", iris_box=None):
        self.eye_y, self.brow_y, self.nose_y, self.mouth_y = eye_y, brow_y, nose_y, mouth_y
        self.eye_dx, self.eye_w, self.eye_h, self.iris_r = eye_dx, eye_w, eye_h, iris_r
        self.mouth_w, self.brow_w, self.brow_h, self.male = mouth_w, brow_w, brow_h, male
        self.tinted = tinted
        self.iris, self.brow, self.lips, self.skin = iris, brow, lips, skin
        self.lash, self.inside = lash, inside

    # Multiplying by the character's colour where the piece is not tinted by the game.
    def c(self, tone, colour):
        if self.tinted:
            return tone
        from svgkit import multiply
        return multiply(tone, colour)

    # ---- Boxes (doll space) -------------------------------------------------------------
    def eye_box(self, side):
        cx = side * self.eye_dx
        return (cx - 65, self.eye_y - 60, cx + 65, self.eye_y + 130)

    def brow_box(self, side):
        cx = side * self.eye_dx
        return (cx - 52, self.brow_y - 34, cx + 52, self.brow_y + 22)

    def mouth_box(self):
        return (-60, self.mouth_y - 34, 60, self.mouth_y + 46)

    def nose_box(self):
        return (-40, self.nose_y - 36, 40, self.nose_y + 24)


# ---- Eyes ---------------------------------------------------------------------------------

def eye_outline(st, side, kind):
    """The eye's opening as a convex polygon (doll space), or None when closed."""
    cx, cy = side * st.eye_dx, st.eye_y
    hw, up, down = st.eye_w / 2, st.eye_h * 0.58, st.eye_h * 0.42
    tilt_outer = -4   # outer corner sits a little higher
    inner, outer = (cx - side * hw, cy + 2), (cx + side * hw, cy + tilt_outer)
    if st.male:
        up, down = up * 0.82, down * 0.85
    upper_peak, lower_peak = up, down
    upper_shift = 0
    if kind == "happy":
        lower_peak = -down * 0.35
        upper_peak = up * 1.0
    elif kind == "wide":
        upper_peak, lower_peak = up * 1.22, down * 1.3
    elif kind == "sad":
        outer = (outer[0], outer[1] + 10)
        upper_peak = up * 0.85
        upper_shift = -0.15
    elif kind == "teary":
        outer = (outer[0], outer[1] + 8)
        upper_peak, lower_peak = up * 0.9, down * 1.05
    elif kind in ("angry",):
        inner = (inner[0], inner[1] + 4)
        upper_peak = up * 0.62
        upper_shift = 0.3
    elif kind == "firm":
        upper_peak = up * 0.72
        upper_shift = 0.2
    elif kind == "half":
        upper_peak = up * 0.25
        lower_peak = down * 0.95
    elif kind == "aside":
        upper_peak = up * 0.85
    pts = []
    # Upper lid: inner -> outer, lower lid: outer -> inner.
    for i in range(11):
        t = i / 10
        x = inner[0] + (outer[0] - inner[0]) * t
        base = inner[1] + (outer[1] - inner[1]) * t
        bump = math.sin(math.pi * min(1, max(0, t + upper_shift * (t - 0.5) * 2 * 0.5)))
        pts.append((x, base - upper_peak * bump))
    for i in range(1, 10):
        t = 1 - i / 10
        x = inner[0] + (outer[0] - inner[0]) * t
        base = inner[1] + (outer[1] - inner[1]) * t
        pts.append((x, base + lower_peak * math.sin(math.pi * t)))
    return pts


def iris_centre(st, side, kind):
    cx, cy = side * st.eye_dx, st.eye_y + 1
    if kind == "aside":
        return cx + 10, cy + 4
    if kind in ("sad", "teary"):
        return cx - side * 2, cy + 3
    return cx, cy


def closed_arc(st, side, kind):
    """The lash line of a closed, laughing eye: an upward arch."""
    cx, cy = side * st.eye_dx, st.eye_y + 6
    hw = st.eye_w / 2 - 2
    return f"M{num(cx - hw)},{num(cy + 8)} Q{num(cx)},{num(cy - 30)} {num(cx + hw)},{num(cy + 8)}"


def wink_eye(kind, side):
    """For a wink the character's left eye (screen right) closes."""
    if kind != "wink":
        return kind
    return "closed" if side > 0 else "happy"


def eye_white(st, side, kind):
    kind = wink_eye(kind, side)
    if kind == "closed":
        # A closed eye still shows its crease: a soft skin-toned fold under the lash.
        cx, cy = side * st.eye_dx, st.eye_y + 6
        hw = st.eye_w / 2
        return [path(f"M{num(cx - hw)},{num(cy + 10)} Q{num(cx)},{num(cy - 24)} {num(cx + hw)},{num(cy + 10)} "
                     f"Q{num(cx)},{num(cy - 12)} {num(cx - hw)},{num(cy + 10)}Z", "#ffffff", opacity=0.55)]
    pts = eye_outline(st, side, kind)
    top = min(p[1] for p in pts)
    return [path(poly_d(pts), "#ffffff"),
            path(poly_d(clip_convex(
                [(x, y) for x, y in [(-999, top - 5), (999, top - 5), (999, top + 12), (-999, top + 12)]], pts)),
                "#dfe4ee")]


def iris(st, side, kind):
    kind = wink_eye(kind, side)
    pts = None if kind == "closed" else eye_outline(st, side, kind)
    ix, iy = iris_centre(st, side, kind)
    r = st.iris_r * (0.86 if kind == "wide" else 1)
    if pts is None:
        # Closed: only a sliver of colour under the lash line keeps the eye's colour in view.
        cx, cy = side * st.eye_dx, st.eye_y + 6
        hw = st.eye_w / 2 - 8
        return [path(f"M{num(cx - hw)},{num(cy + 4)} Q{num(cx)},{num(cy - 22)} {num(cx + hw)},{num(cy + 4)} "
                     f"Q{num(cx)},{num(cy - 14)} {num(cx - hw)},{num(cy + 4)}Z", st.c(SHADE, st.iris))]
    circ = [(ix + r * math.cos(a * math.pi / 18), iy + r * math.sin(a * math.pi / 18)) for a in range(36)]
    disc = clip_convex(circ, pts)
    pupil_r = r * (0.3 if kind == "wide" else 0.48)
    pup = [(ix + pupil_r * math.cos(a * math.pi / 12), iy + 1 + pupil_r * math.sin(a * math.pi / 12)) for a in range(24)]
    pupil = clip_convex(pup, pts)
    out = []
    if disc:
        out.append(lambda pic, d=disc: path(poly_d(d), pic.linear(
            [(0, st.c(DEEP, st.iris)), (0.55, st.c(BASE, st.iris)), (1, st.c(SOFT, st.iris))],
            0, iy - r, 0, iy + r), stroke=st.c(DARK, st.iris), stroke_width=2))
    if pupil:
        out.append(path(poly_d(pupil), st.c("#3a3a3a", st.iris)))
    return out


def lash(st, side, kind, cheeks):
    """The untinted parts over the eye: lashes, glints, blush and tears."""
    kind = wink_eye(kind, side)
    cx, cy = side * st.eye_dx, st.eye_y
    out = []
    col = st.lash
    if kind == "closed":
        out.append(stroke_path(closed_arc(st, side, kind), col, 6 if not st.male else 5))
        if not st.male:
            ox = cx + side * (st.eye_w / 2 - 2)
            out.append(stroke_path(f"M{num(ox)},{num(cy + 14)} l{num(side * 10)},{num(-6)}", col, 4))
    else:
        pts = eye_outline(st, side, kind)
        upper = pts[:11]
        w = 7 if not st.male else 5
        out.append(path(smooth_d(upper, closed=False), "none", stroke=col, stroke_width=w,
                        stroke_linecap="round", stroke_linejoin="round"))
        if not st.male:
            ox, oy = upper[-1]
            out.append(path(f"M{num(ox - side * 8)},{num(oy + 2)} L{num(ox + side * 12)},{num(oy - 9)} "
                            f"L{num(ox + side * 2)},{num(oy + 4)}Z", col))
        lower = pts[11:]
        out.append(path(smooth_d(lower[2:8], closed=False), "none", stroke=col, stroke_width=2,
                        stroke_linecap="round", opacity=0.55))
        ix, iy = iris_centre(st, side, kind)
        r = st.iris_r
        if kind != "angry":
            out.append(circle(ix + 6, iy - r * 0.35, r * 0.28, "#ffffff"))
            out.append(circle(ix - 7, iy + r * 0.3, r * 0.12, "#ffffff", opacity=0.9))
        else:
            out.append(circle(ix + 5, iy - 2, r * 0.18, "#ffffff"))
        if kind == "teary":
            out.append(path(smooth_d(lower[1:9], closed=False), "none", stroke="#d8f0ff",
                            stroke_width=5, stroke_linecap="round", opacity=0.9))
    # Cheeks.
    bx, by = cx + side * 10, cy + 62
    if cheeks in ("blush", "flush"):
        out.append(ellipse(bx, by, 26, 13, "#f08c8c", opacity=0.35 if cheeks == "blush" else 0.5))
    if cheeks == "flush":
        for i in range(3):
            x = bx - 14 + i * 12
            out.append(stroke_path(f"M{num(x + 4)},{num(by - 8)} l-7,15", "#e06a72", 3, opacity=0.8))
    if cheeks == "glint":
        out.append(ellipse(cx + side * 14, cy + 26, 6, 4, "#d8f0ff", opacity=0.9))
    if cheeks == "tears":
        tx = cx + side * 18
        out.append(path(f"M{num(tx - 7)},{num(cy + 22)} Q{num(tx - 10)},{num(cy + 80)} {num(tx - 2)},{num(cy + 110)} "
                        f"Q{num(tx + 8)},{num(cy + 80)} {num(tx + 6)},{num(cy + 22)}Z", "#bfe4fb", opacity=0.85))
        out.append(circle(tx + side * 12, cy + 120, 7, "#bfe4fb", opacity=0.85))
    return out


def eye_shade(st, side, kind):
    """Eye shadow over the upper lid, fading upwards (tinted by the shadow colour)."""
    kind = wink_eye(kind, side)
    cx, cy = side * st.eye_dx, st.eye_y
    if kind == "closed":
        top, mid = cy - 34, cy - 8
        d = f"M{num(cx - 38)},{num(cy + 12)} Q{num(cx)},{num(top)} {num(cx + 38)},{num(cy + 12)} Q{num(cx)},{num(mid)} {num(cx - 38)},{num(cy + 12)}Z"
        return [lambda pic: path(d, pic.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.8)], 0, top, 0, cy + 6))]
    pts = eye_outline(st, side, kind)
    upper = pts[:11]
    lifted = [(x, y - 20 - 6 * math.sin(math.pi * i / 10)) for i, (x, y) in enumerate(upper)]
    ys = [p[1] for p in lifted]
    poly = upper + list(reversed(lifted))
    return [lambda pic: path(smooth_d(poly), pic.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.6)],
                                                        0, min(ys), 0, max(p[1] for p in upper)))]


# ---- Brows -------------------------------------------------------------------------------

def brow(st, side, emotion):
    lift = EMOTIONS[emotion]["brows"]
    if isinstance(lift[0], tuple):
        lift = lift[0] if side < 0 else lift[1]
    inner_lift, outer_lift = lift
    cx, y = side * st.eye_dx, st.brow_y
    hw = st.brow_w / 2
    inner = (cx - side * hw, y + inner_lift)
    outer = (cx + side * hw, y + 4 + outer_lift)
    mid = (cx + side * 4, y - 8 + (inner_lift + outer_lift) / 2)
    th_in = st.brow_h * (1.1 if st.male else 1)
    th_out = st.brow_h * (0.55 if not st.male else 0.8)
    top = [inner, mid, outer]
    bottom = [(outer[0] - side * 2, outer[1] + th_out * 0.6), (mid[0], mid[1] + th_in * 0.95),
              (inner[0] + side * 2, inner[1] + th_in)]
    shape = smooth_d(top + bottom, closed=True, tension=0.8)
    return [path(shape, st.c(BASE, st.brow), stroke=st.c(LINE, st.brow), stroke_width=2,
                 stroke_linejoin="round")]


# ---- Nose and face -----------------------------------------------------------------------

def nose(st, emotion):
    y = st.nose_y
    out = [path(f"M-3,{num(y - 20)} Q4,{num(y - 4)} -1,{num(y + 6)}", "none", stroke=st.c(LINE, st.skin),
                stroke_width=3, stroke_linecap="round"),
           path(f"M-9,{num(y + 8)} Q-3,{num(y + 13)} 4,{num(y + 8)}", "none", stroke=st.c(SHADE, st.skin),
                stroke_width=3, stroke_linecap="round")]
    if emotion in ("Shocked", "Fear"):
        for x in (-60, -40, 40, 60):
            out.append(stroke_path(f"M{x},{num(y - 105)} l0,22", st.c(DEEP, st.skin), 3))
    return out


# ---- Mouths ------------------------------------------------------------------------------
# Each mouth is two pieces: the lips (tinted by the lip colour for the heroine) and what is
# inside (the parting line, teeth, tongue; never tinted).

def _mouth_shapes(st, kind):
    """(lips shapes, inside shapes) in doll space."""
    x0, y = 0, st.mouth_y
    w = st.mouth_w / 2
    lips_c = st.c(BASE, st.lips)
    lips_dark = st.c(SHADE, st.lips)
    line_c = st.inside if not st.male else shade(st.inside, 0.9)
    teeth, tongue, dark = "#fbf8f4", "#e87f8a", "#6a2632"
    lip_w = 3 if st.male else 4
    L, I = [], []

    def line(d, width=4):
        I.append(stroke_path(d, line_c, width))

    if kind == "rest":
        line(f"M{num(-w * 0.8)},{num(y)} Q0,{num(y + 5)} {num(w * 0.8)},{num(y)}")
        if not st.male:
            L.append(path(f"M{num(-w * 0.75)},{num(y + 1)} Q0,{num(y + 20)} {num(w * 0.75)},{num(y + 1)}Z", lips_c))
            L.append(path(f"M{num(-w * 0.8)},{num(y)} Q{num(-w * 0.3)},{num(y - 10)} 0,{num(y - 5)} "
                          f"Q{num(w * 0.3)},{num(y - 10)} {num(w * 0.8)},{num(y)}Z", lips_dark))
    elif kind in ("smile", "small"):
        k = 1 if kind == "smile" else 0.7
        line(f"M{num(-w * k)},{num(y - 6 * k)} Q0,{num(y + 14 * k)} {num(w * k)},{num(y - 6 * k)}")
        if not st.male:
            L.append(path(f"M{num(-w * 0.8 * k)},{num(y - 2)} Q0,{num(y + 24 * k)} {num(w * 0.8 * k)},{num(y - 2)} "
                          f"Q0,{num(y + 8 * k)} {num(-w * 0.8 * k)},{num(y - 2)}Z", lips_c))
    elif kind in ("laugh", "grin", "sigh"):
        big = {"laugh": 1.15, "grin": 0.95, "sigh": 0.6}[kind]
        top = y - 6
        bot = y + 34 * big
        d = f"M{num(-w * big)},{num(top)} Q0,{num(top + 6)} {num(w * big)},{num(top)} Q{num(w * big * 0.7)},{num(bot)} 0,{num(bot)} Q{num(-w * big * 0.7)},{num(bot)} {num(-w * big)},{num(top)}Z"
        I.append(path(d, dark))
        if kind != "sigh":
            I.append(path(f"M{num(-w * big * 0.85)},{num(top + 1)} Q0,{num(top + 7)} {num(w * big * 0.85)},{num(top + 1)} "
                          f"L{num(w * big * 0.75)},{num(top + 9)} Q0,{num(top + 15)} {num(-w * big * 0.75)},{num(top + 9)}Z", teeth))
        I.append(ellipse(0, bot - 9 * big, w * 0.55 * big, 9 * big, tongue))
        L.append(path(d, "none", stroke=lips_c if not st.male else "none", stroke_width=lip_w, stroke_linejoin="round"))
    elif kind == "tongue":
        top, bot = y - 4, y + 16
        d = f"M{num(-w * 0.8)},{num(top)} Q0,{num(top + 6)} {num(w * 0.8)},{num(top)} Q0,{num(bot + 6)} {num(-w * 0.8)},{num(top)}Z"
        I.append(path(d, dark))
        I.append(path(f"M{num(-12)},{num(y + 2)} Q-13,{num(y + 30)} 0,{num(y + 30)} Q13,{num(y + 30)} 12,{num(y + 2)}Z", tongue))
        I.append(stroke_path(f"M0,{num(y + 8)} l0,14", shade(tongue, 0.8), 2))
        L.append(path(d, "none", stroke=lips_c if not st.male else "none", stroke_width=lip_w))
    elif kind in ("gasp", "oh", "wobble", "sob"):
        rx, ry = {"gasp": (w * 0.62, 24), "oh": (w * 0.36, 15), "wobble": (w * 0.7, 13), "sob": (w * 0.75, 17)}[kind]
        cy = y + ry * 0.5
        if kind in ("wobble", "sob"):
            d = (f"M{num(-rx)},{num(cy + 4)} Q{num(-rx / 2)},{num(cy - ry - 4)} 0,{num(cy - ry + 4)} "
                 f"Q{num(rx / 2)},{num(cy - ry - 4)} {num(rx)},{num(cy + 4)} Q0,{num(cy + ry * 0.8)} {num(-rx)},{num(cy + 4)}Z")
        else:
            d = f"M{num(-rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(-rx)},{num(cy)}Z"
        I.append(path(d, dark))
        if kind in ("gasp", "wobble"):
            I.append(path(f"M{num(-rx * 0.7)},{num(cy - ry * 0.55)} Q0,{num(cy - ry * 0.95)} {num(rx * 0.7)},{num(cy - ry * 0.55)} "
                          f"L{num(rx * 0.6)},{num(cy - ry * 0.35)} Q0,{num(cy - ry * 0.6)} {num(-rx * 0.6)},{num(cy - ry * 0.35)}Z", teeth))
        I.append(ellipse(0, cy + ry * 0.5, rx * 0.6, ry * 0.35, tongue))
        L.append(path(d, "none", stroke=lips_c if not st.male else "none", stroke_width=lip_w))
    elif kind in ("frown", "pout"):
        k = 0.8 if kind == "frown" else 0.5
        line(f"M{num(-w * k)},{num(y + 8)} Q0,{num(y - 8)} {num(w * k)},{num(y + 8)}")
        if not st.male:
            L.append(path(f"M{num(-w * 0.6 * k)},{num(y + 4)} Q0,{num(y - 2)} {num(w * 0.6 * k)},{num(y + 4)} "
                          f"Q0,{num(y + 22 if kind == 'pout' else y + 16)} {num(-w * 0.6 * k)},{num(y + 4)}Z", lips_c))
    elif kind == "grit":
        top, bot = y - 6, y + 18
        d = f"M{num(-w * 0.9)},{num(bot)} L{num(-w * 0.8)},{num(top)} Q0,{num(top - 6)} {num(w * 0.8)},{num(top)} L{num(w * 0.9)},{num(bot)} Q0,{num(bot - 8)} {num(-w * 0.9)},{num(bot)}Z"
        I.append(path(d, teeth, stroke=dark, stroke_width=3, stroke_linejoin="round"))
        I.append(stroke_path(f"M{num(-w * 0.8)},{num(y + 5)} Q0,{num(y + 2)} {num(w * 0.8)},{num(y + 5)}", "#c8b8b0", 2))
        L.append(path(d, "none", stroke=lips_c if not st.male else "none", stroke_width=lip_w))
    elif kind in ("firm", "tight"):
        line(f"M{num(-w * 0.75)},{num(y + 3)} L{num(w * 0.75)},{num(y + (0 if kind == 'firm' else 5))}", 5)
        if not st.male:
            L.append(path(f"M{num(-w * 0.6)},{num(y + 4)} Q0,{num(y + 15)} {num(w * 0.6)},{num(y + 4)}Z", lips_c))
    elif kind == "wavy":
        line(f"M{num(-w * 0.8)},{num(y + 2)} q{num(w * 0.4)},-10 {num(w * 0.8)},0 q{num(w * 0.4)},10 {num(w * 0.8)},0")
        if not st.male:
            L.append(ellipse(0, y + 8, w * 0.45, 6, lips_c))
    elif kind in ("smirk", "sneer"):
        up = 12 if kind == "smirk" else 8
        line(f"M{num(-w * 0.75)},{num(y + 4)} Q{num(w * 0.2)},{num(y + 6)} {num(w * 0.8)},{num(y - up)}")
        if not st.male:
            L.append(path(f"M{num(-w * 0.6)},{num(y + 5)} Q{num(w * 0.1)},{num(y + 16)} {num(w * 0.6)},{num(y - up + 6)} "
                          f"Q{num(w * 0.1)},{num(y + 8)} {num(-w * 0.6)},{num(y + 5)}Z", lips_c))
    return L, I


def lips(st, emotion):
    shapes, _ = _mouth_shapes(st, EMOTIONS[emotion]["mouth"])
    if not shapes or all(not s or 'stroke="none"' in s and 'fill="none"' in s for s in shapes):
        # Keep the lips piece drawn even for mouths without lips of their own: a faint
        # lower lip under the line.
        shapes = [ellipse(0, st.mouth_y + 12, st.mouth_w * 0.22, 4, st.c(BASE, st.lips), opacity=0.6)]
    return shapes


def mouth_inside(st, emotion):
    return _mouth_shapes(st, EMOTIONS[emotion]["mouth"])[1]

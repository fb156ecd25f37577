"""The cast besides the heroine: Theo, Nadia, Ines and Felix, each in two outfit variants, drawn
with the heroine's body, garments and faces but in their own colours (the game does not tint
them). Sheets actor_theo, actor_nadia, actor_ines, actor_felix; a variant's clothes are the
sprites "<variant prefab>/SPRITE_<Key>_Top" (and _Bottom, _Jacket)."""

import body
import clothes as cl
import face as fc
import hair
from dollkit import BASE, DARK, DEEP, LINE, SHADE, SOFT, Doll
from svgkit import circle, ellipse, multiply, path, polygon, rect, recolour, shade, smooth_d, stroke_path

N = body.tones()   # neutral tones, recoloured per piece


class Member:
    def __init__(self, key, male, scale, width, skin, hair_c, eyes, lips, emotions, variants,
                 brows=None):
        self.key, self.male = key, male
        self.a = body.Anatomy(male=male, scale=scale, width=width)
        self.skin, self.hair, self.eyes, self.lips = skin, hair_c, eyes, lips
        self.brows = brows or shade(hair_c, 0.9)
        self.emotions, self.variants = emotions, variants


# ---- Hair of the cast (neutral, recoloured) ------------------------------------------------

def theo_hair(a):
    c = a.crown
    back = [hair._shape(hair.sym([(0, c - 26), (96, c - 14), (150, c + 60), (160, c + 190), (150, c + 290), (110, c + 320)]))]
    front = [hair._shape([(-150, c + 250), (-152, c + 110), (-110, c + 10), (-40, c - 30), (30, c - 34), (100, c - 10),
                          (150, c + 80), (152, c + 250), (134, c + 150), (110, c + 120), (90, c + 150), (60, c + 110),
                          (30, c + 140), (0, c + 104), (-40, c + 136), (-80, c + 110), (-110, c + 146), (-134, c + 140)],
                         tension=0.8)]
    front += hair._strands([f"M-60,{c} Q0,{c + 50} 50,{c + 110}", f"M20,{c - 10} Q70,{c + 40} 100,{c + 120}"])
    return back, front


def felix_hair(a):
    c = a.crown
    back = [hair._shape(hair.sym([(0, c - 24), (96, c - 12), (146, c + 60), (150, c + 190), (138, c + 270), (100, c + 290)]))]
    front = [hair._shape([(-146, c + 210), (-150, c + 90), (-100, c - 4), (-20, c - 40), (70, c - 34), (130, c + 10),
                          (150, c + 100), (146, c + 210), (130, c + 120), (90, c + 64), (20, c + 50), (-40, c + 70),
                          (-90, c + 90), (-130, c + 130)], tension=0.8)]
    front += hair._strands([f"M-120,{c + 80} Q-40,{c - 10} 120,{c + 40}", f"M-100,{c + 110} Q0,{c + 20} 130,{c + 80}"])
    return back, front


def nadia_hair(a):
    c = a.crown
    blobs = [(0, c - 30, 104), (-120, c + 10, 86), (120, c + 10, 86), (-176, c + 120, 78), (176, c + 120, 78),
             (-190, c + 240, 74), (190, c + 240, 74), (-170, c + 360, 70), (170, c + 360, 70), (-110, c + 420, 64),
             (110, c + 420, 64)]
    back = [ellipse(x, y, r, r * 0.92, hair.HAIR_FILL, stroke=hair.HAIR_LINE, stroke_width=3) for x, y, r in blobs]
    back += [ellipse(x, y, r - 6, r * 0.92 - 6, hair.HAIR_FILL) for x, y, r in blobs]
    back += [path(f"M{x - r * 0.5},{y} q{r * 0.5},{-r * 0.5} {r},0", "none", stroke=DEEP, stroke_width=3) for x, y, r in blobs]
    front = [hair._shape(hair._cap(top=c - 36, left_y=c + 228, right_y=c + 228) and
                         [(-146, c + 228), (-150, c + 98), (-112, c), (-40, c - 34), (40, c - 34), (112, c), (150, c + 98),
                          (146, c + 228), (128, c + 128), (-128, c + 128)], tension=0.85)]
    for x in (-110, -66, -22, 22, 66, 110):
        front.append(ellipse(x, c + 106, 30, 28, hair.HAIR_FILL, stroke=hair.HAIR_LINE, stroke_width=3))
    for x in (-88, -44, 0, 44, 88):
        front.append(ellipse(x, c + 68, 30, 28, hair.HAIR_FILL, stroke=hair.HAIR_LINE, stroke_width=3))
    return back, front


def ines_hair(a):
    c = a.crown
    back = [ellipse(0, c - 40, 80, 66, hair.HAIR_FILL, stroke=hair.HAIR_LINE, stroke_width=3.5),
            path(f"M-50,{c - 60} Q0,{c - 100} 50,{c - 60}", "none", stroke=DEEP, stroke_width=3),
            hair._shape(hair.sym([(0, c - 20), (96, c - 8), (152, c + 70), (164, c + 210), (150, c + 300), (110, c + 320)]))]
    front = [hair._shape([(-148, c + 236), (-152, c + 100), (-110, c + 4), (-30, c - 24), (50, c - 24), (120, c + 8),
                          (152, c + 100), (148, c + 236), (134, c + 150), (110, c + 90), (60, c + 64), (0, c + 70),
                          (-40, c + 60), (-90, c + 74), (-130, c + 130)], tension=0.85)]
    front += hair._strands([f"M-100,{c + 70} Q-20,{c + 10} 60,{c + 30}", f"M-120,{c + 110} Q-60,{c + 40} 20,{c + 50}",
                            f"M130,{c + 110} Q110,{c + 50} 60,{c + 40}"])
    return back, front


HAIR = {"Theo": theo_hair, "Felix": felix_hair, "Nadia": nadia_hair, "Ines": ines_hair}


# ---- Outfits of the cast (tops, bottoms, jackets in their own colours) ----------------------

def t(colour):
    return body.tones(colour)


def outfit(key, variant, a):
    """(top, bottom, jacket or None) shapes for a member's variant."""
    if key == "Theo":
        if variant == "":
            top = cl.top_sweater(a, t("#4f8a66")) + [stroke_path(f"M-60,{a.chest_y - 10} L60,{a.chest_y - 10}", "#6fa886", 6),
                                                     stroke_path(f"M-60,{a.chest_y + 20} L60,{a.chest_y + 20}", "#6fa886", 6)]
            return top, cl.trousers(a, t("#3c4a66"), a.ankle_y - 8), None
        top = cl.top_tee(a, t("#96bed2"))
        coat = cl.jacket_open(a, t("#f7f7f5"), a.y(1500)) + cl.jacket_sleeve(a, t("#f7f7f5"), -1) + \
            cl.jacket_sleeve(a, t("#f7f7f5"), 1) + \
            [path(f"M70,{a.chest_y - 30} q-10,40 0,80 q30,10 30,-30", "none", stroke="#5a7a8a", stroke_width=4),
             circle(100, a.chest_y + 10, 10, "#8aa4b0")]
        return top, cl.trousers(a, t("#3c4a66"), a.ankle_y - 8), coat
    if key == "Nadia":
        if variant == "":
            top = cl.top_blouse(a, t("#f0a83c"))
            apron = [path(f"M-90,{a.waist_y - 10} L90,{a.waist_y - 10} L100,{a.y(1480)} L-100,{a.y(1480)}Z", "#fbf4e8",
                          stroke="#c8b8a4", stroke_width=3),
                     stroke_path(f"M-92,{a.waist_y - 6} L92,{a.waist_y - 6}", "#c8b8a4", 6)]
            return top, cl.bottom_jeans(a, t("#2e2e44")) + apron, None
        dress = "#b0205e"
        top = cl.bodice(a, t(dress), "v", hem_y=a.waist_y + 10, strap=(a.neck_hw + 24, a.neck_hw + 46))
        bottom = cl.skirt(a, t(dress), a.waist_y - 6, a.y(1450), 80, folds=5)
        jacket = cl.jacket_open(a, t("#2a2a30"), a.waist_y + 20, collar=True) + cl.jacket_sleeve(a, t("#2a2a30"), -1, a.elbow_y) + \
            cl.jacket_sleeve(a, t("#2a2a30"), 1, a.elbow_y)
        return top, bottom, jacket
    if key == "Ines":
        top = cl.top_sweater(a, t("#c6d4f0")) + [circle(0, a.shoulder_y + 90 + k * 60, 5, "#8a9abc") for k in range(5)]
        bottom = cl.bottom_long_skirt(a, t("#7a5e4a"))
        if variant == "":
            return top, bottom, None
        apron = [path(f"M-80,{a.chest_y - 40} L80,{a.chest_y - 40} L96,{a.waist_y} L110,{a.y(1560)} L-110,{a.y(1560)} L-96,{a.waist_y}Z",
                      "#e25a50", stroke="#a8403a", stroke_width=3),
                 stroke_path(f"M-76,{a.chest_y - 36} L-40,{a.shoulder_y - 20}", "#a8403a", 5),
                 stroke_path(f"M76,{a.chest_y - 36} L40,{a.shoulder_y - 20}", "#a8403a", 5),
                 rect(-50, a.waist_y + 40, 100, 70, "#d04a42", stroke="#a8403a", stroke_width=2.5)]
        for k in range(4):
            apron.append(circle(-70 + k * 46, a.y(1500), 8, "#fbf4e8", opacity=0.9))
        return top, bottom, apron
    # Felix
    if variant == "":
        top = cl.top_shirt(a, t("#f4f4f8"))
        top += [path(f"M-10,{a.shoulder_y - 10} L10,{a.shoulder_y - 10} L16,{a.waist_y} L0,{a.waist_y + 30} L-16,{a.waist_y}Z", "#8a2a3a")]
        suit = cl.jacket_open(a, t("#2c2c38"), a.hip_y + 20) + cl.jacket_sleeve(a, t("#2c2c38"), -1) + cl.jacket_sleeve(a, t("#2c2c38"), 1)
        suit.append(path(f"M-96,{a.armpit_y + 10} l30,0 l0,14 l-30,0Z", "#f4f4f8"))
        return top, cl.trousers(a, t("#2c2c38"), a.ankle_y - 8), suit
    top = cl.top_tee(a, t("#7a7a84")) + [polygon([(-34, a.shoulder_y - 20), (0, a.shoulder_y + 40), (34, a.shoulder_y - 20)], "#6a6a74")]
    return top, cl.bottom_jeans(a, t("#3c4a6a")), None


CAST = [
    Member("Theo", True, 1.07, 1.0, "#e2b28c", "#5a3e2a", "#5a8a50", "#b07a6a",
           ["Neutral", "Smile", "Laugh", "Joy", "Shocked", "Determined", "Angry", "Surprise", "Shy", "Relief", "Confused"],
           ["", "Coat"]),
    Member("Nadia", False, 1.03, 1.0, "#a86e50", "#2a2020", "#4a2e1e", "#b84a5a",
           ["Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Spoiled", "Determined", "Angry"],
           ["", "Party"]),
    Member("Ines", False, 0.97, 1.08, "#f6d6be", "#dcdce2", "#4a72aa", "#c8847a",
           ["Neutral", "Smile", "Laugh", "Joy", "Silly", "Sad", "Cry", "Determined", "Shy"],
           ["", "Apron"], brows="#b4b4bc"),
    Member("Felix", True, 1.09, 1.0, "#ecc4a6", "#24242a", "#4a5868", "#b88070",
           ["Neutral", "Smile", "Laugh", "Pissed", "Contempt"],
           ["", "Casual"]),
]


def variant_name(m, v):
    return m.key if v == "" else f"{m.key}_{v}"


def ines_glasses(side, a, st):
    y = st.eye_y + 8
    cx = side * st.eye_dx
    frame = "#8a6a4a"
    return [path(f"M{cx - 40},{y - 6} L{cx + 40},{y - 6} Q{cx + 38},{y + 34} {cx},{y + 34} Q{cx - 38},{y + 34} {cx - 40},{y - 6}Z",
                 "#ffffff", fill_opacity=0.15, stroke=frame, stroke_width=5, stroke_linejoin="round"),
            stroke_path(f"M{side * 20},{y - 4} L0,{y - 10}", frame, 4),
            stroke_path(f"M{cx + side * 40},{y - 6} L{cx + side * 70},{y - 14}", frame, 4)]


def build():
    sheets = []
    for m in CAST:
        a = m.a
        k = m.key
        d = Doll("actor_" + k.lower(), k.lower())
        st = fc.FaceStyle(eye_y=a.eye_y, brow_y=a.brow_y, nose_y=a.nose_y, mouth_y=a.mouth_y, male=m.male,
                          eye_w=66 if m.male else 72, eye_h=40 if m.male else 48, iris_r=19 if m.male else 21,
                          brow_h=12 if m.male else 9, lash="#2e2224" if not m.male else "#3a2c28",
                          inside="#7a3440")
        skin = lambda shapes: recolour(shapes, m.skin)
        d.draw(f"SPRITE_{k}_Legs", skin(body.legs(a, N)))
        d.draw(f"SPRITE_{k}_Body", skin(body.torso(a, N)))
        d.draw(f"SPRITE_{k}_ArmL", skin(body.arm(a, N, -1)))
        d.draw(f"SPRITE_{k}_ArmR", skin(body.arm(a, N, 1)))
        d.draw(f"SPRITE_{k}_Neck", skin(body.neck(a, N)))
        d.draw(f"SPRITE_{k}_Head", skin(body.head(a, N)))
        shoe = {"Theo": "#6a4a3a", "Nadia": "#3a3040", "Ines": "#7a5a4a", "Felix": "#2a2226"}[k]
        d.draw(f"SPRITE_{k}_Shoes", body.shoes(a, shoe))
        back, front = HAIR[k](a)
        d.draw(f"SPRITE_{k}_HairBack", recolour(back, m.hair))
        d.draw(f"SPRITE_{k}_HairFront", recolour(front, m.hair))
        for v in m.variants:
            top, bottom, jacket = outfit(k, v, a)
            vn = variant_name(m, v)
            d.draw(f"SPRITE_{k}_Top", top, sprite=f"{vn}/SPRITE_{k}_Top", stem=f"{vn.lower()}_top")
            d.draw(f"SPRITE_{k}_Bottom", bottom, sprite=f"{vn}/SPRITE_{k}_Bottom", stem=f"{vn.lower()}_bottom")
            if jacket:
                d.draw(f"SPRITE_{k}_Jacket", jacket, sprite=f"{vn}/SPRITE_{k}_Jacket", stem=f"{vn.lower()}_jacket")
        for emotion in m.emotions:
            expression = fc.EMOTIONS[emotion]
            eye, cheeks = expression["eye"], expression.get("cheeks")
            suffix = "" if emotion == "Neutral" else "_" + emotion
            parts = {f"SPRITE_{k}_Face": recolour(fc.nose(st, emotion), m.skin),
                     f"SPRITE_{k}_Mouth": (recolour(fc.lips(st, emotion), m.lips) if not m.male else []) +
                     fc.mouth_inside(st, emotion)}
            for side, s in ((-1, "L"), (1, "R")):
                parts[f"SPRITE_{k}_EyeWhite{s}"] = fc.eye_white(st, side, eye)
                over = recolour(fc.iris(st, side, eye), m.eyes) + fc.lash(st, side, eye, cheeks)
                if k == "Ines":
                    over += ines_glasses(side, a, st)
                parts[f"SPRITE_{k}_Iris{s}"] = over
                parts[f"SPRITE_{k}_Eyebrow{s}"] = recolour(fc.brow(st, side, emotion), m.brows)
            if k == "Ines":
                parts[f"SPRITE_{k}_Face"] += [stroke_path(f"M{sd * 96},{a.eye_y + 40} q{sd * 10},20 {sd * 4},40", multiply(LINE, m.skin), 3)
                                              for sd in (-1, 1)]
            for key, shapes in parts.items():
                d.draw(key, shapes, sprite=key + suffix)
                if emotion == "Neutral":
                    d.draw(key, shapes, sprite=key + "_Neutral", stem=key)
        sheets.append(d)
    return sheets

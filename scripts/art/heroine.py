"""The heroine, "Me": a paper doll matching her rig piece by piece (sheet actor_me)."""

import re

import body
import clothes as cl
import face as fc
import hair
from dollkit import BASE, DARK, DEEP, FLOOR, LINE, SHADE, SOFT, Doll
from svgkit import circle, ellipse, line, multiply, path, polygon, rect, shade, smooth_d, stroke_path

A = body.Anatomy()
T = body.tones()          # the neutral tones: the game tints these pieces
FACE = fc.FaceStyle(eye_y=A.eye_y, brow_y=A.brow_y, nose_y=A.nose_y, mouth_y=A.mouth_y)

HEROINE_EMOTIONS = ["Neutral", "Smile", "Laugh", "Joy", "Silly", "Shocked", "Sad", "Cry", "Angry",
                    "Determined", "Surprise", "Shy", "Fear", "Relief", "Upset", "Confused"]


def ombre(shapes, box):
    """The same shapes fading in from the top of `box` to its lower part (for "_Ombre")."""
    y0, y1 = box[1], box[3]

    def draw(pic):
        out = []
        for s in shapes:
            s = s(pic) if callable(s) else s

            def fade(m):
                attr, colour = m.group(1), m.group(2)
                g = pic.linear([(0, colour, 0), (0.45, colour, 0.35), (0.85, colour, 1)], 0, y0, 0, y1)
                return f'{attr}="{g}"'
            out.append(re.sub(r'(fill|stroke)="(#[0-9a-fA-F]{6})"', fade, s))
        return "".join(out)
    return [draw]


def tint(colour):
    return body.tones(colour)


# ---- Extras ---------------------------------------------------------------------------------

def head_wear(kind):
    c = A.crown
    if kind == "Beret":
        return [path(f"M-160,{c + 60} Q-150,{c - 50} 10,{c - 60} Q170,{c - 40} 176,{c + 40} Q120,{c + 80} -160,{c + 60}Z",
                     T(BASE), stroke=T(LINE), stroke_width=3.5),
                path(f"M-150,{c + 56} Q0,{c + 90} 168,{c + 40} L168,{c + 60} Q0,{c + 112} -150,{c + 78}Z", T(SHADE),
                     stroke=T(LINE), stroke_width=3),
                stroke_path(f"M20,{c - 58} l6,-22", T(DARK), 8)]
    if kind == "Cap":
        return [path(f"M-150,{c + 110} Q-150,{c - 40} 0,{c - 44} Q150,{c - 40} 150,{c + 110}Z", T(BASE), stroke=T(LINE), stroke_width=3.5),
                path(f"M-150,{c + 110} Q0,{c + 80} 150,{c + 110} Q120,{c + 170} 0,{c + 160} Q-120,{c + 170} -150,{c + 110}Z",
                     T(SHADE), stroke=T(LINE), stroke_width=3.5),
                circle(0, c - 40, 12, T(DEEP)),
                stroke_path(f"M0,{c - 30} L0,{c + 90}", T(SOFT), 4)]
    # Hood: a rim around the face that falls to the shoulders.
    return [path(f"M-206,{A.shoulder_y + 40} C-232,{c + 80} -170,{c - 56} 0,{c - 58} C170,{c - 56} 232,{c + 80} 206,{A.shoulder_y + 40} "
                 f"L120,{A.shoulder_y + 10} Q160,{c + 60} 0,{c + 40} Q-160,{c + 60} -120,{A.shoulder_y + 10}Z",
                 T(BASE), stroke=T(LINE), stroke_width=3.5),
            path(f"M-120,{A.shoulder_y + 10} Q-160,{c + 60} 0,{c + 40} Q160,{c + 60} 120,{A.shoulder_y + 10} "
                 f"L136,{A.shoulder_y + 6} Q176,{c + 50} 0,{c + 24} Q-176,{c + 50} -136,{A.shoulder_y + 6}Z", T(SHADE)),
            stroke_path(f"M-60,{A.shoulder_y - 10} l-6,90", T(DEEP), 5), stroke_path(f"M60,{A.shoulder_y - 10} l6,90", T(DEEP), 5)]


def accessory(name):
    # Worn on the right side of the head (screen right), over the hair.
    c = A.crown
    if name == "ShellClip":
        x, y = 118, c + 80
        out = [path(f"M{x - 34},{y + 10} Q{x},{y - 44} {x + 34},{y + 10} Q{x},{y + 26} {x - 34},{y + 10}Z", "#f7d9c8",
                    stroke="#c98f7a", stroke_width=3)]
        for k in (-20, -7, 7, 20):
            out.append(stroke_path(f"M{x},{y + 16} L{x + k},{y - 20}", "#d9a28c", 2.5))
        return out
    if name == "RibbonBow":
        x, y = 110, c + 70
        return [path(f"M{x},{y} L{x - 50},{y - 30} L{x - 46},{y + 30}Z", "#e56a88", stroke="#b84a66", stroke_width=3, stroke_linejoin="round"),
                path(f"M{x},{y} L{x + 50},{y - 30} L{x + 46},{y + 30}Z", "#e56a88", stroke="#b84a66", stroke_width=3, stroke_linejoin="round"),
                path(f"M{x},{y} l-16,46 l12,-4 l4,10Z", "#d65a78"), path(f"M{x},{y} l16,46 l-12,-4 l-4,10Z", "#d65a78"),
                circle(x, y, 11, "#f08aa4", stroke="#b84a66", stroke_width=2.5)]
    if name == "StarfishPin":
        import math
        x, y = 116, c + 86
        pts = []
        for k in range(10):
            r = 32 if k % 2 == 0 else 13
            ang = math.radians(-90 + k * 36)
            pts.append((x + r * math.cos(ang), y + r * math.sin(ang)))
        return [path(smooth_d(pts, tension=0.35), "#f2a65a", stroke="#c8773a", stroke_width=3),
                circle(x, y - 6, 3, "#fbe1b8"), circle(x + 8, y + 4, 3, "#fbe1b8"), circle(x - 8, y + 4, 3, "#fbe1b8")]
    # Headband across the crown.
    return [path(f"M-146,{c + 150} Q-150,{c + 10} 0,{c - 4} Q150,{c + 10} 146,{c + 150} L132,{c + 150} "
                 f"Q136,{c + 30} 0,{c + 18} Q-136,{c + 30} -132,{c + 150}Z", "#6f9fd0", stroke="#4a74a8", stroke_width=3)]


def earring(i, side):
    x, y = side * (A.head_hw + 2), A.ear_y + 26
    if i == 1:  # pearl studs
        return [circle(x, y, 8, "#fbf6ee", stroke="#cfc3b4", stroke_width=2), circle(x - 2, y - 2, 3, "#ffffff")]
    if i == 2:  # gold hoops
        return [ellipse(x, y + 20, 14, 20, "none", stroke="#e0b44a", stroke_width=4.5)]
    # anchor drops
    return [circle(x, y, 4, "#b8c2cc"), stroke_path(f"M{x},{y + 4} L{x},{y + 40}", "#9aa6b4", 4),
            stroke_path(f"M{x - 10},{y + 14} L{x + 10},{y + 14}", "#9aa6b4", 4),
            stroke_path(f"M{x - 12},{y + 32} Q{x},{y + 46} {x + 12},{y + 32}", "#9aa6b4", 4)]


def necklace(i):
    y = A.shoulder_y + 10
    if i == 1:  # a gold chain with a heart
        return [path(f"M-46,{y - 26} Q0,{y + 70} 46,{y - 26}", "none", stroke="#d9aa46", stroke_width=3),
                path(f"M0,{y + 62} C-22,{y + 44} -12,{y + 28} 0,{y + 40} C12,{y + 28} 22,{y + 44} 0,{y + 62}Z", "#e0b44a",
                     stroke="#b8892e", stroke_width=2)]
    # a string of pearls
    import math
    out = []
    for k in range(15):
        t = k / 14
        ang = math.pi * t
        out.append(circle(-50 * math.cos(ang), y - 24 + 52 * math.sin(ang), 6.5, "#fbf6ee", stroke="#cfc3b4", stroke_width=1.5))
    return out


def glasses(i):
    y = A.eye_y + 2
    if i == 1:  # round reading glasses, tortoiseshell
        frame = "#7a4a2e"
        return [circle(-60, y, 40, "#ffffff", stroke=frame, stroke_width=6, fill_opacity=0.12),
                circle(60, y, 40, "#ffffff", stroke=frame, stroke_width=6, fill_opacity=0.12),
                path(f"M-22,{y - 6} Q0,{y - 18} 22,{y - 6}", "none", stroke=frame, stroke_width=5),
                stroke_path(f"M-100,{y - 8} L-140,{y - 14}", frame, 5), stroke_path(f"M100,{y - 8} L140,{y - 14}", frame, 5)]
    # cat-eye sunglasses
    frame = "#2e2a36"
    out = []
    for side in (-1, 1):
        cx = side * 60
        out.append(path(f"M{cx - side * 44},{y - 20} L{cx + side * 50},{y - 30} Q{cx + side * 46},{y + 30} {cx},{y + 30} "
                        f"Q{cx - side * 44},{y + 26} {cx - side * 44},{y - 20}Z", "#3a3a52", stroke=frame, stroke_width=6,
                        fill_opacity=0.8, stroke_linejoin="round"))
        out.append(path(f"M{cx - side * 20},{y - 14} L{cx + side * 12},{y - 18} L{cx - side * 22},{y + 10}Z", "#ffffff", opacity=0.25))
        out.append(stroke_path(f"M{side * 110},{y - 26} L{side * 140},{y - 20}", frame, 5))
    out.append(path(f"M-16,{y - 14} Q0,{y - 24} 16,{y - 14}", "none", stroke=frame, stroke_width=5))
    return out


def bow():
    return [path("M-270,600 Q-350,1050 -270,1500", "none", stroke="#8a5a3c", stroke_width=14, stroke_linecap="round"),
            stroke_path("M-270,600 L-270,1500", "#e8dcc4", 3), rect(-282, 1020, 24, 60, "#5a3a2a", rx=6)]


# ---- The ready-made outfits: "Top" and "Bottom" of each (sprites "Outfit_<name>/Top") ----------

def outfit_pieces(name):
    """(top shapes, bottom shapes), in their own colours."""
    t = tint
    if name == "SchoolUniform":
        top = cl.top_blouse(A, t("#fbfbfb"))
        y = A.shoulder_y
        top += [path(f"M0,{y + 20} L-40,{y - 4} L-36,{y + 50}Z", "#c8384a"), path(f"M0,{y + 20} L40,{y - 4} L36,{y + 50}Z", "#c8384a"),
                path(f"M0,{y + 20} l-14,70 l14,-10 l14,10Z", "#b82e40"), circle(0, y + 20, 9, "#d84a5c")]
        bottom = cl.skirt(A, t("#2f3a66"), A.waist_y - 6, A.y(1440), 60, folds=7) + \
            [stroke_path(f"M{-A.hip_hw - 40},{A.y(1400)} L{A.hip_hw + 40},{A.y(1400)}", "#c8384a", 5)]
        return top, bottom
    if name == "BookshopApron":
        top = cl.top_shirt(A, t("#f4efe6"))
        y = A.shoulder_y
        top += [path(f"M-70,{y + 60} L70,{y + 60} L84,{A.hip_y + 20} L-84,{A.hip_y + 20}Z", "#8a5a44", stroke="#5e3c2c", stroke_width=3),
                stroke_path(f"M-66,{y + 64} L-40,{y - 24}", "#5e3c2c", 5), stroke_path(f"M66,{y + 64} L40,{y - 24}", "#5e3c2c", 5),
                rect(-40, y + 130, 80, 60, "#7a4a38", stroke="#5e3c2c", stroke_width=2.5)]
        bottom = cl.bottom_jeans(A, t("#4f6f9e")) + \
            [path(f"M-96,{A.waist_y} L96,{A.waist_y} L104,{A.y(1450)} L-104,{A.y(1450)}Z", "#8a5a44", stroke="#5e3c2c", stroke_width=3),
             rect(-60, A.hip_y, 50, 46, "#7a4a38", stroke="#5e3c2c", stroke_width=2.5)]
        return top, bottom
    if name == "HarbourCoat":
        top = cl.top_sweater(A, t("#e8dcc8"))
        coat = cl.jacket_open(A, t("#2e4a6e"), A.hip_y + 10) + cl.jacket_sleeve(A, t("#2e4a6e"), -1) + cl.jacket_sleeve(A, t("#2e4a6e"), 1)
        for k in range(3):
            coat.append(circle(-56, A.shoulder_y + 180 + k * 70, 7, "#d9b45a"))
            coat.append(circle(56, A.shoulder_y + 180 + k * 70, 7, "#d9b45a"))
        bottom = cl.bottom_trousers(A, t("#5a4e4e")) + \
            [path(f"M{-A.hip_hw - 20},{A.hip_y} L-46,{A.hip_y} L-40,{A.y(1720)} L{-A.hip_hw - 44},{A.y(1720)}Z", multiply(BASE, "#2e4a6e"),
                  stroke=multiply(LINE, "#2e4a6e"), stroke_width=3.5),
             path(f"M{A.hip_hw + 20},{A.hip_y} L46,{A.hip_y} L40,{A.y(1720)} L{A.hip_hw + 44},{A.y(1720)}Z", multiply(BASE, "#2e4a6e"),
                  stroke=multiply(LINE, "#2e4a6e"), stroke_width=3.5)]
        return top + coat, bottom
    if name == "FestivalDress":
        gold = "#e9a23e"
        top = cl.bodice(A, t(gold), "v", hem_y=A.waist_y + 10, waist_in=6) + \
            cl.sleeve(A, t(gold), -1, A.shoulder_y + 110, cuff=False, puff=16) + cl.sleeve(A, t(gold), 1, A.shoulder_y + 110, cuff=False, puff=16) + \
            [stroke_path(f"M{-A.waist_hw},{A.waist_y + 4} L{A.waist_hw},{A.waist_y + 4}", "#b8452e", 8)]
        bottom = cl.skirt(A, t(gold), A.waist_y - 6, A.y(1640), 110, folds=6)
        for k in range(7):
            x = -150 + k * 50
            bottom.append(circle(x, A.y(1600) + (k % 2) * 16, 9, "#fbe4b0"))
        return top, bottom
    if name == "Casual":
        top = cl.top_tee(A, t("#e8786a"))
        top += [path(f"M-30,{A.chest_y + 30} C-60,{A.chest_y - 10} -30,{A.chest_y - 40} 0,{A.chest_y} C30,{A.chest_y - 40} 60,{A.chest_y - 10} 30,{A.chest_y + 30} L0,{A.chest_y + 60}Z",
                     "#fbe9d7", opacity=0.9)]
        return top, cl.bottom_jeans(A, t("#4f6f9e"))
    if name == "Summer":
        top = cl.top_tank(A, t("#fbd56e"))
        for k in range(6):
            top.append(circle(-60 + (k % 3) * 60, A.chest_y + 40 + (k // 3) * 90, 12, "#ffffff", opacity=0.8))
        return top, cl.bottom_shorts(A, t("#f4efe0"))
    if name == "Sport":
        top = cl.top_sweater(A, t("#5ec49a"))
        top += [stroke_path(f"M0,{A.shoulder_y + 20} L0,{A.hip_y}", "#3a8a6a", 4),
                path(f"M-70,{A.waist_y} L70,{A.waist_y} L80,{A.hip_y - 10} L-80,{A.hip_y - 10}Z", "#4eb08a", opacity=0.8)]
        legs = cl.trousers(A, t("#2e2e36"), A.ankle_y - 20, fly=False)
        for side in (-1, 1):
            legs.append(stroke_path(f"M{side * (A.hip_hw + 4)},{A.hip_y} L{side * (A.hip_hw - 38)},{A.ankle_y - 24}", "#5ec49a", 6))
        return top, legs
    if name == "Winter":
        top = cl.top_sweater(A, t("#b8323a"))
        for y in (A.chest_y, A.chest_y + 70):
            for k in range(7):
                x = -90 + k * 30
                top.append(path(f"M{x},{y} l10,14 l10,-14", "none", stroke="#fbefe4", stroke_width=4, stroke_linejoin="round"))
        return top, cl.bottom_trousers(A, t("#5a4e4e"))
    # Sleepwear: pyjamas with a moon print.
    blue = "#b8c8f0"
    top = cl.top_shirt(A, t(blue))
    bottom = cl.bottom_trousers(A, t(blue))
    for x, y in ((-70, A.chest_y), (60, A.chest_y + 100), (-40, A.waist_y + 60)):
        top.append(path(f"M{x},{y - 14} A14,14 0 1,0 {x + 12},{y + 10} A10,10 0 1,1 {x},{y - 14}Z", "#fbf1c8"))
    for x, y in ((-70, A.y(1400)), (64, A.y(1550)), (-60, A.y(1750)), (70, A.y(1850))):
        bottom.append(path(f"M{x},{y - 14} A14,14 0 1,0 {x + 12},{y + 10} A10,10 0 1,1 {x},{y - 14}Z", "#fbf1c8"))
    return top, bottom


OUTFITS = ["SchoolUniform", "BookshopApron", "HarbourCoat", "FestivalDress", "Casual", "Summer", "Sport",
           "Winter", "Sleepwear"]


def build():
    d = Doll("actor_me", "me")
    # Body and skin.
    d.draw("SPRITE_Me_Legs", body.legs(A, T))
    d.draw("SPRITE_Me_Body", body.torso(A, T))
    d.draw("SPRITE_Me_ArmL", body.arm(A, T, -1))
    d.draw("SPRITE_Me_ArmR", body.arm(A, T, 1))
    d.draw("SPRITE_Me_Neck", body.neck(A, T))
    d.draw("SPRITE_Me_Head", body.head(A, T))
    d.draw("SPRITE_Me_Shoes", body.shoes(A))
    d.draw("SPRITE_Me_Weapon", bow())

    # The face: every piece in every emotion; the neutral drawing is the piece's own sprite.
    for emotion in HEROINE_EMOTIONS:
        expression = fc.EMOTIONS[emotion]
        eye, cheeks = expression["eye"], expression.get("cheeks")
        suffix = "" if emotion == "Neutral" else "_" + emotion
        parts = {"SPRITE_Me_Face": fc.nose(FACE, emotion),
                 "SPRITE_Me_Lips": fc.lips(FACE, emotion),
                 "SPRITE_Me_MouthInside": fc.mouth_inside(FACE, emotion)}
        for side, s in ((-1, "L"), (1, "R")):
            parts["SPRITE_Me_EyeWhite" + s] = fc.eye_white(FACE, side, eye)
            parts["SPRITE_Me_Iris" + s] = fc.iris(FACE, side, eye)
            parts["SPRITE_Me_Lash" + s] = fc.lash(FACE, side, eye, cheeks)
            parts["SPRITE_Me_Shade" + s] = fc.eye_shade(FACE, side, eye)
            parts["SPRITE_Me_Eyebrow" + s] = fc.brow(FACE, side, emotion)
        for key, shapes in parts.items():
            d.draw(key, shapes, sprite=key + suffix)
            if emotion == "Neutral":
                d.draw(key, shapes, sprite=key + "_Neutral", stem=key)

    # Hair: each piece and its ombre twin over the lower half of the piece's box.
    for table in (hair.BACKS, hair.FRONTS, hair.SIDES):
        for name, make in table.items():
            d.draw(name, make())
    for table in (hair.BACKS, hair.FRONTS, hair.SIDES):
        for name, make in table.items():
            x0, y0, x1, y1 = d.rig_box(name)
            half = (x0, (y0 + y1) / 2, x1, y1)
            d.set_box(name + "_Ombre", half)
            d.draw(name + "_Ombre", ombre(make(), half), box=half)
    for kind in ("Beret", "Cap", "Hood"):
        d.draw("HeadWear_" + kind, head_wear(kind))
    for name in ("ShellClip", "RibbonBow", "StarfishPin", "Headband"):
        d.draw("ACC_" + name, accessory(name))

    # Custom clothes, per slot.
    d.draw("Dress_1", cl.dress_sun(A, T))
    d.draw("Dress_2", cl.dress_short(A, T))
    d.draw("Dress_3", cl.dress_wrap(A, T))
    d.draw("Dress_3_Belt", cl.dress_belt(A, T))
    d.draw("Dress_4_Gown", cl.dress_gown(A, T))
    d.draw("Jacket_1", cl.jacket_1(A, T))
    d.draw("Jacket_1_SleeveL", cl.jacket_sleeve(A, T, -1))
    d.draw("Jacket_1_SleeveR", cl.jacket_sleeve(A, T, 1))
    d.draw("Jacket_2", cl.jacket_2(A, T))
    d.draw("Jacket_3_Coat", cl.jacket_coat(A, T))
    d.draw("Jacket_3_SleeveL", cl.jacket_sleeve(A, T, -1))
    d.draw("Jacket_3_SleeveR", cl.jacket_sleeve(A, T, 1))
    d.draw("Top_0_Tee", cl.top_tee(A, T))
    d.draw("Top_1_Blouse", cl.top_blouse(A, T))
    d.draw("Top_2_Sweater", cl.top_sweater(A, T))
    d.draw("Top_3_Tank", cl.top_tank(A, T))
    d.draw("Top_4_Shirt", cl.top_shirt(A, T))
    d.draw("Bottom_0_Jeans", cl.bottom_jeans(A, T))
    d.draw("Bottom_1_Skirt", cl.bottom_skirt(A, T))
    d.draw("Bottom_2_Shorts", cl.bottom_shorts(A, T))
    d.draw("Bottom_3_Trousers", cl.bottom_trousers(A, T))
    d.draw("Bottom_4_LongSkirt", cl.bottom_long_skirt(A, T))
    d.draw("Scarf_1", cl.scarf_wrap(A, T))
    d.draw("Scarf_2", cl.scarf_long(A, T))

    # Ready-made outfits: the pieces are named "Top" and "Bottom" in every outfit; the sheet
    # tells them apart by the outfit holder's name.
    for name in OUTFITS:
        top, bottom = outfit_pieces(name)
        d.draw(f"Outfit_{name}/Top", top, stem=f"outfit_{name.lower()}_top")
        d.draw(f"Outfit_{name}/Bottom", bottom, stem=f"outfit_{name.lower()}_bottom")

    # Jewellery and glasses (index 0 of each is "none").
    for i in (1, 2, 3):
        d.draw(f"Earring_{i}_L", earring(i, -1))
        d.draw(f"Earring_{i}_R", earring(i, 1))
    for i in (1, 2):
        d.draw(f"Necklace_{i}", necklace(i))
        d.draw(f"Glasses_{i}", glasses(i))
    return d

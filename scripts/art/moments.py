"""The story's moments, its video and its phones.

- The candlelight moment (sheet moment_candlelight, folder Moments, 1080 x 1920 each): the
  bookshop in the blackout, the heroine and Theo on the floor by the rainy window, the dog
  asleep, candles. Every layer covers the whole frame so that the layers stack without
  placement. The heroine's layers are drawn from her doll's own pieces, white and grey, so the
  game tints them with her saved look (skin, brows, lips, both hair colours); her cardigan,
  her closed lashes and everything else carry their own colours. "Candlelight_Still" is the
  whole picture in a default look, for sharing.
- The video "HarbourMorning" (sheet of the Videos folder, 540 x 960 frames): the harbour at
  sunrise the morning after the storm, a few frames that a video player steps through.
- The phones (UI folder): the chat phone and its bubbles' rounded caps, the call phone, its
  rings, buttons and voice, the moment's continue sign, and two small icons. The contacts'
  pictures (Texture folder: sheets actor_chat_nadia and actor_phone_theo) are head-and-shoulder
  portraits made of the cast's own doll pieces.
"""

import math
import random

import backgrounds
import cast
import face as fc
import heroine
import puppy
from props import boat, cloud, gull, water
from svgkit import (Picture, circle, ellipse, group, line, mix, path, polygon, rect, recolour,
                    shade, smooth_d, stroke_path, translate)

W, H = 1080, 1920
ROSE, PLUM, CREAM, GOLD, INK = "#c8567a", "#5b2a4c", "#fff8f0", "#e9b44c", "#3b2435"
# The window's glass in the picture (the moment prefab masks the rain to it).
GLASS = (290, 300, 500, 680)
FLAMES = [(330, 985), (760, 985), (150, 1640)]


def _shapes(doll, sprite, pic):
    for _key, name, _stem, shapes in doll.drawings:
        if name == sprite:
            return [s(pic) if callable(s) else s for s in shapes]
    raise SystemExit(f"moments: no drawing {sprite} in {doll.sheet}")


def _pieces(doll, pic, sprites):
    out = []
    for s in sprites:
        out += _shapes(doll, s, pic)
    return out


# Where the two of them sit: a doll point (the neck) onto a canvas point, a scale, and the
# heroine's head tilt towards Theo.
ME_NECK, ME_AT, ME_SCALE, ME_TILT = (0, 770), (430, 1250), 1.08, 13
THEO_NECK, THEO_AT, THEO_SCALE = (0, 770), (690, 1220), 1.02


def _place(at, neck, scale):
    return f"translate({at[0]},{at[1]}) scale({scale}) translate({-neck[0]},{-neck[1]})"


def _me_layer(pic, body_sprites, head_sprites):
    """The heroine's pieces: the body as she sits, the head tilted onto his shoulder."""
    d = HEROINE
    out = []
    if body_sprites:
        out.append(group(_pieces(d, pic, body_sprites), transform=_place(ME_AT, ME_NECK, ME_SCALE)))
    if head_sprites:
        tilt = f"rotate({ME_TILT} {ME_NECK[0]} {ME_NECK[1]})"
        out.append(group([group(_pieces(d, pic, head_sprites), transform=tilt)],
                         transform=_place(ME_AT, ME_NECK, ME_SCALE)))
    return out


HEROINE = heroine.build()
THEO = [d for d in cast.build() if d.sheet == "actor_theo"][0]
NADIA = [d for d in cast.build() if d.sheet == "actor_nadia"][0]

# Her layers: (sprite name, body pieces, head pieces). Lashes and blush closed in sleep are
# untinted; the rest is tinted by the game.
ME_LAYERS = [
    ("Candlelight_MeHairBack", [], ["HairBack01"]),
    ("Candlelight_MeHairBack_Ombre", [], ["HairBack01_Ombre"]),
    ("Candlelight_MeSkin", ["SPRITE_Me_Body", "SPRITE_Me_ArmL", "SPRITE_Me_ArmR", "SPRITE_Me_Neck"],
     ["SPRITE_Me_Head", "SPRITE_Me_Face_Relief"]),
    ("Candlelight_MeCardigan", ["Bottom_0_Jeans", "Top_2_Sweater"], []),
    ("Candlelight_MeFace", [], ["SPRITE_Me_LashL_Laugh", "SPRITE_Me_LashR_Laugh"]),
    ("Candlelight_MeBrow", [], ["SPRITE_Me_EyebrowL_Relief", "SPRITE_Me_EyebrowR_Relief"]),
    ("Candlelight_MeLips", [], ["SPRITE_Me_Lips_Shy"]),
    ("Candlelight_MeHair", [], ["HairFront1"]),
    ("Candlelight_MeHair_Ombre", [], ["HairFront1_Ombre"]),
]
# The colours of her layers in the shared still (a default look) and the cardigan's own.
CLOTHES = {"Bottom_0_Jeans": "#6a7fae", "Top_2_Sweater": "#b9a3d6"}  # denim, a lilac cardigan
STILL_TINTS = {"Candlelight_MeHairBack": "#4a3026", "Candlelight_MeHairBack_Ombre": "#a8703e",
               "Candlelight_MeSkin": "#f1c9a8", "Candlelight_MeBrow": "#4a3026",
               "Candlelight_MeLips": "#c65a6a", "Candlelight_MeHair": "#4a3026",
               "Candlelight_MeHair_Ombre": "#a8703e"}


def candle(x, base, h=70, w=26):
    return [rect(x - w / 2, base - h, w, h, "#f6ecd8", rx=5, stroke="#d8c8a8", stroke_width=2),
            line(x, base - h, x, base - h - 10, INK, 3),
            path(f"M{x},{base - h - 44} q14,20 0,34 q-14,-14 0,-34Z", "#ffd36a"),
            path(f"M{x},{base - h - 32} q7,10 0,20 q-7,-8 0,-20Z", "#fff4c8")]


def back():
    p = Picture(W, H)
    shop = backgrounds.bookshop(night=True)
    p.add(group(p.embed(shop), transform=translate(-270, 0)))
    p.add(rect(0, 0, W, H, "#0c0c26", opacity=0.42))  # the blackout
    x, y, w, h = GLASS
    p.add(rect(x, y, w, h, "#1b2447", opacity=0.35))
    for fx, fy in FLAMES[:2]:
        p.add(*candle(fx, fy + 80))
    p.add(*candle(FLAMES[2][0], FLAMES[2][1] + 80, h=90, w=34))
    p.add(ellipse(540, 1880, 620, 120, "#000000", opacity=0.25))
    return p


def rain():
    """Streaks over the glass that repeat every 100 units, so a move of 100 runs on seamlessly;
    one period more than the frame, above it."""
    p = Picture(W, H + 100)
    x0, y0, w, h = GLASS
    r = random.Random(5)
    streaks = [(x0 + r.uniform(8, w - 8), r.uniform(0, 100), r.uniform(18, 44)) for _ in range(26)]
    for k in range(0, (H + 100) // 100 + 1):
        for sx, sy, ln in streaks:
            y = sy + k * 100
            if y < y0 - 10 + 100 - 20 or y > y0 + 100 + h + 40:
                continue
            p.add(line(sx, y, sx - 5, y + ln, "#c8d8f0", 2.5, opacity=0.5))
    return p


def theo():
    p = Picture(W, H)
    d = THEO
    parts = ["SPRITE_Theo_HairBack", "SPRITE_Theo_Legs", "Theo/SPRITE_Theo_Bottom", "SPRITE_Theo_Body",
             "SPRITE_Theo_ArmL", "SPRITE_Theo_ArmR",
             "SPRITE_Theo_Neck", "SPRITE_Theo_Head", "SPRITE_Theo_Face_Shy", "SPRITE_Theo_EyeWhiteL_Shy",
             "SPRITE_Theo_EyeWhiteR_Shy", "SPRITE_Theo_IrisL_Shy", "SPRITE_Theo_IrisR_Shy",
             "SPRITE_Theo_Mouth_Shy", "SPRITE_Theo_EyebrowL_Shy", "SPRITE_Theo_EyebrowR_Shy",
             "Theo/SPRITE_Theo_Top", "SPRITE_Theo_HairFront"]
    p.add(group(_pieces(d, p, parts), transform=_place(THEO_AT, THEO_NECK, THEO_SCALE)))
    return p


def _tinted(p, colour, body_sprites, head_sprites):
    if not colour:
        return _me_layer(p, body_sprites, head_sprites)
    p.filters.append(colour)  # gradients made while drawing take the colour too
    shapes = recolour(_me_layer(p, body_sprites, head_sprites), colour)
    p.filters.pop()
    return shapes


def me_layer(name, body_sprites, head_sprites, tint=None):
    """One of her layers; `tint` bakes a colour in (the still). Her clothes carry theirs."""
    p = Picture(W, H)
    if name == "Candlelight_MeCardigan":
        for sprite in body_sprites:
            p.add(*_tinted(p, CLOTHES[sprite], [sprite], []))
    else:
        p.add(*_tinted(p, tint, body_sprites, head_sprites))
    return p


def sleeping_dog(pic):
    fur, patch, ear, ink = puppy.FUR, puppy.PATCH, puppy.EAR, puppy.INK
    edge = shade(fur, 0.75)
    cx, cy = 820, 1690
    out = [ellipse(cx, cy + 70, 230, 26, "#000000", opacity=0.15),
           path(smooth_d([(cx - 210, cy + 60), (cx - 170, cy - 40), (cx - 20, cy - 80), (cx + 150, cy - 50),
                          (cx + 220, cy + 20), (cx + 170, cy + 70), (cx - 120, cy + 80)]), fur, stroke=edge, stroke_width=5),
           path(f"M{cx + 40},{cy - 70} Q{cx + 150},{cy - 40} {cx + 140},{cy + 30} Q{cx + 80},{cy - 10} {cx + 30},{cy - 30}Z",
                patch, opacity=0.9),
           path(f"M{cx + 170},{cy + 40} Q{cx + 250},{cy + 10} {cx + 240},{cy - 40}", "none", stroke=patch,
                stroke_width=26, stroke_linecap="round")]
    hx, hy = cx - 190, cy + 10
    out += [ellipse(hx, hy, 96, 78, fur, stroke=edge, stroke_width=5),
            path(f"M{hx - 60},{hy - 50} Q{hx - 130},{hy - 20} {hx - 110},{hy + 60} Q{hx - 70},{hy + 20} {hx - 40},{hy - 20}Z",
                 ear, stroke=shade(ear, 0.8), stroke_width=4),
            path(f"M{hx + 50},{hy - 56} Q{hx + 120},{hy - 30} {hx + 104},{hy + 46} Q{hx + 70},{hy + 10} {hx + 30},{hy - 30}Z",
                 ear, stroke=shade(ear, 0.8), stroke_width=4),
            ellipse(hx - 6, hy + 40, 46, 32, "#fbf1e2"),
            ellipse(hx - 6, hy + 26, 18, 13, puppy.NOSE),
            stroke_path(f"M{hx - 48},{hy - 8} q14,10 28,0", ink, 5),
            stroke_path(f"M{hx + 16},{hy - 8} q14,10 28,0", ink, 5),
            ellipse(hx - 40, hy + 22, 14, 8, "#f08c8c", opacity=0.35),
            ellipse(hx + 30, hy + 22, 14, 8, "#f08c8c", opacity=0.35)]
    out += [path(f"M{hx + 70},{hy - 110} q14,-4 18,-18 q4,14 18,18", "none", stroke="#fff4c8", stroke_width=4,
                 stroke_linecap="round", opacity=0.8)]
    return out


def dog():
    p = Picture(W, H)
    p.add(*sleeping_dog(p))
    return p


def glow():
    p = Picture(W, H)
    for i, (fx, fy) in enumerate(FLAMES):
        r = 300 if i < 2 else 420
        p.add(circle(fx, fy, r, p.radial([(0, "#ffd98a", 0.5), (0.4, "#ffb86a", 0.18), (1, "#ffb86a", 0)], fx, fy, r)))
    p.add(rect(0, 1300, W, 620, p.linear([(0, "#ffb86a", 0), (1, "#ffb86a", 0.16)], 0, 1300, 0, 1920)))
    return p


def still():
    """The whole moment in a default look: the picture a player shares."""
    p = Picture(W, H)
    p.add(*p.embed(back()))
    p.add(*p.embed(theo()))
    for name, body_sprites, head_sprites in ME_LAYERS:
        p.add(*p.embed(me_layer(name, body_sprites, head_sprites, STILL_TINTS.get(name))))
    p.add(*p.embed(dog()))
    p.add(*p.embed(glow()))
    return p


def candlelight():
    """(sprite name, file stem, picture) of every layer of the candlelight moment."""
    out = [("Candlelight_Back", "back", back()), ("Candlelight_Rain", "rain", rain()),
           ("Candlelight_Theo", "theo", theo()), ("Candlelight_Dog", "dog", dog()),
           ("Candlelight_Glow", "glow", glow()), ("Candlelight_Still", "still", still())]
    for name, body_sprites, head_sprites in ME_LAYERS:
        out.append((name, name.split("_", 1)[1].lower(), me_layer(name, body_sprites, head_sprites)))
    return out


# ---- The video ----------------------------------------------------------------------------------

VW, VH = 540, 960
FRAMES = 8


def harbour_frame(i):
    t = i / (FRAMES - 1)
    p = Picture(VW, VH)
    top = mix("#3c2a5a", "#7fb8dc", t)
    middle = mix("#c85a6a", "#f8d2b0", t)
    bottom = mix("#f8a46a", "#fff0d0", t)
    p.add(rect(0, 0, VW, 560, p.linear([(0, top), (0.6, middle), (1, bottom)], 0, 0, 0, 560)))
    sun_y = 560 - 170 * t
    p.add(circle(300, sun_y, 150, p.radial([(0, "#fff4c8", 0.7), (1, "#fff4c8", 0)], 300, sun_y, 150)))
    p.add(circle(300, sun_y, 52, mix("#ffb070", "#fff4c8", t)))
    p.add(cloud(120 + 30 * t, 190, 0.55, opacity=0.5 + 0.3 * t), cloud(430 - 20 * t, 270, 0.45, opacity=0.4 + 0.3 * t))
    p.add(path(smooth_d([(0, 540), (120, 505), (260, 530), (400, 500), (540, 520), (540, 575), (0, 575)]),
               mix("#4a3a5a", "#7a9a9a", t)))
    p.add(water(p, 560, VW, 400, mix("#6a5a8a", "#7cc0d8", t), mix("#2c3a6a", "#2e7aa0", t), seed=30 + i,
                sparkle=mix("#ffc8a0", "#ffffff", t), sparkle_opacity=0.5))
    # The sun's path on the water: glints that thin out towards us.
    for k in range(9):
        gy = 585 + k * k * 4.6
        gw = 34 + 9 * k + 10 * math.sin(i + k)
        p.add(ellipse(300 + 6 * math.sin(i * 1.3 + k), gy, gw, 3 + 0.8 * k, "#fff4c8",
                      opacity=0.55 * (1 - k / 10)))
    bob = 8 * math.sin(i * math.pi / 2)
    p.add(group([boat(0, 0, 0.5, hull="#d65f4f", sail="#fbf4e4")], transform=translate(110, 700 + bob)))
    p.add(group([boat(0, 0, 0.35, hull="#f2c14e", sail="#fbf4e4")], transform=translate(400, 640 - bob / 2)))
    for k, (gx, gy) in enumerate(((60, 330), (150, 300), (240, 360))):
        p.add(gull(gx + 36 * i + 20 * k, gy - 6 * math.sin(i + k), 0.7 + 0.1 * k))
    return p


def harbour_morning():
    return [(str(i), f"harbour_{i}", harbour_frame(i)) for i in range(FRAMES)]


# ---- The phones -------------------------------------------------------------------------------

def phone_chat():
    w, h = 800, 1480
    p = Picture(w, h)
    p.add(rect(6, 12, w - 12, h - 12, "#000000", rx=92, opacity=0.25))
    p.add(rect(0, 0, w - 6, h - 10, p.linear([(0, "#4a2440"), (1, "#2e1a2c")], 0, 0, 0, h), rx=92))
    p.add(rect(28, 28, w - 62, h - 66, p.linear([(0, "#fbeef2"), (1, "#f3e4ec")], 0, 28, 0, h), rx=66))
    r = random.Random(3)
    for _ in range(40):
        x, y = r.uniform(60, w - 90), r.uniform(230, h - 90)
        p.add(circle(x, y, r.uniform(4, 10), "#e8c8d6", opacity=0.55))
    p.add(path(f"M28,94 Q28,28 94,28 L{w - 100},28 Q{w - 34},28 {w - 34},94 L{w - 34},200 L28,200Z", ROSE))
    p.add(stroke_path("M60,114 l-22,-22 l22,-22", CREAM, 8).replace("M60,114", "M62,136").replace("l-22,-22 l22,-22", "l-20,-20 l20,-20"))
    p.add(rect(w / 2 - 70, 40, 140, 18, "#3a1e34", rx=9))
    p.add(rect(w / 2 - 100, h - 44, 200, 10, "#b08aa0", rx=5))
    return p


def bubble_cap(colour, top, tail_right):
    """A bubble's rounded top (560 x 30) or bottom with its tail (560 x 46)."""
    w = 560
    if top:
        p = Picture(w, 30)
        p.add(path(f"M0,30 L0,28 Q0,0 28,0 L{w - 28},0 Q{w},0 {w},28 L{w},30Z", colour))
        return p
    p = Picture(w, 46)
    p.add(path(f"M0,0 L{w},0 L{w},2 Q{w},30 {w - 28},30 L28,30 Q0,30 0,2Z", colour))
    if tail_right:
        p.add(path(f"M{w - 70},28 Q{w - 20},30 {w - 4},46 Q{w - 30},38 {w - 50},28Z", colour))
    else:
        p.add(path(f"M70,28 Q20,30 4,46 Q30,38 50,28Z", colour))
    return p


def phone_call():
    w, h = 700, 1240
    p = Picture(w, h)
    p.add(rect(6, 12, w - 12, h - 12, "#000000", rx=86, opacity=0.25))
    p.add(rect(0, 0, w - 6, h - 10, p.linear([(0, "#4a2440"), (1, "#2e1a2c")], 0, 0, 0, h), rx=86))
    p.add(rect(26, 26, w - 58, h - 62, p.linear([(0, "#3a2a5a"), (0.55, "#6a3a62"), (1, "#c8567a")], 0, 26, 0, h), rx=62))
    p.add(rect(w / 2 - 64, 38, 128, 16, "#2a1628", rx=8))
    return p


def rings():
    p = Picture(420, 420)
    for r, o in ((200, 0.12), (176, 0.2), (152, 0.3)):
        p.add(circle(210, 210, r, "none", stroke="#ffffff", stroke_width=6, opacity=o))
    return p


def handset(cx, cy, s, turn):
    d = ("M-34,-6 Q-36,-24 -20,-26 L-12,-26 Q-6,-26 -6,-20 L-6,-12 Q-6,-6 -12,-6 L-18,-6 "
         "Q-14,8 0,12 L0,6 Q0,0 6,0 L14,0 Q20,0 20,6 L20,14 Q18,30 0,28 Q-30,22 -34,-6Z")
    return path(d, "#ffffff", transform=f"translate({cx},{cy}) rotate({turn}) scale({s})")


def call_button(colour, turn):
    p = Picture(140, 140)
    p.add(circle(70, 74, 64, "#000000", opacity=0.2), circle(70, 70, 64, colour))
    p.add(handset(72, 72, 1.5, turn))
    return p


def voice():
    p = Picture(420, 120)
    for i in range(15):
        hgt = 16 + 80 * abs(math.sin(i * 0.9)) * (1 - abs(i - 7) / 9)
        p.add(rect(20 + i * 26, 60 - hgt / 2, 14, hgt, "#ffffff", rx=7, opacity=0.85))
    return p


def continue_sign():
    p = Picture(150, 150)
    p.add(circle(75, 78, 70, "#000000", opacity=0.18), circle(75, 75, 70, CREAM, stroke=ROSE, stroke_width=6))
    p.add(path("M75,112 C30,80 40,40 62,42 C70,43 75,52 75,56 C75,52 80,43 88,42 C110,40 120,80 75,112Z", ROSE))
    return p


def icon_close():
    p = Picture(56, 56)
    p.add(stroke_path("M14,14 L42,42 M42,14 L14,42", PLUM, 8))
    return p


def icon_camera():
    p = Picture(78, 78)
    p.add(rect(6, 20, 66, 48, PLUM, rx=12), rect(24, 10, 30, 16, PLUM, rx=5))
    p.add(circle(39, 44, 16, CREAM), circle(39, 44, 9, ROSE), circle(60, 30, 4, CREAM))
    return p


def phone_pictures():
    """(name, file stem, picture) of the phones' interface pictures."""
    return [("Phone_Chat", "phone_chat", phone_chat()), ("Phone_Call", "phone_call", phone_call()),
            ("Bubble_ChatOther_Top", "bubble_other_top", bubble_cap(CREAM, True, False)),
            ("Bubble_ChatOther_Bottom", "bubble_other_bottom", bubble_cap(CREAM, False, False)),
            ("Bubble_ChatMe_Top", "bubble_me_top", bubble_cap(ROSE, True, True)),
            ("Bubble_ChatMe_Bottom", "bubble_me_bottom", bubble_cap(ROSE, False, True)),
            ("Phone_Rings", "phone_rings", rings()),
            ("Phone_Accept", "phone_accept", call_button("#4caf7a", 0)),
            ("Phone_Decline", "phone_decline", call_button("#d64a5a", 135)),
            ("Phone_Voice", "phone_voice", voice()),
            ("Moment_Continue", "moment_continue", continue_sign()),
            ("Icon_Close", "icon_close", icon_close()), ("Icon_Camera", "icon_camera", icon_camera())]


# ---- The contacts' pictures -----------------------------------------------------------------------

def portrait(doll, key, background, sprites):
    """A head-and-shoulders picture (300 x 300) from a doll's pieces: the hair's top 24 below
    the picture's top, the head a little over half the picture's height."""
    from svgkit import bounds
    p = Picture(300, 300)
    p.add(rect(0, 0, 300, 300, background, rx=60))
    probe = Picture(1, 1)
    hair_top = bounds(_pieces(doll, probe, [f"SPRITE_{key}_HairBack", f"SPRITE_{key}_HairFront"]))[1]
    head = bounds(_pieces(doll, probe, [f"SPRITE_{key}_Head"]))
    scale = 150 / (head[3] - hair_top)
    centre = (head[0] + head[2]) / 2
    p.add(group(_pieces(doll, p, sprites),
                transform=f"translate(150,24) scale({scale:.3f}) translate({-centre:.1f},{-hair_top:.1f})"))
    return p


def contacts():
    """(sheet, sprite, file stem, picture) of the chat's and the call's contact pictures."""
    nadia = ["SPRITE_Nadia_HairBack", "SPRITE_Nadia_Body", "SPRITE_Nadia_Neck", "SPRITE_Nadia_Head",
             "SPRITE_Nadia_Face_Smile", "SPRITE_Nadia_EyeWhiteL_Smile", "SPRITE_Nadia_EyeWhiteR_Smile",
             "SPRITE_Nadia_IrisL_Smile", "SPRITE_Nadia_IrisR_Smile", "SPRITE_Nadia_Mouth_Smile",
             "SPRITE_Nadia_EyebrowL_Smile", "SPRITE_Nadia_EyebrowR_Smile", "Nadia/SPRITE_Nadia_Top",
             "SPRITE_Nadia_HairFront"]
    theo_parts = ["SPRITE_Theo_HairBack", "SPRITE_Theo_Body", "SPRITE_Theo_Neck", "SPRITE_Theo_Head",
                  "SPRITE_Theo_Face_Smile", "SPRITE_Theo_EyeWhiteL_Smile", "SPRITE_Theo_EyeWhiteR_Smile",
                  "SPRITE_Theo_IrisL_Smile", "SPRITE_Theo_IrisR_Smile", "SPRITE_Theo_Mouth_Smile",
                  "SPRITE_Theo_EyebrowL_Smile", "SPRITE_Theo_EyebrowR_Smile", "Theo/SPRITE_Theo_Top",
                  "SPRITE_Theo_HairFront"]
    return [("actor_chat_nadia", "Chat_Nadia_Neutral", "contacts/nadia",
             portrait(NADIA, "Nadia", "#f6d7a8", nadia)),
            ("actor_phone_theo", "Phone_Theo_Neutral", "contacts/theo",
             portrait(THEO, "Theo", "#bfe0d0", theo_parts))]

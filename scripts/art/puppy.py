"""The heroine's dog, "Puppy": a scruffy rescue with floppy ears, one picture per emotion
(sheet actor_puppy, sprites "Puppy_<Emotion>", 700 x 900, the dog sitting at the bottom)."""

from svgkit import Picture, circle, ellipse, group, line, path, polygon, shade, smooth_d, stroke_path

FUR, PATCH, EAR, NOSE, INK = "#f1dcc0", "#c8905c", "#9a6238", "#3b2a2a", "#3b2a2a"
EMOTIONS = ["Neutral", "Joy", "Sad", "Angry", "Fear"]


def dog(emotion):
    out = []
    tilt = {"Sad": -6, "Fear": 4}.get(emotion, 0)
    # Tail first (behind the body).
    if emotion == "Fear":
        out.append(path("M430,820 Q470,840 460,870", "none", stroke=PATCH, stroke_width=30, stroke_linecap="round"))
    else:
        up = {"Joy": -120, "Angry": -60, "Sad": 40}.get(emotion, -40)
        out.append(path(f"M440,780 Q560,{760 + up} 540,{700 + up}", "none", stroke=PATCH, stroke_width=34, stroke_linecap="round"))
        if emotion == "Joy":
            out += [path("M580,560 q20,10 30,30", "none", stroke=INK, stroke_width=6, stroke_linecap="round"),
                    path("M600,520 q26,10 40,40", "none", stroke=INK, stroke_width=6, stroke_linecap="round")]
    # Body, sitting.
    out.append(path(smooth_d([(240, 880), (210, 700), (250, 560), (350, 500), (450, 560), (490, 700), (460, 880)]), FUR,
                    stroke=shade(FUR, 0.75), stroke_width=5))
    out.append(ellipse(350, 640, 70, 110, "#fbf1e2"))
    out.append(ellipse(300, 870, 60, 28, FUR, stroke=shade(FUR, 0.75), stroke_width=5))
    out.append(ellipse(400, 870, 60, 28, FUR, stroke=shade(FUR, 0.75), stroke_width=5))
    for x in (280, 300, 380, 400):
        out.append(line(x, 880, x + 4, 895, shade(FUR, 0.7), 4))
    out.append(path("M420,560 Q480,600 470,700 Q430,640 400,600Z", PATCH, opacity=0.9))
    # Head.
    head = []
    ear_drop = {"Joy": -30, "Sad": 40, "Fear": 60, "Angry": 20}.get(emotion, 0)
    for side in (-1, 1):
        x = 350 + side * 120
        head.append(path(f"M{350 + side * 70},{270} Q{x + side * 70},{300 + ear_drop} {x + side * 40},{470 + ear_drop} "
                         f"Q{x - side * 10},{470 + ear_drop} {350 + side * 80},{360}Z", EAR, stroke=shade(EAR, 0.75), stroke_width=5))
    head.append(path(smooth_d([(350, 240), (450, 270), (480, 370), (450, 470), (350, 510), (250, 470), (220, 370), (250, 270)]),
                     FUR, stroke=shade(FUR, 0.75), stroke_width=5))
    head.append(path("M280,300 Q320,260 350,250 Q360,330 300,380 Q270,340 280,300Z", PATCH, opacity=0.9))
    head.append(ellipse(350, 440, 80, 56, "#fbf1e2"))
    # Tufts on top.
    head.append(path("M320,250 l10,-30 l16,24 l14,-28 l10,34", "none", stroke=shade(FUR, 0.75), stroke_width=5,
                     stroke_linejoin="round", stroke_linecap="round"))
    # Eyes.
    for side in (-1, 1):
        ex, ey = 350 + side * 56, 370
        if emotion == "Joy":
            head.append(path(f"M{ex - 22},{ey + 6} Q{ex},{ey - 22} {ex + 22},{ey + 6}", "none", stroke=INK, stroke_width=8,
                             stroke_linecap="round"))
            continue
        r = 24 if emotion == "Fear" else 20
        head.append(circle(ex, ey, r, INK))
        head.append(circle(ex + 6, ey - 7, r * 0.35, "#ffffff"))
        if emotion == "Sad":
            head.append(path(f"M{ex - 26},{ey - 34} L{ex + 22},{ey - 26 - side * 10}", "none", stroke=shade(PATCH, 0.7), stroke_width=7,
                             stroke_linecap="round"))
            head.append(ellipse(ex + side * 4, ey + 30, 6, 9, "#bfe4fb", opacity=0.9))
        if emotion == "Angry":
            head.append(path(f"M{ex - side * 28},{ey - 38} L{ex + side * 24},{ey - 22}", "none", stroke=shade(PATCH, 0.6), stroke_width=9,
                             stroke_linecap="round"))
        if emotion == "Fear":
            head.append(path(f"M{ex - 24},{ey - 40} L{ex + 20},{ey - 32 - side * 12}", "none", stroke=shade(PATCH, 0.7), stroke_width=6,
                             stroke_linecap="round"))
    # Nose and mouth.
    head.append(path("M330,410 Q350,400 370,410 Q368,432 350,436 Q332,432 330,410Z", NOSE))
    head.append(ellipse(344, 412, 6, 3, "#ffffff", opacity=0.6))
    if emotion == "Joy":
        head.append(path("M310,450 Q350,500 390,450Z", "#7a2a34"))
        head.append(path("M334,462 Q350,520 366,462Z", "#e87f8a"))
    elif emotion == "Angry":
        head.append(path("M306,468 L394,468 L386,448 L314,448Z", "#fbf8f4", stroke=INK, stroke_width=4, stroke_linejoin="round"))
        for x in (322, 340, 358, 376):
            head.append(line(x, 450, x, 466, "#c8b8b0", 2))
    elif emotion in ("Sad", "Fear"):
        head.append(path("M320,466 Q350,448 380,466", "none", stroke=INK, stroke_width=5, stroke_linecap="round"))
    else:
        head.append(path("M350,436 L350,450 M320,450 Q335,466 350,450 Q365,466 380,450", "none", stroke=INK, stroke_width=5,
                         stroke_linecap="round", stroke_linejoin="round"))
    if emotion == "Joy":
        head += [ellipse(270, 430, 22, 12, "#f08c8c", opacity=0.4), ellipse(430, 430, 22, 12, "#f08c8c", opacity=0.4)]
    out.append(group(head, transform=f"rotate({tilt} 350 420)") if tilt else group(head))
    if emotion == "Fear":
        for x, y in ((180, 420), (170, 500), (520, 420), (530, 500)):
            out.append(path(f"M{x},{y} q-10,10 0,20 q10,10 0,20", "none", stroke=INK, stroke_width=4, stroke_linecap="round"))
    if emotion == "Angry":
        out.append(path("M470,230 l20,-10 l-6,20 l20,-6", "none", stroke="#c8384a", stroke_width=6, stroke_linecap="round"))
    return out


def picture(emotion):
    p = Picture(700, 900)
    p.add(ellipse(350, 888, 230, 14, "#000000", opacity=0.12))
    p.add(*dog(emotion))
    return p

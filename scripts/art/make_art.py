#!/usr/bin/env python3
"""Writes every shipped picture of the game as SVG below content/Velmora, with the picture
index of each folder. Deterministic: running it again gives the same files.

    python3 scripts/art/make_art.py            # all pictures
    python3 scripts/art/make_art.py --check    # exit 1 when a file would change
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content", "Velmora")

import backgrounds  # noqa: E402
import cast  # noqa: E402
import editor  # noqa: E402
import heroine  # noqa: E402
import moments  # noqa: E402
import puppy  # noqa: E402
import titles  # noqa: E402
import ui  # noqa: E402

LAYOUT = os.path.join(ROOT, "src", "screens", "doll_layout.inc")


class Folder:
    """One content folder: its pictures and sheets, written with its PictureIndex.xml."""

    def __init__(self, name, comment):
        self.name, self.comment = name, comment
        self.files = {}      # relative path -> svg text
        self.pictures = []   # (name, file)
        self.sheets = {}     # sheet name -> [(sprite name, file)]
        self.by_text = {}    # svg text -> file, so that equal pictures share one file

    def file(self, rel, picture):
        text = picture if isinstance(picture, str) else picture.svg()
        if text in self.by_text:
            return self.by_text[text]
        self.by_text[text] = rel
        old = self.files.get(rel)
        if old is not None and old != text:
            raise SystemExit(f"two different pictures for {self.name}/{rel}")
        self.files[rel] = text
        return rel

    def picture(self, name, rel, picture):
        self.pictures.append((name, self.file(rel, picture)))

    def sprite(self, sheet, name, rel, picture):
        self.sheets.setdefault(sheet, []).append((name, self.file(rel, picture)))

    def index(self):
        lines = ['<?xml version="1.0" encoding="utf-8"?>',
                 f"<!-- {self.comment} Written by scripts/art/make_art.py: edit the script, not this file. -->",
                 "<pictureIndex>"]
        for sheet in sorted(self.sheets):
            lines.append(f'  <sheet name="{sheet}">')
            for name, rel in self.sheets[sheet]:
                lines.append(f'    <sprite name="{name}" svg="{rel}"/>')
            lines.append("  </sheet>")
        for name, rel in self.pictures:
            lines.append(f'  <picture name="{name}" svg="{rel}"/>')
        lines.append("</pictureIndex>")
        return "\n".join(lines) + "\n"


def build():
    folders = []
    bg = Folder("Backgrounds", "The stage backgrounds, 1620 x 1920.")
    for name, (file, make) in backgrounds.BACKGROUNDS.items():
        bg.picture(name, f"art/{file}.svg", make())
    folders.append(bg)

    tex = Folder("Texture", "The characters' sprite sheets: rig pieces, faces per emotion, outfits.")
    layouts = []
    for doll in [heroine.build()] + cast.build():
        for sprite, stem, piece in doll.pieces():
            tex.sprite(doll.sheet, sprite, f"art/{doll.folder}/{stem}.svg", piece.picture())
        layouts.append(doll)
    for emotion in puppy.EMOTIONS:
        tex.sprite("actor_puppy", "Puppy_" + emotion, f"art/puppy/{emotion.lower()}.svg", puppy.picture(emotion))
    tex.picture("Actor_Puppy", "art/puppy/neutral.svg", puppy.picture("Neutral"))
    for name, stem, picture in editor.pictures():
        tex.sprite("editor", name, f"art/editor/{stem}.svg", picture)
    # The dog-naming prompt shows the dog waiting for its name.
    tex.sprite("actor_dogname", "DogName_Neutral", "art/puppy/neutral.svg", puppy.picture("Neutral"))
    for sheet, name, stem, picture in moments.contacts():
        tex.sprite(sheet, name, f"art/{stem}.svg", picture)
    folders.append(tex)

    prologs = Folder("Prologs", "The chapters' title cards, 1080 x 1920.")
    for name, (file, make) in titles.PROLOGS.items():
        prologs.picture(name, f"art/{file}.svg", make())
    folders.append(prologs)

    face = Folder("UI", "The interface: bubbles, buttons, panels, icons, covers, props.")
    for name, file, picture in ui.pictures():
        face.picture(name, f"art/{file}.svg", picture)
    for name, file, picture in moments.phone_pictures():
        face.picture(name, f"art/phone/{file}.svg", picture)
    folders.append(face)

    moment = Folder("Moments", "The story's moments, one sheet each; every layer 1080 x 1920.")
    for name, stem, picture in moments.candlelight():
        moment.sprite("moment_candlelight", name, f"art/candlelight/{stem}.svg", picture)
    folders.append(moment)

    video = Folder("Videos", "The story's videos: one sheet of frames each, in order.")
    for name, stem, picture in moments.harbour_morning():
        video.sprite("HarbourMorning", name, f"art/{stem}.svg", picture)
    folders.append(video)

    blog = Folder("BlogTextures", "The blog posts' pictures, 600 x 400.")
    for i in range(1, ui.BLOG_POSTS + 1):
        blog.picture(f"Blog_{i}", f"art/blog_{i}.svg", ui.blog(i))
    folders.append(blog)
    return folders, layouts


def layout_text(dolls):
    lines = ["// The box of every paper-doll piece: centre (x, y up from the feet) and size, in the",
             "// rig's units. Written by scripts/art/make_art.py from the drawings; edit the script.",
             "// clang-format off"]
    for doll in dolls:
        for key, (x, y, w, h) in sorted(doll.layout().items()):
            lines.append(f'{{"{doll.sheet}", "{key}", {{{x:g}, {y:g}}}, {{{w:g}, {h:g}}}}},')
    lines.append("// clang-format on")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--only", help="write only folders whose name starts with this")
    args = ap.parse_args()
    changed = []
    folders, dolls = build()
    layout = layout_text(dolls)
    old = open(LAYOUT, encoding="utf-8").read() if os.path.exists(LAYOUT) else None
    if old != layout:
        changed.append(LAYOUT)
        if not args.check:
            with open(LAYOUT, "w", encoding="utf-8", newline="\n") as f:
                f.write(layout)
    for folder in folders:
        if args.only and not folder.name.startswith(args.only):
            continue
        base = os.path.join(CONTENT, folder.name)
        wanted = dict(folder.files)
        wanted["PictureIndex.xml"] = folder.index()
        art_dir = os.path.join(base, "art")
        existing = set()
        if os.path.isdir(art_dir):
            for dirpath, _, names in os.walk(art_dir):
                for n in names:
                    existing.add(os.path.relpath(os.path.join(dirpath, n), base))
        for rel, text in sorted(wanted.items()):
            target = os.path.join(base, rel)
            old = open(target, encoding="utf-8").read() if os.path.exists(target) else None
            if old == text:
                continue
            changed.append(target)
            if not args.check:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
        for rel in sorted(existing - set(wanted)):
            changed.append(os.path.join(base, rel))
            if not args.check:
                os.remove(os.path.join(base, rel))
    if args.check and changed:
        print("out of date:\n  " + "\n  ".join(os.path.relpath(c, ROOT) for c in changed))
        return 1
    if not args.check:
        print(f"{len(changed)} files written or removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

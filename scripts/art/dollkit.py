"""The paper doll's shared machinery: doll space, pieces and their boxes, the tint tones.

Doll space: x to the right with 0 between the feet, y downwards with the floor at FLOOR. A
piece is drawn in doll space and written as one SVG whose 0 0 W H viewBox is the piece's box,
so one SVG unit is one unit of the character's rig. The rig gets the same boxes (centre and
size, y upwards from the floor) through the layout header this package writes.
"""

from svgkit import Picture, group, translate

FLOOR = 2000

# Tones of tinted pieces: light and neutral, so the tint gives the colour. White is the tint
# itself; the greys darken it for folds, shadows and outlines.
BASE = "#ffffff"
SOFT = "#ededed"
SHADE = "#dcdcdc"
DEEP = "#c4c4c4"
LINE = "#a9a9a9"
DARK = "#7d7d7d"
OUTLINE_W = 3.5


class Piece:
    """One sprite of the doll: its name, its box in doll space (x0, y0, x1, y1) and shapes."""

    def __init__(self, name, box, shapes, sheet_name=None):
        self.name = name
        self.sheet_name = sheet_name or name   # the sprite's name in the sheet (may be qualified)
        self.box = tuple(round(v) for v in box)
        self.shapes = [s for s in shapes if s]

    @property
    def size(self):
        x0, y0, x1, y1 = self.box
        return x1 - x0, y1 - y0

    def rig_box(self):
        """Centre (x, y upwards from the floor) and size, as the rig places the piece."""
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, FLOOR - (y0 + y1) / 2, x1 - x0, y1 - y0

    def picture(self, gradients=None):
        w, h = self.size
        pic = Picture(w, h)
        shapes = [s(pic) if callable(s) else s for s in self.shapes]
        x0, y0 = self.box[0], self.box[1]
        pic.add(group(shapes, transform=translate(-x0, -y0)))
        return pic


def grad(fn):
    """A shape that needs the picture (for gradients): drawn when the piece is written."""
    return fn


class Doll:
    """The pieces of one character sheet. Every drawing of one rig piece (its emotions, its
    outfit variants) shares the piece's box: the union of what the drawings cover."""

    def __init__(self, sheet, folder):
        self.sheet, self.folder = sheet, folder   # sheet name, file folder below art/
        self.drawings = []                        # (rig key, sprite name, file stem, shapes)
        self.boxes = {}                           # rig key -> (x0, y0, x1, y1)

    def draw(self, key, shapes, sprite=None, stem=None, box=None):
        from svgkit import Picture, bounds
        shapes = [s for s in shapes if s]
        probe = Picture(1, 1)
        flat = [s(probe) if callable(s) else s for s in shapes]
        b = box or bounds(flat)
        if b is None:
            raise SystemExit(f"{self.sheet}: {sprite or key} draws nothing")
        b = (b[0] - 3, b[1] - 3, b[2] + 3, b[3] + 3)
        old = self.boxes.get(key)
        self.boxes[key] = b if old is None else (min(old[0], b[0]), min(old[1], b[1]),
                                                  max(old[2], b[2]), max(old[3], b[3]))
        self.drawings.append((key, sprite or key, stem or (sprite or key), shapes))

    def set_box(self, key, box):
        self.boxes[key] = box

    def rig_box(self, key):
        import math
        x0, y0, x1, y1 = self.boxes[key]
        x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
        return x0, y0, x1, y1

    def pieces(self):
        """(sprite name, file stem, Piece) of every drawing, at its rig piece's box."""
        out = []
        for key, sprite, stem, shapes in self.drawings:
            out.append((sprite, stem, Piece(key, self.rig_box(key), shapes, sheet_name=sprite)))
        return out

    def layout(self):
        """rig key -> (centre x, centre y upwards from the floor, width, height)."""
        out = {}
        for key in self.boxes:
            x0, y0, x1, y1 = self.rig_box(key)
            out[key] = ((x0 + x1) / 2, FLOOR - (y0 + y1) / 2, x1 - x0, y1 - y0)
        return out

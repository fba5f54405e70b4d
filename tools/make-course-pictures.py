#!/usr/bin/env python3
"""Writes the course pictures into qml/images/sections/: the lesson pages of
every section and the instruction picture of every level.

    make-course-pictures.py            write every picture
    make-course-pictures.py --check    exit 1 when a committed picture differs
    make-course-pictures.py --out DIR  write into DIR in place of the tree

The paths come from the catalogue (qml/FullSectionsModel.qml). An instruction
picture is drawn from its level file (qml/levels/N.json): the task is read off
the board, the blocks off the tool keys and the action fields, and the board
itself is drawn cell by cell, so picture and board cannot disagree. Optional
extra lines per level stand in tools/course-hints.txt.

The robot, the field pictures and the block icons are embedded from their own
files (once per picture, in <defs>), so the child sees the very shapes of the
game. Everything keeps to what Qt SVG renders.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(TOP, "qml", "images")
HINTS = os.path.join(TOP, "tools", "course-hints.txt")
SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
W, H = 1024, 768

# Palette of the game.
GOLD = "#e6c200"
GOLD_DARK = "#a8860b"
WHITE = "#ffffff"
LIGHT = "#d1f4ff"
LIGHT_EDGE = "#8fc3df"
DARK = "#00578f"
DEEP = "#003a63"
TOOLBAR = "#3174a4"
FIELD = "#A6C7DD"
FRAME = "#4072A5"
CRIMSON = "#D4145A"
GRASS = "#4A95B7"
LEVEL_COLOURS = {1: "#31ba36", 2: "#cc2e6a", 3: "#e3a710"}
CHECKBOX = {1: "icons/condition-loop-checkbox-green.svg", 2: "icons/condition-loop-checkbox-red.svg",
            3: "icons/condition-loop-checkbox-orange.svg"}

# Advance widths of the display font (per 1000 units of the font size), to
# centre and fit texts without reading the font at generation time.
ADVANCE = {
    " ": 195, "A": 626, "B": 594, "C": 515, "D": 583, "E": 479, "F": 487, "G": 626, "H": 626, "I": 297,
    "J": 510, "K": 614, "L": 452, "M": 791, "N": 704, "O": 638, "P": 596, "Q": 691, "R": 606, "S": 531,
    "T": 543, "U": 623, "V": 613, "W": 908, "X": 588, "Y": 607, "Z": 487, "Ą": 626, "Ć": 515, "Ę": 479,
    "Ł": 455, "Ń": 704, "Ó": 638, "Ś": 531, "Ź": 487, "Ż": 487, "0": 633, "1": 388, "2": 509, "3": 528,
    "4": 539, "5": 531, "6": 573, "7": 506, "8": 571, "9": 555, ".": 222, ",": 223, "!": 279, "?": 554,
    ":": 248, ";": 247, "-": 382, "(": 389, ")": 382, "+": 456, "=": 391,
}


def text_width(s, size):
    return sum(ADVANCE[c] for c in s) * size / 1000.0


def num(v):
    """A short decimal for coordinates: no trailing zeros, no "-0"."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


# ---------------------------------------------------------------- embedded pictures

class Asset:
    """One picture file of the game, turned into a definition that <use> can place."""

    def __init__(self, rel):
        path = os.path.join(IMAGES, rel)
        root = ET.parse(path).getroot()
        vb = [float(v) for v in root.get("viewBox", "0 0 %s %s" % (root.get("width"), root.get("height"))).replace(",", " ").split()]
        self.vx, self.vy, self.vw, self.vh = vb
        self.id = "p-" + re.sub(r"[^a-z0-9]+", "-", rel[:-4].lower()).strip("-")
        ids = {}
        for el in root.iter():
            if el.get("id"):
                ids[el.get("id")] = self.id + "-" + el.get("id")
        self.ids = ids
        self.extra = []  # definitions the picture holds in its own <defs>
        body = []
        for child in root:
            if local(child.tag) == "defs":
                for d in child:
                    self.extra.extend(serialise(d, ids, 2))
            else:
                body.extend(serialise(child, ids, 3))
        keep = {k: v for k, v in root.attrib.items()
                if "{" not in k and k not in ("width", "height", "viewBox", "version", "baseProfile", "x", "y", "id")}
        attrs = "".join(' %s="%s"' % (k, esc(v)) for k, v in sorted(keep.items()))
        if self.vx or self.vy:
            attrs += ' transform="translate(%s %s)"' % (num(-self.vx), num(-self.vy))
        self.defs = ['    <g id="%s"%s>' % (self.id, attrs)] + body + ["    </g>"]


SKIPPED = {"title", "desc", "metadata"}


def local(tag):
    return tag.split("}", 1)[1] if tag.startswith("{") else tag


def serialise(el, ids, depth):
    """Writes an element of a picture file, its ids renamed so that pictures never clash."""
    if not isinstance(el.tag, str) or (el.tag.startswith("{") and not el.tag.startswith("{%s}" % SVG_NS)):
        return []
    tag = local(el.tag)
    if tag in SKIPPED:
        return []
    attrs = []
    for k, v in el.attrib.items():
        if k.startswith("{%s}" % XLINK_NS) or k == "href":
            name = "xlink:" + local(k)
        elif k.startswith("{"):
            continue
        else:
            name = k
        if name == "id":
            v = ids[v]
        elif name == "xlink:href" and v.startswith("#"):
            v = "#" + ids.get(v[1:], v[1:])
        else:
            v = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s)" % ids.get(m.group(1), m.group(1)), v)
        attrs.append(' %s="%s"' % (name, esc(" ".join(v.split()))))
    pad = "  " * depth
    head = pad + "<" + tag + "".join(attrs)
    children = [c for c in el if isinstance(c.tag, str)]
    txt = (el.text or "").strip()
    if tag in ("text", "tspan"):
        inner = esc(el.text or "")
        for c in children:
            inner += "".join(s.strip() for s in serialise(c, ids, 0)) + esc(c.tail or "")
        return [head + ">" + inner + "</" + tag + ">"]
    if not children and not txt:
        return [head + "/>"]
    out = [head + ">"]
    for c in children:
        out.extend(serialise(c, ids, depth + 1))
    out.append(pad + "</" + tag + ">")
    return out


_assets = {}


def asset(rel):
    if rel not in _assets:
        _assets[rel] = Asset(rel)
    return _assets[rel]


# ---------------------------------------------------------------- a picture

class Picture:
    def __init__(self, comment):
        self.comment = comment
        self.used = []
        self.own_defs = []
        self.body = []

    def add(self, *lines):
        self.body.extend(lines)

    def define(self, key, lines):
        if key not in [k for k, _ in self.own_defs]:
            self.own_defs.append((key, lines))

    def use(self, rel, x, y, size, opacity=None, rotate=0):
        """Places a picture file with its top-left corner at x, y, scaled to size (its width)."""
        a = asset(rel)
        if rel not in self.used:
            self.used.append(rel)
        s = size / a.vw
        t = "translate(%s %s)" % (num(x), num(y))
        if rotate:
            t += " rotate(%s %s %s)" % (num(rotate), num(size / 2), num(size / 2))
        t += " scale(%s)" % num(s) if abs(s - 1) > 1e-9 else ""
        op = ' opacity="%s"' % num(opacity) if opacity is not None else ""
        self.add('  <use xlink:href="#%s" transform="%s"%s/>' % (a.id, t, op))

    def text(self, x, y, s, size, fill=WHITE, anchor="middle", max_width=None, outline=None):
        """A line of text; shrunk to max_width when it would be wider."""
        if max_width and text_width(s, size) > max_width:
            size = size * max_width / text_width(s, size)
        a = "" if anchor == "start" else ' text-anchor="%s"' % anchor
        if outline:
            self.add('  <text x="%s" y="%s" font-family="Luckiest Guy" font-size="%s"%s fill="%s" stroke="%s" '
                     'stroke-width="%s" stroke-linejoin="round">%s</text>'
                     % (num(x), num(y), num(size), a, outline, outline, num(size * 0.16), esc(s)))
        self.add('  <text x="%s" y="%s" font-family="Luckiest Guy" font-size="%s"%s fill="%s">%s</text>'
                 % (num(x), num(y), num(size), a, fill, esc(s)))
        return size

    def svg(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
               'baseProfile="tiny" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
               "  <!-- %s -->" % self.comment]
        if self.used or self.own_defs:
            out.append("  <defs>")
            for rel in self.used:
                a = asset(rel)
                out.extend(a.extra)
            for rel in self.used:
                out.extend(asset(rel).defs)
            for _, lines in self.own_defs:
                out.extend(lines)
            out.append("  </defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def panel(p, x, y, w, h, r=22, fill=DEEP, opacity=0.35):
    p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity="%s"/>'
          % (num(x), num(y), num(w), num(h), num(r), fill, num(opacity)))


def face(p, x, y, size, icon=None, fill=LIGHT, edge=LIGHT_EDGE):
    """A block face as in the tool bar and the code cells, with its icon."""
    r = size * 8 / 40.0
    p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
          % (num(x), num(y), num(size), num(size), num(r), fill, edge, num(max(1, size / 27.0))))
    if icon:
        p.use(icon, x, y, size)


def bubble(p, x, y, w, h, tail_x, tail_y, lines, size=40, fill=LIGHT, colour=DARK):
    """A speech bubble with its tail pointing at tail_x, tail_y; lines of dark-blue text centred in it."""
    r = 30
    cx = x + w / 2.0
    # the tail leaves from the nearer side of the bubble
    if tail_y > y + h:
        bx = min(max(tail_x, x + r + 30), x + w - r - 60)
        tail = "L%s,%s L%s,%s L%s,%s" % (num(bx + 60), num(y + h), num(tail_x), num(tail_y), num(bx + 10), num(y + h))
        d = ("M%s,%s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s A%d,%d 0 0 1 %s,%s %s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s "
             "A%d,%d 0 0 1 %s,%s Z") % (
            num(x + r), num(y), num(x + w - r), num(y), r, r, num(x + w), num(y + r), num(x + w), num(y + h - r), r, r,
            num(x + w - r), num(y + h), tail, num(x + r), num(y + h), r, r, num(x), num(y + h - r), num(x), num(y + r),
            r, r, num(x + r), num(y))
    else:
        side_left = tail_x < x
        by = min(max(tail_y - 20, y + r + 10), y + h - r - 50)
        if side_left:
            d = ("M%s,%s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s A%d,%d 0 0 1 %s,%s "
                 "L%s,%s L%s,%s L%s,%s L%s,%s A%d,%d 0 0 1 %s,%s Z") % (
                num(x + r), num(y), num(x + w - r), num(y), r, r, num(x + w), num(y + r), num(x + w), num(y + h - r),
                r, r, num(x + w - r), num(y + h), num(x + r), num(y + h), r, r, num(x), num(y + h - r),
                num(x), num(by + 50), num(tail_x), num(tail_y), num(x), num(by), num(x), num(y + r), r, r,
                num(x + r), num(y))
        else:
            d = ("M%s,%s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s L%s,%s L%s,%s L%s,%s A%d,%d 0 0 1 %s,%s L%s,%s "
                 "A%d,%d 0 0 1 %s,%s L%s,%s A%d,%d 0 0 1 %s,%s Z") % (
                num(x + r), num(y), num(x + w - r), num(y), r, r, num(x + w), num(y + r),
                num(x + w), num(by), num(tail_x), num(tail_y), num(x + w), num(by + 50), num(x + w), num(y + h - r),
                r, r, num(x + w - r), num(y + h), num(x + r), num(y + h), r, r, num(x), num(y + h - r), num(x),
                num(y + r), r, r, num(x + r), num(y))
    p.add('  <path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (d, fill, LIGHT_EDGE))
    gap = size * 1.2
    top = y + h / 2.0 - gap * (len(lines) - 1) / 2.0 + size * 0.36
    for i, line in enumerate(lines):
        p.text(cx, top + i * gap, line, size, colour, max_width=w - 40)


def robot_on(p, x, y, c, cheering=False):
    """The robot standing on a field drawn at x, y with side c, small enough to leave the field's picture seen."""
    p.use("hero-game-end.svg" if cheering else "hero.svg", x - 0.14 * c, y + 0.4 * c, 0.66 * c)


def robot(p, x, y, size, cheering=False):
    """The hero, standing with its feet at the bottom of a size x size square."""
    p.add('  <ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.3"/>'
          % (num(x + size / 2.0), num(y + size * 0.95), num(size * 0.36), num(size * 0.05), DEEP))
    p.use("hero-game-end.svg" if cheering else "hero.svg", x, y, size)


def arrow_hint(p, x1, y1, x2, y2, colour=GOLD, width=6):
    """A bold curved-free arrow from one point to another, to link a text with a thing."""
    import math
    ang = math.atan2(y2 - y1, x2 - x1)
    hx, hy = x2 - 18 * math.cos(ang), y2 - 18 * math.sin(ang)
    lx, ly = hx - 9 * math.sin(ang), hy + 9 * math.cos(ang)
    rx, ry = hx + 9 * math.sin(ang), hy - 9 * math.cos(ang)
    p.add('  <path d="M%s,%s L%s,%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
          % (num(x1), num(y1), num(hx), num(hy), colour, num(width)))
    p.add('  <path d="M%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
          % (num(x2), num(y2), num(lx), num(ly), num(rx), num(ry), colour, colour))


# ---------------------------------------------------------------- the board

# How each field kind looks on the board: fill, picture, frame, square corners, stacking order.
CELLS = {
    "Empty": (FIELD, None, True, False, 2),
    "Start": (FIELD, None, True, False, 2),
    "Destroy": (FIELD, None, True, False, 2),
    "Destroyed": (FIELD, None, True, False, 2),
    "End": ("#E6C200", "image-end.svg", True, False, 5),
    "CollectStar": (FIELD, "action-collect-star.svg", True, False, 2),
    "TurnOnBlob": (FIELD, "action-change-turn-off.svg", True, False, 2),
    "Repair": (FIELD, "action-change-machine-destroyed.svg", True, False, 2),
    "Trap": (FIELD, "death-trap.svg", True, False, 5),
    "TeleportFrom": (CRIMSON, "action-move-teleport-from.svg", True, False, 2),
    "TeleportTo": (CRIMSON, "image-teleport-to.svg", True, False, 2),
    "Wall": (FIELD, "obstacle-wall.svg", True, False, 2),
    "Grass": (GRASS, "image-go-to.svg", True, False, 2),
    "Water": (None, None, False, True, -1),
    "Bridge": (None, None, False, True, 1),
    # looks after an action, for the lessons
    "SwitchOn": (FIELD, "action-change-turn-on.svg", True, False, 2),
    "Repaired": (FIELD, "action-change-machine-repaired.svg", True, False, 2),
    "Breaking": (FIELD, "obstacle-wall-destroyed.svg", True, False, 2),
}

# The letters of the small boards drawn in the lessons (the level sources use the same).
LETTERS = {".": "Empty", "S": "Start", "E": "End", "*": "CollectStar", "b": "TurnOnBlob", "r": "Repair",
           "x": "Trap", "d": "Destroy", "W": "Wall", "T": "TeleportFrom", "t": "TeleportTo", "g": "Grass",
           "~": "Water", "=": "Bridge", "|": "Bridge", "B": "SwitchOn", "R": "Repaired", "w": "Breaking",
           "o": "Destroyed"}


class Cell:
    def __init__(self, row, col, name, vertical=False):
        self.row, self.col, self.name, self.vertical = row, col, name, vertical


def cells_from_level(doc):
    """The visible fields of a level file, with their rows and columns cut to the playing area."""
    cols = doc["columns"]
    out = []
    for i, f in enumerate(doc["fields"]):
        if f["name"] == "Invisible":
            continue
        # a bridge whose link is not the left or right neighbour carries the deck for travel up and down
        out.append(Cell(i // cols, i % cols, f["name"], abs(f["interactWith"] - i) > 1))
    top = min(c.row for c in out)
    left = min(c.col for c in out)
    for c in out:
        c.row -= top
        c.col -= left
    return out


def cells_from_map(rows):
    out = []
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch in LETTERS:
                out.append(Cell(r, c, LETTERS[ch], ch == "|"))
    return out


def board_size(cells, c):
    """Width and height of a board drawn with cell side c (neighbours share their frame)."""
    bw = frame_width(c)
    cols = max(x.col for x in cells) + 1
    rows = max(x.row for x in cells) + 1
    return cols * c - (cols - 1) * bw, rows * c - (rows - 1) * bw


def frame_width(c):
    return max(1.5, round(c / 25.0, 1))


def draw_board(p, cells, x0, y0, c, bot=True):
    """Draws the cells like the board view: fill, picture, frame; End and Trap over their neighbours."""
    bw = frame_width(c)
    r = max(int(0.16 * c) - bw, 0)
    start = None
    for cell in sorted(cells, key=lambda k: (CELLS[k.name][4], k.row, k.col)):
        fill, pic, frame, square, _ = CELLS[cell.name]
        x = x0 + cell.col * (c - bw)
        y = y0 + cell.row * (c - bw)
        rr = 0 if square else r
        if cell.name == "Water":
            # the game leaves a gap there; faint waves tell the child it is water
            p.use("death-water.svg", x, y, c, opacity=0.4)
        if cell.name == "Bridge":
            pic = "action-overcome-bridge.svg" if cell.vertical else "action-overcome-bridge-vertical.svg"
        if fill:
            p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                  % (num(x), num(y), num(c), num(c), num(rr), fill))
        if pic:
            p.use(pic, x, y, c)
        if frame:
            p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                  % (num(x + bw / 2.0), num(y + bw / 2.0), num(c - bw), num(c - bw), num(max(rr - bw / 2.0, 0)),
                     FRAME, num(bw)))
        if cell.name == "Start":
            start = (x, y)
    if bot and start:
        p.use("hero.svg", start[0], start[1], c)
    return start


def cell_origin(x0, y0, c, row, col):
    bw = frame_width(c)
    return x0 + col * (c - bw), y0 + row * (c - bw)


def small_board(p, rows, cx, y, c, bot=True, robot_at=None):
    """A lesson board from a letter map, centred on cx; returns a function giving a cell's centre.
    The robot stands on the start, or on robot_at (row, column) when given."""
    cells = cells_from_map(rows)
    w, _ = board_size(cells, c)
    x = cx - w / 2.0
    draw_board(p, cells, x, y, c, bot and robot_at is None)
    if robot_at:
        rx, ry = cell_origin(x, y, c, robot_at[0], robot_at[1])
        p.use("hero.svg", rx, ry, c)

    def centre(row, col):
        ox, oy = cell_origin(x, y, c, row, col)
        return ox + c / 2.0, oy + c / 2.0
    return centre


def path_dots(p, points, colour=WHITE):
    """A dotted walk through cell centres."""
    d = "M" + " L".join("%s,%s" % (num(a), num(b)) for a, b in points)
    p.add('  <path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="1 11" stroke-linecap="round" '
          'stroke-linejoin="round" opacity="0.9"/>' % (d, colour))


# ---------------------------------------------------------------- programs of blocks

BLOCKS = {
    "U": "icons/arrow-up.svg", "D": "icons/arrow-down.svg", "L": "icons/arrow-left.svg", "R": "icons/arrow-right.svg",
    "star": "action-collect-star.svg", "switch": "action-change-turn-on-switch.svg",
    "repair": "action-change-repair-screwdriver.svg", "wall": "action-overcome-wall.svg",
    "bridge": "action-build-bridge.svg", "F2": "icons/f2-icon-tools.svg", "F3": "icons/f3-icon-tools.svg",
}
# the field pictures a loop or condition shows once its field is chosen (the records' image)
CHOSEN = {"End": "image-end.svg", "CollectStar": "action-collect-star.svg", "TurnOnBlob": "action-change-turn-off.svg",
          "Repair": "action-change-machine-destroyed.svg", "Grass": "image-go-to.svg",
          "TeleportFrom": "action-move-teleport-from.svg", "Bridge": "action-overcome-bridge.svg"}
STRIPES = {0: [], 1: [(20, 1)], 2: [(5, 1), (15, 2)], 3: [(5, 1), (5, 2), (10, 3)]}


def flatten(items, level=0):
    """Code cells of a program: (face, what, level, left level, right level)."""
    out = []
    for it in items:
        if isinstance(it, tuple):
            kind, what, inner = it
            lv = level + 1
            out.append(("begin", (kind, what), lv, lv - 1, lv))
            out.extend(flatten(inner, lv))
            out.append(("end", kind, lv, lv, lv - 1))
        else:
            out.append(("block", it, level, level, level))
    return out


def program_width(items, k):
    return len(flatten(items)) * 50 * k


def program(p, items, x, y, k=1.6):
    """Draws a program line: 50 x 60 code cells scaled by k, loops as coloured bars with nesting stripes."""
    cells = flatten(items)
    for i, (face_kind, what, lv, left, right) in enumerate(cells):
        cx = x + i * 50 * k
        for half, level in ((0, left), (1, right)):
            bottom = y + 60 * k
            for h, colour_level in STRIPES[level]:
                p.add('  <rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                      % (num(cx + half * 25 * k), num(bottom - h * k), num(25 * k + 0.5), num(h * k),
                         LEVEL_COLOURS[colour_level]))
                bottom -= h * k
    for i, (face_kind, what, lv, left, right) in enumerate(cells):
        cx = x + i * 50 * k
        fx, fy, s = cx + 5 * k, y + 10 * k, 40 * k
        if face_kind == "block":
            face(p, fx, fy, s, BLOCKS[what])
            continue
        colour = LEVEL_COLOURS[lv]
        h = (50 - 5 * (lv - 1)) * k
        p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
              % (num(fx), num(fy), num(s), num(h), num(8 * k), colour))
        if face_kind == "begin":
            kind, chosen = what
            if kind == "loop":
                p.add('  <circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(fx + s / 2), num(fy + s / 2), num(16 * k), LIGHT))
                p.text(fx + s / 2, fy + s / 2 + 6.2 * k, str(chosen), 17 * k, colour)
            elif chosen:
                p.use(CHOSEN[chosen], fx, fy, s)
            else:
                p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                      % (num(fx + k), num(fy + k), num(s - 2 * k), num(s - 2 * k), num(8 * k), LIGHT, colour, num(2 * k)))
                p.use(CHECKBOX[lv], fx, fy, s)
        else:
            icon = {"loop": "icons/loop-white-icon.svg", "until": "icons/loop-until-white-icon.svg",
                    "cond": "icons/condition-question-mark.svg"}[what]
            p.use(icon, fx, fy, s)
    return len(cells) * 50 * k


def program_row(p, items, cy, k=1.6, cx=W / 2.0, label=None, left=None):
    """A program centred on cx (or starting at left), on a calm panel like the code area, with an optional
    line label (F1, F2, F3)."""
    w = program_width(items, k)
    lw = 60 * k if label else 0
    x = cx - (w + lw) / 2.0 if left is None else left
    panel(p, x - 12, cy - 30 * k - 10, w + lw + 24, 60 * k + 20, 16)
    if label:
        p.use("icons/%s-icon-active.svg" % label.lower(), x + 5 * k, cy - 20 * k, 45 * k)
    program(p, items, x + lw, cy - 30 * k, k)
    return x + lw, cy - 30 * k


# ---------------------------------------------------------------- the tool bar

def tool_groups(doc):
    """The tool-bar buttons a level offers, in groups in the bar's order, as picture files."""
    tools = doc["tools"]
    kinds = []
    for f in doc["fields"]:
        if f["type"] == "ACTION" and f["name"] not in [k["name"] for k in kinds]:
            kinds.append(f)
    groups = []
    if "actions" in tools and kinds:
        groups.append(["icons/action-icon.svg"] if len(kinds) > 4 else [k["icon"] for k in kinds])
    if "functions" in tools:
        groups.append(["icons/f2-icon-tools.svg", "icons/f3-icon-tools.svg"])
    arrows = [("upArrow", "up"), ("downArrow", "down"), ("leftArrow", "left"), ("rightArrow", "right")]
    groups.append(["icons/arrow-%s.svg" % n for key, n in arrows if key in tools])
    loops = [("repeatLoop", "icons/loop.svg"), ("untilLoop", "icons/loop-until.svg"),
             ("conditions", "icons/condition-question-mark-icon-tools.svg")]
    loop_group = [pic for key, pic in loops if key in tools]
    if loop_group:
        groups.append(loop_group)
    return [g for g in groups if g]


def tool_bar(p, groups, cy, k=1.15):
    """The level's buttons as the board screen's tool bar shows them: 40 x 40 faces, 10 apart, groups 60 apart."""
    widths = [len(g) * 40 * k + (len(g) - 1) * 10 * k for g in groups]
    total = sum(widths) + (len(groups) - 1) * 60 * k
    x = W / 2.0 - total / 2.0
    p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="3"/>'
          % (num(x - 16 * k), num(cy - 25 * k), num(total + 32 * k), num(50 * k), num(14 * k), TOOLBAR, DEEP))
    for g, gw in zip(groups, widths):
        for i, pic in enumerate(g):
            bx = x + i * 50 * k
            p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
                  % (num(bx), num(cy - 20 * k), num(40 * k), num(40 * k), num(8 * k), LIGHT))
            p.use(pic, bx, cy - 20 * k, 40 * k)
        x += gw + 60 * k


# ---------------------------------------------------------------- popups drawn in the lessons

def popup_frame(p, x, y, w, h, k):
    p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
          % (num(x), num(y), num(w * k), num(h * k), num(12 * k), DARK, LIGHT, num(4 * k)))


def keypad(p, x, y, k, shown="3_", pressed=("3", "ok")):
    """The keypad of a repeat loop, 160 x 250 scaled by k; the pressed keys get a gold ring."""
    popup_frame(p, x, y, 160, 250, k)
    p.text(x + 80 * k, y + 34 * k, shown, 25 * k, LIGHT)
    keys = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "del", "0", "ok"]
    for i, key in enumerate(keys):
        kx = x + (10 + (i % 3) * 50) * k
        ky = y + (50 + (i // 3) * 50) * k
        fill = GOLD if key == "ok" else LIGHT
        p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
              % (num(kx), num(ky), num(40 * k), num(40 * k), num(8 * k), fill))
        if key == "del":
            p.use("icons/calculator-delete-icon.svg", kx, ky, 40 * k)
        elif key == "ok":
            p.use("icons/calculator-ok-icon.svg", kx, ky, 40 * k)
        else:
            p.text(kx + 20 * k, ky + 27.5 * k, key, 20 * k, DARK)
        if key in pressed:
            p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                  % (num(kx - 3 * k), num(ky - 3 * k), num(46 * k), num(46 * k), num(10 * k), GOLD, num(3 * k)))


CHOOSER_FACE = {"Grass": "#4a95b7", "End": "#e6c200", "TeleportFrom": "#d4145a"}


def chooser(p, x, y, k, names, picked=None):
    """The field chooser of a loop or condition: 40 x 40 buttons, three to a row."""
    n = len(names)
    cols, rows = min(n, 3), (n + 2) // 3
    popup_frame(p, x, y, cols * 50 + 10, rows * 50 + 10, k)
    for i, name in enumerate(names):
        bx = x + (10 + (i % 3) * 50) * k
        by = y + (10 + (i // 3) * 50) * k
        p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
              % (num(bx), num(by), num(40 * k), num(40 * k), num(8 * k), CHOOSER_FACE.get(name, "#a6c7dd")))
        p.use(CHOSEN[name], bx, by, 40 * k)
        if name == picked:
            p.add('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                  % (num(bx - 3 * k), num(by - 3 * k), num(46 * k), num(46 * k), num(10 * k), GOLD, num(3 * k)))
    return (cols * 50 + 10) * k, (rows * 50 + 10) * k


# ---------------------------------------------------------------- lesson pages

def heading(p, s, y=92, size=54):
    p.text(W / 2.0, y, s, size, GOLD, max_width=840)


def footer(p, s, y=690, size=40):
    p.text(W / 2.0, y, s, size, WHITE, max_width=740)


def title_page(number, name):
    p = Picture("The title page of section %d: its number, its name and the cheering robot." % number)
    p.add('  <circle cx="512" cy="150" r="84" fill="%s" opacity="0.35"/>' % DEEP)
    p.add('  <circle cx="512" cy="146" r="76" fill="%s" stroke="%s" stroke-width="6"/>' % (GOLD, GOLD_DARK))
    p.add('  <circle cx="512" cy="146" r="62" fill="none" stroke="#fff3a6" stroke-width="3" opacity="0.6"/>')
    p.text(512, 146 + 40, str(number), 116, DARK)
    p.text(512, 318, name, 76, WHITE, max_width=900, outline=DEEP)
    robot(p, 372, 350, 280, cheering=True)
    motif = {
        1: (["R", "R"], ["U", "R"]),
        2: ([("loop", 3, ["R"])], [("loop", 2, ["U"])]),
        3: ([("loop", 2, [("loop", 3, ["R"])])], None),
        4: ([("cond", "CollectStar", ["star"])], None),
        5: ([("until", "End", ["R"])], None),
        6: (["F2", "F3"], ["F2", "F2"]),
    }[number]
    left, right = motif
    if right is None:
        right = left
    for items, cx in ((left, 200), (right, 824)):
        k = min(1.5, 300.0 / program_width(items, 1))
        w = program_width(items, k)
        panel(p, cx - w / 2 - 12, 508 - 40 * k, w + 24, 60 * k + 20, 18)
        program(p, items, cx - w / 2, 518 - 40 * k, k)
    for sx, sy, sc in ((140, 250, 1.0), (890, 240, 0.8), (300, 640, 0.7), (730, 650, 0.9)):
        p.use("action-collect-star.svg", sx - 25 * sc, sy - 25 * sc, 50 * sc, opacity=0.85)
    return p


def lesson_1a():
    p = Picture("Steps one by one: each arrow block moves the robot one field.")
    heading(p, "JEDEN KLOCEK TO JEDEN KROK")
    program_row(p, ["R", "R", "R", "U", "R"], 210, 1.5)
    at = small_board(p, ["###.E", "S...#"], 512, 320, 100)
    path_dots(p, [at(1, 0), at(1, 3), at(0, 3), at(0, 4)])
    x0 = W / 2.0 - program_width(["R"] * 5, 1.5) / 2.0
    for i in range(5):
        bx = x0 + (i * 50 + 42) * 1.5
        p.add('  <circle cx="%s" cy="174" r="14" fill="%s" stroke="%s" stroke-width="3"/>' % (num(bx), GOLD, GOLD_DARK))
        p.text(bx, 182, str(i + 1), 21, DARK)
    for i, (r, c) in enumerate([(1, 1), (1, 2), (1, 3), (0, 3), (0, 4)]):
        cx, cy = at(r, c)
        p.add('  <circle cx="%s" cy="%s" r="17" fill="%s" stroke="%s" stroke-width="3"/>'
              % (num(cx + 32), num(cy - 32), GOLD, GOLD_DARK))
        p.text(cx + 32, cy - 32 + 9, str(i + 1), 25, DARK)
    footer(p, "ROBOT ROBI KROKI PO KOLEI.")
    return p


def lesson_1b():
    p = Picture("Actions: standing on a field, the robot takes the star, turns the switch on, repairs the machine.")
    heading(p, "STAŃ NA POLU I UŻYJ KLOCKA")
    columns = [("CollectStar", "star", "Empty", "ZBIERZ GWIAZDKĘ"),
               ("TurnOnBlob", "switch", "SwitchOn", "WŁĄCZ PRZEŁĄCZNIK"),
               ("Repair", "repair", "Repaired", "NAPRAW MASZYNĘ")]
    for i, (before, block, after, label) in enumerate(columns):
        cx = 190 + i * 322
        panel(p, cx - 145, 130, 290, 500, 26)
        draw_board(p, [Cell(0, 0, before)], cx - 55, 150, 110, False)
        p.use("hero.svg", cx - 95, 205, 62)
        arrow_hint(p, cx, 272, cx, 304, LIGHT, 5)
        face(p, cx - 42, 310, 84, BLOCKS[block])
        arrow_hint(p, cx, 404, cx, 436, LIGHT, 5)
        draw_board(p, [Cell(0, 0, after)], cx - 55, 442, 110, False)
        if after == "Empty":
            p.use("hero-game-end.svg", cx - 55, 442, 110)
        p.text(cx, 598, label, 30, WHITE, max_width=270)
    footer(p, "KLOCEK DZIAŁA NA POLU POD ROBOTEM.", size=36)
    return p


def strip_row(p, y, letters, name, text, robot_at=(0, 0), c=92, after=None, block=None):
    """A row of a lesson: a short strip of fields at the left, its name and a sentence at the right."""
    panel(p, 60, y - 16, 904, c + 32, 24)
    at = small_board(p, [letters], 90 + len(letters) * (c - 2) / 2.0, y, c, robot_at=robot_at)
    tx = 120 + len(letters) * (c - 2)
    if block:
        face(p, tx, y + (c - 70) / 2.0, 70, BLOCKS[block])
        tx += 90
        if after:
            arrow_hint(p, tx - 8, y + c / 2.0, tx + 30, y + c / 2.0, LIGHT, 5)
            tx += 44
            small_board(p, [after], tx + len(after) * (c - 2) / 2.0, y, c, robot_at=robot_at)
            tx += len(after) * (c - 2) + 24
    room = 944 - tx
    p.text(tx, y + c / 2.0 - 6, name, 40, GOLD, anchor="start", max_width=room)
    p.text(tx, y + c / 2.0 + 36, text, 28, WHITE, anchor="start", max_width=room)
    return at


def lesson_1c():
    p = Picture("Dangers: a trap, water and a wall stop the robot.")
    heading(p, "UWAŻAJ!")
    strip_row(p, 150, "Sx.", "PUŁAPKA", "NIE STAWAJ NA NIEJ. OMIŃ JĄ!")
    strip_row(p, 320, "S~.", "WODA", "ROBOT NIE WEJDZIE DO WODY.")
    strip_row(p, 490, "SW.", "MUR", "ROBOT NIE PRZEJDZIE PRZEZ MUR.")
    return p


def lesson_1d():
    p = Picture("Helpers: a bridge over water, a wall broken with the hammer, a teleport.")
    heading(p, "TE POLA CI POMOGĄ")
    c = 80
    strip_row(p, 140, "=~.", "MOST", "ZBUDUJ GO NAD WODĄ", c=c, block="bridge", after="==.")
    strip_row(p, 310, "dW.", "MUR", "ROZBIJ GO", c=c, block="wall", after="dw.")
    panel(p, 60, 464, 904, 140, 24)
    at = small_board(p, ["ST##t"], 90 + 5 * (c - 2) / 2.0, 480, c)
    (ax, ay), (bx, by) = at(0, 1), at(0, 4)
    p.add('  <path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="1 11" '
          'stroke-linecap="round"/>' % (num(ax), num(ay - 30), num((ax + bx) / 2), num(ay - 110), num(bx - 10),
                                        num(by - 52), WHITE))
    arrow_hint(p, bx - 14, by - 56, bx - 2, by - 34, WHITE, 5)
    p.text(540, 532, "TELEPORT", 40, GOLD, anchor="start")
    p.text(540, 574, "PRZENOSI ROBOTA DALEJ.", 28, WHITE, anchor="start")
    footer(p, "STAŃ NA POLU I UŻYJ KLOCKA.", size=36)
    return p


def lesson_2a():
    p = Picture("A repeat loop does the same blocks many times.")
    heading(p, "PĘTLA POWTARZA KLOCKI")
    p.text(512, 178, "BEZ PĘTLI:", 32, WHITE)
    program_row(p, ["R", "R", "R", "R", "R"], 250, 1.4)
    p.text(512, 368, "Z PĘTLĄ:", 32, WHITE)
    program_row(p, [("loop", 5, ["R"])], 440, 1.4)
    at = small_board(p, ["S....E"], 512, 530, 76)
    path_dots(p, [at(0, 0), at(0, 5)])
    footer(p, "TO SAMO: 5 KROKÓW W PRAWO.", y=700, size=34)
    return p


def lesson_2b():
    p = Picture("The count on the loop says how many times it repeats.")
    heading(p, "LICZBA MÓWI, ILE RAZY")
    for cx, n in ((270, 2), (754, 4)):
        panel(p, cx - 220, 140, 440, 470, 26)
        program_row(p, [("loop", n, ["R"])], 250, 1.6, cx=cx)
        at = small_board(p, ["S" + "." * n], cx, 360, 76)
        path_dots(p, [at(0, 0), at(0, n)])
        p.text(cx, 530, "%d RAZY" % n, 48, GOLD)
        p.text(cx, 580, "%d KROKI" % n, 32, WHITE)
    return p


def lesson_2c():
    p = Picture("Setting the count: a click on the loop's number opens the keypad.")
    heading(p, "JAK USTAWIĆ LICZBĘ?")
    steps = ["1. KLIKNIJ LICZBĘ", "2. WYBIERZ CYFRĘ", "3. NACIŚNIJ"]
    for i, s in enumerate(steps):
        p.text(96, 200 + i * 70, s, 38, WHITE, anchor="start")
    face(p, 96 + text_width(steps[2], 38) + 14, 200 + 140 - 40, 50, fill=GOLD, edge=GOLD_DARK)
    p.use("icons/calculator-ok-icon.svg", 96 + text_width(steps[2], 38) + 14, 160 + 140, 50)
    x, y = program_row(p, [("loop", 3, ["R", "star"])], 500, 1.8, cx=300)
    arrow_hint(p, x + 45 * 1.8, y + 10 * 1.8, 600, 330, GOLD, 6)
    keypad(p, 640, 150, 1.75)
    return p


def lesson_2d():
    p = Picture("A loop can repeat a few blocks: a staircase of right and up.")
    heading(p, "W PĘTLI MOŻE BYĆ KILKA KLOCKÓW")
    program_row(p, [("loop", 3, ["R", "U"])], 210, 1.6)
    at = small_board(p, ["###E", "##..", "#..#", "S.##"], 512, 300, 84)
    path_dots(p, [at(3, 0), at(3, 1), at(2, 1), at(2, 2), at(1, 2), at(1, 3), at(0, 3)])
    footer(p, "3 RAZY: W PRAWO I W GÓRĘ.", size=36)
    return p


def lesson_2e():
    p = Picture("A loop saves blocks: the same walk with nine blocks or with four.")
    heading(p, "PĘTLA OSZCZĘDZA KLOCKI")
    p.text(512, 170, "BEZ PĘTLI: 9 KLOCKÓW", 34, WHITE)
    program_row(p, ["R", "star", "R", "star", "R", "star", "R", "star", "R"], 236, 1.25)
    p.text(512, 346, "Z PĘTLĄ: 4 KLOCKI", 34, GOLD)
    program_row(p, [("loop", 4, ["R", "star"]), "R"], 416, 1.4)
    at = small_board(p, ["S****E"], 512, 512, 84)
    path_dots(p, [at(0, 0), at(0, 5)])
    return p


def lesson_3a():
    p = Picture("A loop inside a loop: the big loop repeats the small one.")
    heading(p, "PĘTLA MOŻE BYĆ W PĘTLI")
    x, y = program_row(p, [("loop", 2, [("loop", 3, ["R"]), "U"])], 220, 1.5)
    k = 1.5
    p.text(x - 30, y - 12, "DUŻA PĘTLA", 28, "#7ee082", anchor="start")
    p.text(x + 50 * k + 20, y + 60 * k + 44, "MAŁA PĘTLA", 28, "#ff8fb9", anchor="start")
    at = small_board(p, ["######E", "###....", "S...###"], 512, 360, 84)
    path_dots(p, [at(2, 0), at(2, 3), at(1, 3), at(1, 6), at(0, 6)])
    footer(p, "DUŻA PĘTLA POWTARZA MAŁĄ PĘTLĘ.", size=36)
    return p


def lesson_3b():
    p = Picture("How a nested loop runs: each turn of the big loop runs the whole small loop.")
    heading(p, "JAK TO DZIAŁA?")
    program_row(p, [("loop", 2, [("loop", 3, ["R"]), "U"])], 200, 1.4)
    p.text(512, 330, "ROBOT ZROBI TAK:", 34, WHITE)
    for i in range(2):
        cy = 410 + i * 120
        p.add('  <circle cx="330" cy="%d" r="30" fill="%s" stroke="#1f8424" stroke-width="4"/>' % (cy, LEVEL_COLOURS[1]))
        p.text(330, cy + 13, str(i + 1), 38, WHITE)
        program_row(p, ["R", "R", "R", "U"], cy, 1.3, cx=520)
    footer(p, "ZA KAŻDYM RAZEM 3 KROKI I 1 W GÓRĘ.", size=34)
    return p


def lesson_3c():
    p = Picture("The colours of loops: green, pink and orange for the first, second and third loop.")
    heading(p, "KOLOR MÓWI, KTÓRA TO PĘTLA")
    x, y = program_row(p, [("loop", 2, [("loop", 2, [("loop", 2, ["R"]), "U"]), "L"])], 260, 1.4)
    rows = [(1, "ZIELONA", "PIERWSZA PĘTLA"), (2, "RÓŻOWA", "PĘTLA W ZIELONEJ"), (3, "POMARAŃCZOWA", "PĘTLA W RÓŻOWEJ")]
    for i, (lv, name, text) in enumerate(rows):
        cy = 400 + i * 86
        p.add('  <rect x="200" y="%d" width="56" height="56" rx="12" fill="%s"/>' % (cy - 28, LEVEL_COLOURS[lv]))
        p.text(280, cy + 14, name, 38, GOLD, anchor="start")
        p.text(280 + text_width(name, 38) + 24, cy + 14, text, 32, WHITE, anchor="start")
    footer(p, "NAJWYŻEJ TRZY PĘTLE, JEDNA W DRUGIEJ.", size=34)
    return p


def lesson_4a():
    p = Picture("A condition checks the field the robot stands on.")
    heading(p, "WARUNEK SPRAWDZA POLE")
    face(p, 110, 150, 90, "icons/condition-question-mark-icon-tools.svg")
    p.text(220, 210, "TO KLOCEK WARUNKU.", 34, WHITE, anchor="start")
    draw_board(p, [Cell(0, 0, "CollectStar")], 150, 280, 150, False)
    robot_on(p, 150, 280, 150)
    bubble(p, 390, 260, 520, 150, 300, 350, ["CZY STOJĘ", "NA GWIAZDCE?"], 42)
    p.text(512, 500, "KLIKNIJ KRATKĘ I WYBIERZ POLE:", 32, WHITE)
    chooser(p, 150, 540, 1.4, ["CollectStar", "TurnOnBlob", "Repair"], picked="CollectStar")
    arrow_hint(p, 390, 582, 500, 582, GOLD, 6)
    program_row(p, [("cond", "CollectStar", ["star"])], 582, 1.5, left=540)
    return p


def lesson_4b():
    p = Picture("Yes or no: on the chosen field the blocks inside run, elsewhere they are skipped.")
    heading(p, "TAK CZY NIE?")
    program_row(p, [("cond", "CollectStar", ["star"])], 200, 1.5)
    for cx, before, after, word, text in ((270, "CollectStar", "Empty", "TAK", "ROBI KLOCKI W ŚRODKU"),
                                          (754, "Empty", "Empty", "NIE", "POMIJA KLOCKI W ŚRODKU")):
        panel(p, cx - 220, 300, 440, 340, 26)
        draw_board(p, [Cell(0, 0, before)], cx - 150, 330, 120, False)
        robot_on(p, cx - 150, 330, 120)
        arrow_hint(p, cx - 10, 390, cx + 30, 390, LIGHT, 5)
        draw_board(p, [Cell(0, 0, after)], cx + 40, 330, 120, False)
        robot_on(p, cx + 40, 330, 120, cheering=word == "TAK")
        p.text(cx, 530, word + "!" if word == "TAK" else word, 56, GOLD)
        p.text(cx, 590, text, 30, WHITE, max_width=400)
    return p


def lesson_4c():
    p = Picture("A condition in a loop: every field on the way is checked, stars are taken where they are.")
    heading(p, "WARUNEK W PĘTLI")
    program_row(p, [("loop", 5, ["R", ("cond", "CollectStar", ["star"])])], 210, 1.4)
    at = small_board(p, ["S*.**.E"], 512, 330, 96)
    path_dots(p, [at(0, 0), at(0, 6)])
    footer(p, "GWIAZDKA? ZBIERZ! PUSTE POLE? IDŹ DALEJ.", y=560, size=34)
    return p


def lesson_5a():
    p = Picture("An until loop repeats until the robot reaches the chosen field.")
    heading(p, "POWTARZAJ, AŻ DOJDZIESZ DO POLA")
    face(p, 110, 140, 90, "icons/loop-until.svg")
    p.text(220, 200, "TO PĘTLA WARUNKOWA.", 34, WHITE, anchor="start")
    program_row(p, [("until", "End", ["R"])], 320, 1.6)
    at = small_board(p, ["S.......E"], 512, 420, 84)
    path_dots(p, [at(0, 0), at(0, 8)])
    footer(p, "NIE MUSISZ LICZYĆ KROKÓW!", y=640)
    return p


def lesson_5b():
    p = Picture("Choosing the field where an until loop stops: the finish, the grass, a teleport, a star.")
    heading(p, "WYBIERZ POLE, GDZIE ROBOT STANIE")
    x, y = program_row(p, [("until", None, ["R"])], 230, 1.6, cx=260)
    arrow_hint(p, x + 25 * 1.6, y + 8, 600, 190, GOLD, 6)
    w, h = chooser(p, 610, 140, 1.8, ["End", "Grass", "TeleportFrom", "CollectStar"], picked="Grass")
    p.text(512, 420, "KLIKNIJ KRATKĘ I WYBIERZ POLE.", 34, WHITE)
    program_row(p, [("until", "Grass", ["R"])], 500, 1.4, cx=240)
    at = small_board(p, ["S....g"], 690, 460, 80)
    path_dots(p, [at(0, 0), at(0, 5)])
    footer(p, "ROBOT IDZIE, AŻ STANIE NA TRAWIE.", y=640, size=36)
    return p


def lesson_6a():
    p = Picture("F2 and F3 hold a piece of program of their own.")
    heading(p, "F2 I F3 TO TWOJE KLOCKI")
    face(p, 150, 140, 80, "icons/f2-icon-tools.svg")
    face(p, 245, 140, 80, "icons/f3-icon-tools.svg")
    p.text(350, 195, "UŁÓŻ W NICH KAWAŁEK PROGRAMU.", 32, WHITE, anchor="start")
    program_row(p, ["F2"], 300, 1.4, label="F1", left=330)
    program_row(p, ["R", "R", "U"], 410, 1.4, label="F2", left=330)
    program_row(p, ["star"], 520, 1.4, label="F3", left=330)
    footer(p, "KLOCEK F2 ROBI TO, CO JEST W LINII F2.", y=650, size=34)
    return p


def lesson_6b():
    p = Picture("A function can be called many times: three calls walk up the staircase.")
    heading(p, "UŻYJ F2 WIELE RAZY")
    program_row(p, ["F2", "F2", "F2"], 200, 1.4, label="F1", left=90)
    program_row(p, ["R", "U"], 320, 1.4, label="F2", left=90)
    at = small_board(p, ["###E", "##..", "#..#", "S.##"], 760, 150, 84)
    path_dots(p, [at(3, 0), at(3, 1), at(2, 1), at(2, 2), at(1, 2), at(1, 3), at(0, 3)])
    p.text(300, 470, "F2 = W PRAWO I W GÓRĘ", 32, GOLD)
    footer(p, "JEDNA FUNKCJA, TRZY RAZY!", y=640)
    return p


def lesson_6c():
    p = Picture("A function call inside a loop, and F3 for another piece of the way.")
    heading(p, "FUNKCJA W PĘTLI")
    program_row(p, [("loop", 3, ["F2"]), "F3"], 200, 1.4, label="F1", left=300)
    program_row(p, ["R", "star"], 310, 1.4, label="F2", left=300)
    program_row(p, ["R", "D"], 420, 1.4, label="F3", left=300)
    at = small_board(p, ["S***.", "####E"], 512, 500, 80)
    path_dots(p, [at(0, 0), at(0, 4), at(1, 4)])
    return p


LESSONS = {
    1: [lesson_1a, lesson_1b, lesson_1c, lesson_1d],
    2: [lesson_2a, lesson_2b, lesson_2c, lesson_2d, lesson_2e],
    3: [lesson_3a, lesson_3b, lesson_3c],
    4: [lesson_4a, lesson_4b, lesson_4c],
    5: [lesson_5a, lesson_5b],
    6: [lesson_6a, lesson_6b, lesson_6c],
}


# ---------------------------------------------------------------- instruction pictures

def count(doc, name):
    return sum(1 for f in doc["fields"] if f["name"] == name)


def reachable_without_teleport(doc):
    """Whether the End can be reached from the Start without stepping on a teleport (walls that a
    Destroy field breaks and bridgeable water count as open)."""
    cols, fields = doc["columns"], doc["fields"]
    breakable = {f["interactWith"] for f in fields if f["name"] == "Destroy"}
    blocked = {"Invisible", "Trap", "TeleportFrom"}
    start = next(i for i, f in enumerate(fields) if f["type"] == "START")
    seen, todo = {start}, [start]
    while todo:
        i = todo.pop()
        if fields[i]["type"] == "END":
            return True
        for j in (i - 1, i + 1, i - cols, i + cols):
            if 0 <= j < len(fields) and j not in seen and abs(j % cols - i % cols) <= 1:
                f = fields[j]
                if f["name"] in blocked or (f["name"] == "Wall" and j not in breakable):
                    continue
                seen.add(j)
                todo.append(j)
    return False


def join(parts):
    return parts[0] if len(parts) == 1 else ", ".join(parts[:-1]) + " I " + parts[-1]


METHOD = {2: "UŻYJ PĘTLI.", 3: "UŻYJ PĘTLI W PĘTLI.", 4: "UŻYJ WARUNKU.", 5: "UŻYJ PĘTLI WARUNKOWEJ.",
          6: "UŻYJ FUNKCJI F2 I F3."}


def task_sentences(doc, section, hint=None):
    """The task read off the board: what to do on the way, what to watch out for, and how."""
    goals = []
    for name, one, many in (("CollectStar", "ZBIERZ GWIAZDKĘ", "ZBIERZ WSZYSTKIE GWIAZDKI"),
                            ("TurnOnBlob", "WŁĄCZ PRZEŁĄCZNIK", "WŁĄCZ PRZEŁĄCZNIKI"),
                            ("Repair", "NAPRAW MASZYNĘ", "NAPRAW MASZYNY"),
                            ("Bridge", "ZBUDUJ MOST", "ZBUDUJ MOSTY")):
        n = count(doc, name)
        if n:
            goals.append(one if n == 1 else many)
    if count(doc, "Destroy"):
        goals.append("ROZBIJ MUR" if count(doc, "Wall") == 1 else "ROZBIJ MURY")
    goals.append("DOJDŹ DO METY")
    first = join(goals) + "."
    second = []
    traps = count(doc, "Trap")
    if traps:
        second.append("OMIŃ PUŁAPKĘ!" if traps == 1 else "OMIŃ PUŁAPKI!")
    if count(doc, "TeleportFrom"):
        second.append("MOŻESZ UŻYĆ TELEPORTU." if reachable_without_teleport(doc) else "UŻYJ TELEPORTU!")
    sentences = [first]
    if second:
        sentences.append(" ".join(second))
    method = hint if hint is not None else METHOD.get(section, "")
    return sentences, method


def wrap(sentence, size, width):
    """One line when it fits, else two lines of about the same width (never a lone last word)."""
    if text_width(sentence, size) <= width:
        return [sentence]
    words = sentence.split()
    best = None
    for i in range(1, len(words)):
        a, b = " ".join(words[:i]), " ".join(words[i:])
        wide = max(text_width(a, size), text_width(b, size))
        # a break after a comma reads best, when both lines fit
        key = (not (a.endswith(",") and wide <= width), wide)
        if best is None or key < best[0]:
            best = (key, [a, b])
    return best[1]


def instruction(level, section, doc, hint=None):
    p = Picture("Level %d: its task, its board as the level file holds it, and the blocks it offers." % level)
    p.text(512, 78, "POZIOM %d" % level, 60, GOLD, outline=DEEP)
    sentences, method = task_sentences(doc, section, hint)
    lines = []
    for s in sentences:
        lines.extend(wrap(s, 36, 860))
    y = 134
    for line in lines:
        p.text(512, y, line, 36, WHITE, max_width=880)
        y += 44
    for line in wrap(method, 32, 860) if method else []:
        p.text(512, y + 2, line, 32, GOLD, max_width=880)
        y += 40
    cells = cells_from_level(doc)
    top, bottom = y + 4, 572
    cols = max(c.col for c in cells) + 1
    rows = max(c.row for c in cells) + 1
    c = 84.0
    while c > 12:
        bw_, bh_ = board_size(cells, c)
        if bw_ <= 880 and bh_ <= bottom - top - 24:
            break
        c -= 1
    bw_, bh_ = board_size(cells, c)
    bx = 512 - bw_ / 2.0
    by = top + (bottom - top - bh_) / 2.0
    panel(p, bx - 12, by - 12, bw_ + 24, bh_ + 24, 16, opacity=0.3)
    draw_board(p, cells, bx, by, c)
    tool_bar(p, tool_groups(doc), 616)
    return p


# ---------------------------------------------------------------- the catalogue and the files

def catalogue():
    """Sections of qml/FullSectionsModel.qml: (number, name, lesson pages, [(level, picture, json)])."""
    text = open(os.path.join(TOP, "qml", "FullSectionsModel.qml"), encoding="utf-8").read()
    sections = []
    for block in re.split(r"\n    ListElement \{", text)[1:]:
        name = re.search(r'name: "([^"]+)"', block).group(1)
        lessons = re.findall(r'ListElement \{ image: "([^"]+)" \}', block)
        levels = [(int(n), img, js) for n, img, js in
                  re.findall(r'name: "(\d+)"; image: "([^"]+)"; json: "(\d+)"', block)]
        sections.append((len(sections) + 1, name, lessons, levels))
    return sections


def read_hints():
    """tools/course-hints.txt: "N: TEXT" puts TEXT as the last line of level N's picture ("N: -" none)."""
    hints = {}
    if os.path.exists(HINTS):
        for line in open(HINTS, encoding="utf-8"):
            line = line.split(";", 1)[0].strip()
            if line:
                n, t = line.split(":", 1)
                t = t.strip()
                hints[int(n)] = "" if t == "-" else t
    return hints


def pictures():
    """Every picture: (path under qml/images/sections/, SVG text). Levels whose file is missing are left out."""
    out = []
    hints = read_hints()
    for number, name, lessons, levels in catalogue():
        pages = [lambda: title_page(number, name)] + LESSONS[number]
        if len(pages) != len(lessons):
            raise SystemExit("make-course-pictures: section %d has %d lesson pages in the catalogue, %d drawn"
                             % (number, len(lessons), len(pages)))
        for path, make in zip(lessons, pages):
            out.append((path, make().svg()))
        for level, path, js in levels:
            f = os.path.join(TOP, "qml", "levels", js + ".json")
            if os.path.exists(f):
                doc = json.load(open(f, encoding="utf-8"))
                out.append((path, instruction(level, number, doc, hints.get(level)).svg()))
    return out


def main(argv):
    check = "--check" in argv
    out_dir = os.path.join(IMAGES, "sections")
    if "--out" in argv:
        out_dir = argv[argv.index("--out") + 1]
    stale = []
    for path, text in pictures():
        full = os.path.join(out_dir, path)
        old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        if old == text:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if check and stale:
        print("make-course-pictures: out of date: %s" % ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

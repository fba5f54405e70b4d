"""Reads the level sources under tools/levels/ and builds the level documents.

A source file holds several levels, each one a block:

    level 10
    teaches: the wall
    tools: arrows actions
    ########
    #SdW..E#
    ########
    link 1,3 > 0,0
    dialog 1,3

The map has one character per field (see KINDS); `link R,C > R,C` sets the
`interactWith` of the field at row R, column C to the index of the second
field; `dialog R,C` gives a Wall the interaction dialog.  Links that have
only one possible target are derived (see derive_links), so a source names
only the ones that need a choice.
"""

import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

DIALOG = "InteractWithFieldDialog.qml"

# name: (type, actionType, icon, image, extraImage, value)
KIND_TABLE = {
    "Invisible": ("INVISIBLE", "", "", "", "", 1),
    "Empty": ("EMPTY", "", "", "", "", 1),
    "Start": ("START", "", "", "", "", 1),
    "End": ("END", "", "", "image-end.svg", "", 1),
    "CollectStar": ("ACTION", "COLLECT", "action-collect-star.svg",
                    "action-collect-star.svg", "", 0),
    "TurnOnBlob": ("ACTION", "CHANGE", "action-change-turn-on-switch.svg",
                   "action-change-turn-off.svg", "action-change-turn-on.svg", 0),
    "Repair": ("ACTION", "CHANGE", "action-change-repair-screwdriver.svg",
               "action-change-machine-destroyed.svg",
               "action-change-machine-repaired.svg", 0),
    "Trap": ("DEATH", "", "", "death-trap.svg", "", 1),
    "Destroy": ("ACTION", "OVERCOME", "action-overcome-wall.svg", "", "", 1),
    "Wall": ("OBSTACLE", "", "", "obstacle-wall.svg",
             "action-overcome-wall.svg", 1),
    "TeleportFrom": ("MOVE", "", "", "action-move-teleport-from.svg", "", 1),
    "TeleportTo": ("IMAGE", "", "", "image-teleport-to.svg", "", 1),
    "Grass": ("STOP", "", "image-go-to.svg", "image-go-to.svg", "", 1),
    "Water": ("DEATH", "OVERCOME", "", "death-water.svg",
              "action-overcome-bridge.svg", 1),
    "Bridge": ("ACTION", "OVERCOME", "action-build-bridge.svg",
               "action-overcome-bridge.svg", "", 1),
}

# Map characters.
KINDS = {
    "#": "Invisible",
    ".": "Empty",
    "S": "Start",
    "E": "End",
    "*": "CollectStar",
    "b": "TurnOnBlob",
    "r": "Repair",
    "x": "Trap",
    "d": "Destroy",
    "W": "Wall",
    "T": "TeleportFrom",
    "t": "TeleportTo",
    "g": "Grass",
    "~": "Water",
    "=": "Bridge",
}

# Tool keys in the order a level file lists them; "arrows" stands for the four.
ARROWS = ["upArrow", "downArrow", "leftArrow", "rightArrow"]
TOOL_ORDER = ["repeatLoop", "untilLoop", "conditions", "actions", "functions"]

# Kinds that always carry this dialog.
DIALOG_KINDS = ("Destroy", "TeleportFrom", "Water", "Bridge")


class SourceError(Exception):
    pass


def record(name, link=0, dialog=""):
    type_, action, icon, image, extra, value = KIND_TABLE[name]
    if name in DIALOG_KINDS:
        dialog = DIALOG
    return {
        "actionType": action,
        "additionalData": "",
        "dialog": dialog,
        "extraImage": extra,
        "icon": icon,
        "image": image,
        "interactWith": -1 if name == "Trap" else link,
        "name": name,
        "rectangle": "grey" if name == "Invisible" else "",
        "type": type_,
        "value": value,
    }


class Level:
    def __init__(self, number, where):
        self.number = number
        self.where = where
        self.tools = None
        self.teaches = ""
        self.rows = []
        self.links = {}
        self.dialogs = set()

    @property
    def columns(self):
        return len(self.rows[0])

    def index(self, pos):
        r, c = pos
        if not (0 <= r < len(self.rows) and 0 <= c < self.columns):
            raise SourceError("%s: %d,%d is off the board" % (self.where, r, c))
        return r * self.columns + c

    def kind_at(self, i):
        return KINDS[self.rows[i // self.columns][i % self.columns]]

    def fail(self, text):
        raise SourceError("%s (level %d): %s" % (self.where, self.number, text))

    def neighbours(self, i):
        cols, n = self.columns, self.columns * len(self.rows)
        out = []
        for d in (-cols, cols, -1, 1):
            j = i + d
            if 0 <= j < n and (abs(d) != 1 or j // cols == i // cols):
                out.append(j)
        return out

    def derive_links(self):
        """interactWith of every field: explicit links first, then the
        only possible target (a Destroy's Wall, a Bridge's Water, the next
        field straight on along a water chain, the single teleport pair)."""
        n = self.columns * len(self.rows)
        kinds = [self.kind_at(i) for i in range(n)]
        links = dict(self.links)

        def only(i, kind):
            cands = [j for j in self.neighbours(i) if kinds[j] == kind]
            if len(cands) != 1:
                self.fail("%s at %d needs a link (%d candidates)"
                          % (kinds[i], i, len(cands)))
            return cands[0]

        for i in range(n):
            if i in links:
                continue
            if kinds[i] == "Destroy":
                links[i] = only(i, "Wall")
            elif kinds[i] == "Bridge":
                links[i] = only(i, "Water")
        # Water chains go straight on from the Bridge.
        for i in range(n):
            if kinds[i] != "Bridge":
                continue
            prev, cur = i, links[i]
            while kinds[cur] == "Water" and cur not in links:
                nxt = cur + (cur - prev)
                links[cur] = nxt
                prev, cur = cur, nxt
        froms = [i for i in range(n) if kinds[i] == "TeleportFrom"]
        tos = [i for i in range(n) if kinds[i] == "TeleportTo"]
        if len(froms) == 1 and len(tos) == 1 and froms[0] not in links:
            links[froms[0]] = tos[0]
        for i in range(n):
            if kinds[i] in ("Destroy", "Bridge", "Water", "TeleportFrom") \
                    and i not in links:
                self.fail("%s at %d has no link" % (kinds[i], i))
        return links

    def document(self):
        if self.tools is None:
            self.fail("no tools line")
        widths = set(len(r) for r in self.rows)
        if len(widths) != 1:
            self.fail("map rows differ in length")
        for row in self.rows:
            for ch in row:
                if ch not in KINDS:
                    self.fail("unknown map character %r" % ch)
        links = self.derive_links()
        fields = []
        for i in range(self.columns * len(self.rows)):
            name = self.kind_at(i)
            if i in self.dialogs and name != "Wall":
                self.fail("dialog on %s at %d" % (name, i))
            fields.append(record(name, links.get(i, 0),
                                 DIALOG if i in self.dialogs else ""))
        return {
            "columns": self.columns,
            "continuousMove": False,
            "fields": fields,
            "rows": len(self.rows),
            "tools": self.tools,
        }


POS = r"(\d+),(\d+)"


def parse_tools(words, level):
    keys = []
    for w in words:
        if w == "arrows":
            keys.extend(ARROWS)
        elif w in TOOL_ORDER:
            keys.append(w)
        else:
            level.fail("unknown tool %r" % w)
    extra = [k for k in keys if k not in ARROWS]
    if keys[:4] != ARROWS or sorted(extra, key=TOOL_ORDER.index) != extra:
        level.fail("tools must read: arrows, then %s" % " ".join(TOOL_ORDER))
    return keys


def parse(text, where):
    levels = []
    cur = None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.split(";", 1)[0].rstrip()
        if not line.strip():
            continue
        at = "%s:%d" % (where, lineno)
        m = re.match(r"level (\d+)$", line)
        if m:
            cur = Level(int(m.group(1)), at)
            levels.append(cur)
            continue
        if cur is None:
            raise SourceError("%s: text before the first level" % at)
        if line.startswith("teaches:"):
            cur.teaches = line[8:].strip()
        elif line.startswith("tools:"):
            cur.tools = parse_tools(line[6:].split(), cur)
        elif line.startswith("link "):
            m = re.match(r"link %s > %s$" % (POS, POS), line)
            if not m:
                raise SourceError("%s: bad link line" % at)
            a = cur.index((int(m.group(1)), int(m.group(2))))
            b = cur.index((int(m.group(3)), int(m.group(4))))
            cur.links[a] = b
        elif line.startswith("dialog "):
            m = re.match(r"dialog %s$" % POS, line)
            if not m:
                raise SourceError("%s: bad dialog line" % at)
            cur.dialogs.add(cur.index((int(m.group(1)), int(m.group(2)))))
        elif re.match(r"^[%s]+$" % re.escape("".join(KINDS)), line):
            if cur.links or cur.dialogs:
                raise SourceError("%s: map line after links" % at)
            cur.rows.append(line)
        else:
            raise SourceError("%s: cannot read %r" % (at, line))
    return levels


def source_files():
    return sorted(os.path.join(HERE, f) for f in os.listdir(HERE)
                  if f.endswith(".txt"))


def load_levels():
    """All levels of the sources, as {number: Level}."""
    out = {}
    for path in source_files():
        with open(path, encoding="ascii") as f:
            for level in parse(f.read(), os.path.basename(path)):
                if level.number in out:
                    level.fail("defined twice")
                out[level.number] = level
    return out


def dump(document):
    """The level file's bytes: 4-space indent, sorted keys, CRLF."""
    text = json.dumps(document, indent=4, sort_keys=True, ensure_ascii=True)
    return (text.replace("\n", "\r\n") + "\r\n").encode("ascii")


def write_files(files, check, root):
    """Writes {path: bytes} where the file differs (only reports it with
    `check`); returns how many differ."""
    differ = 0
    for path, data in sorted(files.items()):
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        differ += 1
        if check:
            print("differs: %s" % os.path.relpath(path, root))
        else:
            with open(path, "wb") as f:
                f.write(data)
    return differ

"""Checks the level files of the course in qml/levels/."""

import json
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
LEVELS = os.path.join(ROOT, "qml", "levels")
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))

import levelsource  # noqa: E402
from simulate import action_models  # noqa: E402

DIALOG = "InteractWithFieldDialog.qml"

# name: type, actionType, icon, image, extraImage, value (as the files must
# carry them; interactWith, rectangle and dialog are checked apart)
KINDS = {
    "Invisible": ("INVISIBLE", "", "", "", "", 1),
    "Empty": ("EMPTY", "", "", "", "", 1),
    "Start": ("START", "", "", "", "", 1),
    "End": ("END", "", "", "image-end.svg", "", 1),
    "CollectStar": ("ACTION", "COLLECT", "action-collect-star.svg",
                    "action-collect-star.svg", "", 0),
    "TurnOnBlob": ("ACTION", "CHANGE", "action-change-turn-on-switch.svg",
                   "action-change-turn-off.svg", "action-change-turn-on.svg",
                   0),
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
RECORD_KEYS = sorted(["name", "type", "actionType", "icon", "image",
                      "extraImage", "value", "interactWith", "rectangle",
                      "dialog", "additionalData"])
LINKED = ("Destroy", "Wall", "TeleportFrom", "Water", "Bridge")
ALWAYS_DIALOG = ("Destroy", "TeleportFrom", "Water", "Bridge")
TASK_KINDS = ("CollectStar", "TurnOnBlob", "Repair")

ARROWS = ["upArrow", "downArrow", "leftArrow", "rightArrow"]


def spans(*parts):
    out = set()
    for p in parts:
        if isinstance(p, tuple):
            out.update(range(p[0], p[1] + 1))
        else:
            out.add(p)
    return out


# further tool keys by level
TOOL_SETS = [
    (spans((1, 2)), []),
    (spans((3, 13)), ["actions"]),
    (spans((14, 17), 22, 26, 27, 36, 38), ["repeatLoop"]),
    (spans((18, 21), (23, 25), (28, 35), 37, (39, 47)),
     ["repeatLoop", "actions"]),
    (spans((48, 62)), ["repeatLoop", "conditions", "actions"]),
    (spans(63), ["untilLoop"]),
    (spans((64, 70), 72), ["untilLoop", "actions"]),
    (spans(71), ["repeatLoop", "untilLoop", "actions"]),
    (spans((73, 76)), ["untilLoop", "conditions", "actions"]),
    (spans(77), ["repeatLoop", "functions"]),
    (spans((78, 91)), ["repeatLoop", "actions", "functions"]),
]


def expected_tools(n):
    for levels, extra in TOOL_SETS:
        if n in levels:
            return ARROWS + extra
    raise KeyError(n)


def load():
    raw, docs = {}, {}
    for name in os.listdir(LEVELS):
        if name.endswith(".json"):
            n = int(name[:-5])
            with open(os.path.join(LEVELS, name), "rb") as f:
                raw[n] = f.read()
            docs[n] = json.loads(raw[n].decode("ascii"))
    return raw, docs


RAW, DOCS = load()


def names(doc):
    return [f["name"] for f in doc["fields"]]


def levels_with(kind):
    return {n for n, d in DOCS.items() if kind in names(d)}


def index_of(doc, kind):
    return [i for i, f in enumerate(doc["fields"]) if f["name"] == kind]


def orthogonal(doc, a, b):
    cols = doc["columns"]
    if abs(a - b) == cols:
        return True
    return abs(a - b) == 1 and a // cols == b // cols


class FileFormat(unittest.TestCase):
    def test_generator_writes_the_committed_files(self):
        made = {n: levelsource.dump(lv.document())
                for n, lv in levelsource.load_levels().items()}
        self.assertEqual(sorted(made), sorted(RAW))
        for n in sorted(made):
            with self.subTest(level=n):
                self.assertEqual(made[n], RAW[n],
                                 "run tools/make-levels.py")

    def test_text_layout(self):
        for n, data in sorted(RAW.items()):
            with self.subTest(level=n):
                text = data.decode("ascii")
                self.assertTrue(text.endswith("}\r\n"))
                self.assertNotIn("\n", text.replace("\r\n", ""))
                self.assertNotIn("\r", text.replace("\r\n", ""))
                pretty = json.dumps(DOCS[n], indent=4, sort_keys=True)
                self.assertEqual(text, pretty.replace("\n", "\r\n") + "\r\n")
                self.assertFalse(text.startswith("\ufeff"))

    def test_document_keys_and_sizes(self):
        for n, doc in sorted(DOCS.items()):
            with self.subTest(level=n):
                self.assertEqual(sorted(doc), ["columns", "continuousMove",
                                               "fields", "rows", "tools"])
                self.assertIs(doc["continuousMove"], False)
                self.assertIn(doc["columns"], range(8, 25))
                self.assertIn(doc["rows"], range(3, 16))
                self.assertLessEqual(len(doc["fields"]), 322)
                self.assertLessEqual(len(RAW[n]), 115373)

    def test_the_91_levels(self):
        self.assertEqual(sorted(DOCS), list(range(1, 92)))

    def test_largest_board(self):
        self.assertIn((23, 14), {(d["columns"], d["rows"])
                                 for d in DOCS.values()})

    def test_tools(self):
        for n, doc in sorted(DOCS.items()):
            with self.subTest(level=n):
                self.assertEqual(doc["tools"], expected_tools(n))


class Records(unittest.TestCase):
    def test_kind_table(self):
        for n, doc in sorted(DOCS.items()):
            for i, f in enumerate(doc["fields"]):
                with self.subTest(level=n, field=i):
                    self.assertEqual(sorted(f), RECORD_KEYS)
                    self.assertIn(f["name"], KINDS)
                    got = (f["type"], f["actionType"], f["icon"], f["image"],
                           f["extraImage"], f["value"])
                    self.assertEqual(got, KINDS[f["name"]])
                    self.assertEqual(f["additionalData"], "")
                    self.assertEqual(f["rectangle"],
                                     "grey" if f["name"] == "Invisible"
                                     else "")
                    if f["name"] in ALWAYS_DIALOG:
                        self.assertEqual(f["dialog"], DIALOG)
                    elif f["name"] != "Wall":
                        self.assertEqual(f["dialog"], "")
                    else:
                        self.assertIn(f["dialog"], ("", DIALOG))
                    if f["name"] == "Trap":
                        self.assertEqual(f["interactWith"], -1)
                    elif f["name"] not in LINKED:
                        self.assertEqual(f["interactWith"], 0)

    def test_invariants(self):
        for n, doc in sorted(DOCS.items()):
            with self.subTest(level=n):
                cols, rows, fields = doc["columns"], doc["rows"], doc["fields"]
                kinds = names(doc)
                # 1: the board is complete
                self.assertEqual(len(fields), rows * cols)
                # 2: one start, one end
                types = [f["type"] for f in fields]
                self.assertEqual(types.count("START"), 1)
                self.assertEqual(types.count("END"), 1)
                # 3: an Invisible ring
                for i, k in enumerate(kinds):
                    r, c = divmod(i, cols)
                    if r in (0, rows - 1) or c in (0, cols - 1):
                        self.assertEqual(k, "Invisible", "field %d" % i)
                # 5: open tasks exactly on stars, switches and machines
                for f in fields:
                    self.assertEqual(f["value"] == 0, f["name"] in TASK_KINDS)
                # 6: links
                self.check_links(doc)

    def check_links(self, doc):
        fields, kinds = doc["fields"], names(doc)
        targets = []
        for i, f in enumerate(fields):
            k, t = f["name"], f["interactWith"]
            if k not in LINKED:
                continue
            self.assertIn(t, range(len(fields)), "link of %d" % i)
            if k == "TeleportFrom":
                self.assertEqual(kinds[t], "TeleportTo")
                targets.append(t)
                continue
            if k == "Wall" and kinds[t] != "Wall":
                continue
            self.assertTrue(orthogonal(doc, i, t), "link of %d" % i)
            want = {"Bridge": ("Water",), "Destroy": ("Wall",),
                    "Wall": ("Wall",), "Water": ("Water", "Empty", "Destroy")}
            self.assertIn(kinds[t], want[k], "link of %d" % i)
        self.assertEqual(sorted(targets), index_of(doc, "TeleportTo"))


class Course(unittest.TestCase):
    def test_which_levels_hold_each_kind(self):
        all_levels = set(range(1, 92))
        walls = {10, 12, 13, 23, 24, 25, 37, 42, 51, 56}
        teleports = {9, 19, 22, 24, 34, 37, 46, 47, 49, 61, 70, 75, 76, 82,
                     87, 90}
        exact = [
            ("Invisible", all_levels), ("Start", all_levels),
            ("End", all_levels),
            ("Empty", all_levels - {28, 42, 52, 65}),
            ("Destroy", walls), ("Wall", walls),
            ("TeleportFrom", teleports), ("TeleportTo", teleports),
            ("Grass", {62, 72, 76}),
            ("Water", {11, 21, 25}), ("Bridge", {11, 21, 25}),
        ]
        for kind, levels in exact:
            with self.subTest(kind=kind):
                self.assertEqual(levels_with(kind), levels)
        counted = [("CollectStar", 57, 3), ("TurnOnBlob", 29, 4),
                   ("Repair", 29, 5), ("Trap", 24, 2)]
        for kind, count, first in counted:
            with self.subTest(kind=kind):
                self.assertEqual(len(levels_with(kind)), count)
                self.assertEqual(min(levels_with(kind)), first)

    def test_teleports(self):
        for n in sorted(levels_with("TeleportFrom")):
            doc = DOCS[n]
            froms = index_of(doc, "TeleportFrom")
            with self.subTest(level=n):
                self.assertEqual(len(froms), 2 if n == 61 else 1)
                for i in froms:
                    t = doc["fields"][i]["interactWith"]
                    (r1, c1), (r2, c2) = (divmod(i, doc["columns"]),
                                          divmod(t, doc["columns"]))
                    self.assertIn(abs(r1 - r2) + abs(c1 - c2), range(2, 26))

    def test_bridge_chains(self):
        for n in sorted(levels_with("Bridge")):
            doc = DOCS[n]
            kinds = names(doc)
            for b in index_of(doc, "Bridge"):
                with self.subTest(level=n, bridge=b):
                    chain = [b]
                    while len(chain) < 5 and (
                            len(chain) == 1 or kinds[chain[-1]] == "Water"):
                        chain.append(doc["fields"][chain[-1]]["interactWith"])
                    waters = chain[1:-1]
                    self.assertIn(len(waters), (1, 2))
                    self.assertIn(kinds[chain[-1]], ("Empty", "Destroy"))
                    step = chain[1] - chain[0]
                    self.assertIn(step, (1, doc["columns"]))
                    self.assertEqual([chain[k + 1] - chain[k]
                                      for k in range(len(chain) - 1)],
                                     [step] * (len(chain) - 1))

    def test_level_21_bridges(self):
        doc = DOCS[21]
        self.assertEqual(doc["columns"], 18)
        link = {i: doc["fields"][i]["interactWith"]
                for i in index_of(doc, "Bridge") + index_of(doc, "Water")}
        self.assertEqual(sorted(index_of(doc, "Bridge")), [74, 87, 98])
        self.assertEqual((link[74], link[87], link[98]), (92, 105, 99))
        self.assertEqual(link[92], 110)

    def test_walls(self):
        walls = [(n, i, DOCS[n]["fields"][i]) for n in sorted(DOCS)
                 for i in index_of(DOCS[n], "Wall")]
        self.assertEqual(len(walls), 15)
        self.assertEqual(sum(f["dialog"] == DIALOG for _, _, f in walls), 3)
        for n in sorted(levels_with("Destroy")):
            doc = DOCS[n]
            named = [doc["fields"][i]["interactWith"]
                     for i in index_of(doc, "Destroy")]
            chained = [i for i in index_of(doc, "Wall")
                       if names(doc)[doc["fields"][i]["interactWith"]]
                       == "Wall"]
            with self.subTest(level=n):
                shared = len(named) - len(set(named))
                self.assertEqual(shared, 1 if n in (23, 25) else 0)
                self.assertEqual(len(chained), 1 if n == 24 else 0)

    def test_action_kinds(self):
        no_action = {n for n, d in DOCS.items()
                     if not action_models(d)[0]}
        self.assertEqual(no_action,
                         {1, 2, 14, 15, 16, 17, 22, 26, 27, 36, 38, 63, 77,
                          9, 34})
        for n, doc in sorted(DOCS.items()):
            with self.subTest(level=n):
                count = len(action_models(doc)[0])
                self.assertLessEqual(count, 4)
                self.assertEqual(count == 4, n in (24, 25))
                self.assertLessEqual(len(action_models(doc)[1]), 6)

    def test_level_24_first_kinds(self):
        order = []
        for k in names(DOCS[24]):
            if k in ("TurnOnBlob", "CollectStar", "Repair", "End", "Destroy",
                     "TeleportFrom") and k not in order:
                order.append(k)
        self.assertEqual(order, ["TurnOnBlob", "CollectStar", "Repair",
                                 "End", "Destroy", "TeleportFrom"])

    def test_derived_models(self):
        cases = [
            (24, ["TurnOnBlob", "CollectStar", "Repair", "Destroy"],
             ["TurnOnBlob", "CollectStar", "Repair", "End", "TeleportFrom"],
             ["TurnOnBlob", "CollectStar", "Repair"]),
            (63, [], ["End"], []),
        ]
        for n, actions, breaks, conditions in cases:
            with self.subTest(level=n):
                self.assertEqual(action_models(DOCS[n]),
                                 (actions, breaks, conditions))
        self.assertEqual(action_models(DOCS[61])[1].count("TeleportFrom"), 1)
        self.assertEqual(action_models(DOCS[9])[0], [])
        self.assertEqual(sorted(action_models(DOCS[76])[1]),
                         sorted(["CollectStar", "TurnOnBlob", "Repair",
                                 "TeleportFrom", "Grass", "End"]))


class Examples(unittest.TestCase):
    def board(self, n):
        return {i: (f["name"], f["interactWith"])
                for i, f in enumerate(DOCS[n]["fields"])
                if f["name"] != "Invisible"}

    def test_levels_1_10_11(self):
        cases = [
            (1, 8, 3, [], {9: ("Start", 0), 10: ("Empty", 0),
                           11: ("Empty", 0), 12: ("Empty", 0),
                           13: ("Empty", 0), 14: ("End", 0)}),
            (10, 8, 3, ["actions"],
             {9: ("Start", 0), 10: ("Destroy", 11), 11: ("Wall", 0),
              12: ("Empty", 0), 13: ("Empty", 0), 14: ("End", 0)}),
            (11, 8, 5, ["actions"],
             {17: ("Start", 0), 18: ("Empty", 0), 19: ("Bridge", 20),
              20: ("Water", 21), 21: ("Empty", 0), 22: ("End", 0)}),
        ]
        for n, cols, rows, extra, board in cases:
            with self.subTest(level=n):
                doc = DOCS[n]
                self.assertEqual((doc["columns"], doc["rows"]), (cols, rows))
                self.assertEqual(doc["tools"], ARROWS + extra)
                self.assertEqual(self.board(n), board)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Writes tests/levels/README.md: the table of the levels and their
reference solutions (run after changing a level or a solution)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelsource  # noqa: E402
import simulate as sim  # noqa: E402

OUT = os.path.join(sim.ROOT, "tests", "levels", "README.md")

SECTIONS = [(1, "Sequences"), (14, "Repeat loops"), (36, "Loop in a loop"),
            (48, "Conditions"), (63, "Until loops"), (77, "Functions")]

# Shown in the table, in this order; the plain kinds are left out.
SHOWN = ["CollectStar", "TurnOnBlob", "Repair", "Trap", "Destroy", "Wall",
         "TeleportFrom", "Grass", "Water", "Bridge"]
SHORT = {"CollectStar": "star", "TurnOnBlob": "switch", "Repair": "machine",
         "Trap": "trap", "Destroy": "hammer", "Wall": "wall",
         "TeleportFrom": "teleport", "Grass": "grass", "Water": "water",
         "Bridge": "bridge"}

HEAD = """# Reference solutions

`solutions.txt` holds one reference solution per level: `N: PROGRAM` is the
main line, `N.F2:` and `N.F3:` the function lines.  Tokens: `U D L R` (a
step), `A:Kind` (the action button of that field kind), `repeat N { ... }`,
`until Kind { ... }`, `if Kind { ... }`, `F2`, `F3` (calls).

`tools/levels/simulate.py` plays them on the level files by the rules of the
game; `tests/py/test_solutions.py` checks that each one wins, that it fails
without its last block (the last element of the main line, or the last
block inside it when that element is a loop or a condition), and that it
keeps to the level's tools and its section's idea.

Cells count as the editor shows them: one per block or call, three for the
begin, add and end cells of a loop or condition.  For function levels the
cells of F2 and F3 are added.  This file is written by
`tools/levels/table.py`.
"""


def kinds(doc):
    present = {f["name"] for f in doc["fields"]}
    return ", ".join(SHORT[k] for k in SHOWN if k in present) or "-"


def main():
    sources = levelsource.load_levels()
    sols = sim.read_solutions()
    out = [HEAD]
    for (first, title), nxt in zip(SECTIONS, SECTIONS[1:] + [(92, "")]):
        out.append("\n## %s (levels %d-%d)\n" % (title, first, nxt[0] - 1))
        out.append("| level | size | kinds | teaches | cells |")
        out.append("|---|---|---|---|---|")
        for n in range(first, nxt[0]):
            doc = sim.load_level(n)
            lines = sim.parse_entry(sols[n])
            total = sum(sim.cells(v) for v in lines.values())
            out.append("| %d | %d x %d | %s | %s | %d |" % (
                n, doc["columns"], doc["rows"], kinds(doc),
                sources[n].teaches, total))
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the test boards tests/levels/t-*.json (not part of the game).

Boards are drawn in the map syntax of tools/levels/README.md; the boards of
the wrong shape, which the loader must survive, are written out directly.

    tools/make-test-boards.py           write every board
    tools/make-test-boards.py --check   exit 1 when a board file differs
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))

import levelsource  # noqa: E402

OUT = os.path.join(ROOT, "tests", "levels")

MAPS = {
    # Every kind once; its first action, target and condition fields stand
    # in the order of a large course level's.
    "t-every-kind": """
tools: arrows repeatLoop actions
##########
#Sb*rEdW.#
#.~=.Tx.g#
#......t.#
##########
""",
    # A bridge across two Waters, and one down across a single Water.
    "t-bridge-chain": """
tools: arrows actions
########
#S=~~.E#
#.=....#
#.~....#
#......#
########
""",
    # Two Walls in a chain with a Destroy field on either side.
    "t-wall-chain": """
tools: arrows actions
##########
#SdWWd.E.#
##########
link 1,3 > 1,4
dialog 1,3
""",
    "t-teleport": """
tools: arrows
#########
#ST..tE.#
#########
""",
    "t-trap": """
tools: arrows actions
########
#S.x*.E#
########
""",
    # The largest board the course allows: 23 x 14 = 322 fields.
    "t-largest": """
tools: arrows repeatLoop conditions actions
#######################
#S....*....b....r.....#
#.###.###.###.###.###.#
#.#*#.#b#.#r#.#x#.#g#.#
#.###.###.###.###.###.#
#.....*.....T.....*...#
#.dW.......=~.........#
#.....*...............#
#..x......b......r....#
#.....................#
#...t.....*.......x...#
#.........g...........#
#....*.............*.E#
#######################
""",
    "t-15x15": """
tools: arrows repeatLoop actions
###############
#S...*...b...r#
#.###########.#
#.#x.*.T....#.#
#.#.#######.#.#
#.#.#.....#.#.#
#.#.#.dW..#.#.#
#.#.#.....#=#.#
#.#.#..t..#~#.#
#.#.#######.#.#
#.#.....g...#.#
#.###########.#
#...*....x...E#
#.............#
###############
""",
    # The start in the middle, with cells on every side of it.
    "t-middle-start": """
tools: arrows
#####
#..E#
#.S.#
#...#
#####
""",
    "t-continuous": """
tools: arrows
########
#S*.g.E#
########
""",
}


def board(text, name):
    level = levelsource.parse("level 0\n" + text.strip() + "\n", name)[0]
    return level.document()


def pretty(document):
    return levelsource.dump(document)


def compact(document):
    return (json.dumps(document, separators=(",", ":")) + "\n").encode("ascii")


def shapes(docs):
    """Documents of the wrong shape, made from a good board."""
    good = docs["t-trap"]
    out = {}

    def variant(name, **changes):
        doc = json.loads(json.dumps(good))
        for key, value in changes.items():
            if value is None:
                del doc[key]
            else:
                doc[key] = value
        out[name] = pretty(doc)

    variant("t-no-fields", fields=None)
    variant("t-fields-object", fields={"0": good["fields"][0]})
    variant("t-short-fields", fields=good["fields"][:-1])
    variant("t-no-tools", tools=None)
    variant("t-zero-columns", columns=0, rows=0, fields=[])

    # The Start (index 9) or the End (index 14) made a plain field, or a
    # second Start next to the first.
    fields = good["fields"]
    variant("t-no-start", fields=fields[:9] + [fields[10]] + fields[10:])
    variant("t-two-starts", fields=fields[:10] + [fields[9]] + fields[11:])
    variant("t-no-end", fields=fields[:14] + [fields[13]] + fields[15:])

    # Loadable: records with keys missing or of other types, an unknown
    # kind and links that name no field.
    doc = json.loads(json.dumps(docs["t-wall-chain"]))
    fields = doc["fields"]
    fields[16] = {"name": "Empty"}                        # only a name
    fields[17] = {"type": "END", "value": "1"}            # End without a name
    fields[18] = dict(fields[18], name="Lava")            # an unknown kind
    fields[12] = dict(fields[12], interactWith=999)       # Destroy off the board
    out["t-odd-records"] = pretty(doc)

    doc = json.loads(json.dumps(docs["t-teleport"]))
    doc["fields"][11]["interactWith"] = -5                # TeleportFrom off the board
    out["t-teleport-off"] = pretty(doc)

    doc = json.loads(json.dumps(docs["t-every-kind"]))
    del doc["continuousMove"]
    out["t-compact"] = compact({k: doc[k] for k in reversed(sorted(doc))})
    out["t-empty"] = b""
    return out


def main(argv):
    check = "--check" in argv[1:]
    docs = {name: board(text, name) for name, text in MAPS.items()}
    docs["t-continuous"]["continuousMove"] = True
    files = {name: pretty(doc) for name, doc in docs.items()}
    files.update(shapes(docs))
    differ = levelsource.write_files(
        {os.path.join(OUT, name + ".json"): data for name, data in files.items()}, check, ROOT)
    return 1 if check and differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

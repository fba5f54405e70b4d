#!/usr/bin/env python3
"""Writes qml/levels/N.json from the level sources in tools/levels/.

    tools/make-levels.py           write every level file
    tools/make-levels.py --check   only report files that differ
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))

import levelsource  # noqa: E402

OUT = os.path.join(ROOT, "qml", "levels")


def main(argv):
    check = "--check" in argv[1:]
    try:
        levels = levelsource.load_levels()
        files = {n: levelsource.dump(lv.document())
                 for n, lv in sorted(levels.items())}
    except levelsource.SourceError as e:
        print("make-levels: %s" % e, file=sys.stderr)
        return 2
    os.makedirs(OUT, exist_ok=True)
    differ = levelsource.write_files(
        {os.path.join(OUT, "%d.json" % n): data for n, data in files.items()}, check, ROOT)
    if not check:
        print("make-levels: %d levels, %d written" % (len(files), differ))
    return 1 if check and differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

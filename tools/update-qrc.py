#!/usr/bin/env python3
"""Writes the resource lists from the files in the tree.

qml.qrc: the root scene and everything under qml/ and media/ that the game
shows, plays or runs. tests/fixtures.qrc: the test boards under tests/levels/,
mounted beside the course levels so tests load them like any level.

    update-qrc.py           write both lists
    update-qrc.py --check   exit 1 when a list differs from what it would write
"""
import os
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = ["qml/fonts/Luckiest_Guy/LICENSE.txt", "qml/fonts/Luckiest_Guy/LuckiestGuy-Regular.ttf"]
SUFFIXES = (".qml", ".js", ".json", ".svg", ".png", ".wav", ".ttf", ".txt")


def tracked(prefixes):
    out = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "--"] + prefixes,
                         cwd=TOP, capture_output=True, text=True, check=True).stdout
    return [p for p in out.splitlines() if p.endswith(SUFFIXES) and os.path.exists(os.path.join(TOP, p))]


def render(prefix, entries):
    lines = ["<RCC>", '    <qresource prefix="%s">' % prefix]
    for alias, path in entries:
        if alias == path:
            lines.append("        <file>%s</file>" % path)
        else:
            lines.append('        <file alias="%s">%s</file>' % (alias, path))
    lines += ["    </qresource>", "</RCC>", ""]
    return "\n".join(lines)


def game_list():
    files = set(tracked(["qml", "media"])) | set(FONT) | {"main.qml"}
    return render("/", [(f, f) for f in sorted(files)])


def fixtures_list():
    files = [f for f in tracked(["tests/levels"]) if f.endswith(".json")]
    return render("/qml/levels", [(os.path.basename(f), "levels/" + os.path.basename(f)) for f in sorted(files)])


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in (("qml.qrc", game_list()), ("tests/fixtures.qrc", fixtures_list())):
        full = os.path.join(TOP, path)
        old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        if old != text:
            stale.append(path)
            if not check:
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
    if check and stale:
        print("update-qrc: out of date: %s (run tools/update-qrc.py)" % ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The lesson pages and instruction pictures: present, up to date, and drawn only with what Qt SVG renders."""
import glob
import importlib.util
import json
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SECTIONS = os.path.join(TOP, "qml", "images", "sections")
SVG = "{http://www.w3.org/2000/svg}"

spec = importlib.util.spec_from_file_location("make_course_pictures", os.path.join(TOP, "tools", "make-course-pictures.py"))
gen = importlib.util.module_from_spec(spec)
spec.loader.exec_module(gen)

# What Qt SVG draws; clipPath, mask, filter, pattern and image are left out on purpose.
ELEMENTS = {"svg", "g", "defs", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text",
            "tspan", "linearGradient", "radialGradient", "stop"}
COLOUR_ATTRS = ("fill", "stroke", "stop-color", "color")


def problems(path):
    """Everything in one picture file that Qt SVG would drop or draw wrongly."""
    found = []
    root = ET.parse(path).getroot()
    if (root.get("viewBox"), root.get("width"), root.get("height")) != ("0 0 1024 768", "1024", "768"):
        found.append("size %s %s %s" % (root.get("viewBox"), root.get("width"), root.get("height")))
    ids = {el.get("id") for el in root.iter() if el.get("id")}

    def walk(el, font):
        tag = el.tag.replace(SVG, "")
        font = el.get("font-family", font)
        if tag not in ELEMENTS:
            found.append("element <%s>" % tag)
        for k, v in el.attrib.items():
            if k in ("clip-path", "mask", "filter"):
                found.append("attribute %s" % k)
            if k in COLOUR_ATTRS and v.startswith("#") and len(v) not in (4, 7):
                found.append("colour %s" % v)
            if "rgba" in v or "hsla" in v:
                found.append("colour %s" % v)
            if k == "font-family" and v != "Luckiest Guy":
                found.append("font-family %r" % v)
            for ref in re.findall(r"url\(#([^)]+)\)", v):
                if ref not in ids:
                    found.append("missing %s" % ref)
            if k.endswith("href") and v[1:] not in ids:
                found.append("missing %s" % v)
        if tag == "text" and font is None:
            found.append("text without font-family: %r" % el.text)
        for child in el:
            walk(child, font)
    walk(root, None)
    return found


class CoursePicturesTest(unittest.TestCase):
    def test_every_catalogue_picture_exists(self):
        missing = []
        for number, name, lessons, levels in gen.catalogue():
            missing += [p for p in lessons if not os.path.exists(os.path.join(SECTIONS, p))]
            for level, path, js in levels:
                if os.path.exists(os.path.join(TOP, "qml", "levels", js + ".json")):
                    if not os.path.exists(os.path.join(SECTIONS, path)):
                        missing.append(path)
        self.assertEqual(missing, [])

    def test_committed_pictures_equal_the_generator_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            gen.main(["--out", tmp])
            made = sorted(os.path.relpath(p, tmp) for p in glob.glob(os.path.join(tmp, "*", "*.svg")))
            committed = sorted(os.path.relpath(p, SECTIONS) for p in glob.glob(os.path.join(SECTIONS, "*", "*.svg")))
            self.assertEqual(made, committed)
            for rel in made:
                with open(os.path.join(tmp, rel), encoding="utf-8") as a, \
                        open(os.path.join(SECTIONS, rel), encoding="utf-8") as b:
                    self.assertTrue(a.read() == b.read(), "%s differs: run tools/make-course-pictures.py" % rel)

    def test_pictures_use_only_what_qt_svg_renders(self):
        files = sorted(glob.glob(os.path.join(SECTIONS, "*", "*.svg")))
        self.assertTrue(files)
        for f in files:
            with self.subTest(picture=os.path.relpath(f, SECTIONS)):
                self.assertEqual(problems(f), [])
                self.assertLess(os.path.getsize(f), 150 * 1024)

    def test_the_checker_catches_what_qt_svg_drops(self):
        bad = [('<clipPath id="c"/>', "element <clipPath>"),
               ('<rect fill="rgba(0,0,0,0.5)"/>', "colour rgba(0,0,0,0.5)"),
               ('<rect fill="#0008"/>', "colour #0008"),
               ('<text>A</text>', "text without font-family: 'A'"),
               ('<rect fill="#00000080"/>', "colour #00000080"),
               ('<text font-family="Luckiest Guy, sans-serif">A</text>', "font-family 'Luckiest Guy, sans-serif'"),
               ('<image/>', "element <image>"),
               ('<use xlink:href="#nowhere"/>', "missing #nowhere")]
        for body, expected in bad:
            with self.subTest(body=body), tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
                f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                        'width="1024" height="768" viewBox="0 0 1024 768">%s</svg>' % body)
            try:
                self.assertIn(expected, problems(f.name))
            finally:
                os.unlink(f.name)


class InstructionTextTest(unittest.TestCase):
    @staticmethod
    def board(rows, tools=("upArrow", "downArrow", "leftArrow", "rightArrow")):
        """A small level document from a letter map, every link to the right-hand neighbour."""
        names = dict(gen.LETTERS, **{"#": "Invisible"})
        types = {"Start": "START", "End": "END", "Invisible": "INVISIBLE", "Trap": "DEATH", "Water": "DEATH",
                 "Wall": "OBSTACLE", "TeleportFrom": "MOVE", "TeleportTo": "IMAGE", "Empty": "EMPTY"}
        fields = []
        cols = len(rows[0])
        for r, line in enumerate(rows):
            for c, ch in enumerate(line):
                name = names[ch]
                link = r * cols + c + 1 if name in ("Destroy", "Bridge", "Water") else 0
                fields.append({"name": name, "type": types.get(name, "ACTION"), "interactWith": link,
                               "icon": "i-%s.svg" % name})
        tp = [i for i, f in enumerate(fields) if f["name"] == "TeleportTo"]
        for f in fields:
            if f["name"] == "TeleportFrom":
                f["interactWith"] = tp[0]
        return {"columns": cols, "rows": len(rows), "fields": fields, "tools": list(tools)}

    def test_task_follows_the_board(self):
        cases = [
            (["#######", "#S...E#", "#######"], 1, ["DOJDŹ DO METY."], ""),
            (["#######", "#S*..E#", "#######"], 1, ["ZBIERZ GWIAZDKĘ I DOJDŹ DO METY."], ""),
            (["#######", "#S**bE#", "#######"], 2,
             ["ZBIERZ WSZYSTKIE GWIAZDKI, WŁĄCZ PRZEŁĄCZNIK I DOJDŹ DO METY."], "UŻYJ PĘTLI."),
            (["#######", "#SrrxE#", "#######"], 4, ["NAPRAW MASZYNY I DOJDŹ DO METY.", "OMIŃ PUŁAPKĘ!"],
             "UŻYJ WARUNKU."),
            (["########", "#SdW=~.#", "#####E##", "########"], 1,
             ["ZBUDUJ MOST, ROZBIJ MUR I DOJDŹ DO METY."], ""),
            (["#######", "#ST#tE#", "#######"], 5, ["DOJDŹ DO METY.", "UŻYJ TELEPORTU!"], "UŻYJ PĘTLI WARUNKOWEJ."),
            (["#######", "#ST.tE#", "#....x#", "#######"], 6,
             ["DOJDŹ DO METY.", "OMIŃ PUŁAPKĘ! MOŻESZ UŻYĆ TELEPORTU."], "UŻYJ FUNKCJI F2 I F3."),
            (["#######", "#STWtE#", "#######"], 1, ["DOJDŹ DO METY.", "UŻYJ TELEPORTU!"], ""),
        ]
        for rows, section, sentences, method in cases:
            with self.subTest(rows=rows):
                self.assertEqual(gen.task_sentences(self.board(rows), section), (sentences, method))

    def test_a_hint_replaces_the_method_line(self):
        doc = self.board(["#######", "#S...E#", "#######"])
        self.assertEqual(gen.task_sentences(doc, 2, "UŁÓŻ STRZAŁKI.")[1], "UŁÓŻ STRZAŁKI.")
        self.assertEqual(gen.task_sentences(doc, 2, "")[1], "")

    def test_tool_bar_follows_tools_and_action_fields(self):
        doc = self.board(["########", "#S*b*rE#", "########"],
                         ("upArrow", "downArrow", "leftArrow", "rightArrow", "repeatLoop", "actions"))
        self.assertEqual(gen.tool_groups(doc), [
            ["i-CollectStar.svg", "i-TurnOnBlob.svg", "i-Repair.svg"],
            ["icons/arrow-up.svg", "icons/arrow-down.svg", "icons/arrow-left.svg", "icons/arrow-right.svg"],
            ["icons/loop.svg"]])
        five = self.board(["##########", "#S*brd=~E#", "##########"],
                          ("upArrow", "downArrow", "leftArrow", "rightArrow", "actions", "functions"))
        self.assertEqual(gen.tool_groups(five)[:2], [["icons/action-icon.svg"],
                                                    ["icons/f2-icon-tools.svg", "icons/f3-icon-tools.svg"]])
        bare = self.board(["######", "#S..E#", "######"], ("upArrow", "rightArrow", "actions"))
        self.assertEqual(gen.tool_groups(bare), [["icons/arrow-up.svg", "icons/arrow-right.svg"]])

    def test_every_level_picture_names_its_level(self):
        for number, name, lessons, levels in gen.catalogue():
            for level, path, js in levels:
                f = os.path.join(SECTIONS, path)
                if os.path.exists(f):
                    with self.subTest(level=level), open(f, encoding="utf-8") as fh:
                        self.assertIn(">POZIOM %d</text>" % level, fh.read())


if __name__ == "__main__":
    unittest.main()

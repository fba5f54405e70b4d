"""Plays the reference solutions of tests/levels/solutions.txt on the level
files with the rules model of tools/levels/simulate.py.

"Its last block removed" means: the last element of the main line, or, when
that element is a loop or a condition, the last block inside it (looked for
the same way, so inside the innermost last loop)."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))

import simulate as sim  # noqa: E402
from levelsource import record  # noqa: E402

SECTIONS = [range(1, 14), range(14, 36), range(36, 48), range(48, 63),
            range(63, 77), range(77, 92)]

LEVELS = {n: sim.load_level(n) for n in range(1, 92)
          if os.path.exists(os.path.join(sim.LEVELS, "%d.json" % n))}
SOLUTIONS = sim.read_solutions()


def section(n):
    return next(i for i, s in enumerate(SECTIONS) if n in s) + 1


def walk(nodes):
    for node in nodes:
        yield node
        if node[0] in ("repeat", "until", "if"):
            yield from walk(node[2])


def nested_repeat(nodes):
    return any(node[0] == "repeat" and
               any(inner[0] == "repeat" for inner in walk(node[2]))
               for node in walk(nodes))


class Solutions(unittest.TestCase):
    def entries(self):
        """(level, document, lines) of every level."""
        self.assertLessEqual(set(LEVELS), set(SOLUTIONS))
        return [(n, LEVELS[n], sim.parse_entry(SOLUTIONS[n]))
                for n in sorted(LEVELS)]

    def test_every_solution_wins(self):
        for n, level, lines in self.entries():
            with self.subTest(level=n):
                self.assertEqual(sim.play_both(level, lines), {sim.WON})

    def test_without_its_last_block_it_fails(self):
        for n, level, lines in self.entries():
            with self.subTest(level=n):
                shorter = dict(lines, main=sim.drop_last_block(lines["main"]))
                self.assertIsNotNone(shorter["main"])
                self.assertNotIn(sim.WON, sim.play_both(level, shorter))

    def test_only_the_levels_tools(self):
        for n, level, lines in self.entries():
            with self.subTest(level=n):
                tools = level["tools"]
                actions, breaks, conditions = sim.action_models(level)
                if "functions" not in tools:
                    self.assertEqual(list(lines), ["main"])
                for name, nodes in lines.items():
                    self.assertLessEqual(sim.depth(nodes), 3, name)
                    for node in walk(nodes):
                        kind = node[0]
                        if kind == "action":
                            self.assertIn("actions", tools)
                            self.assertIn(node[1], actions)
                        elif kind == "repeat":
                            self.assertIn("repeatLoop", tools)
                        elif kind == "until":
                            self.assertIn("untilLoop", tools)
                            self.assertIn(node[1], breaks)
                        elif kind == "if":
                            self.assertIn("conditions", tools)
                            self.assertIn(node[1], conditions)
                        elif kind == "call":
                            self.assertIn("functions", tools)
                            self.assertIn(node[1], lines)

    def test_each_section_uses_its_idea(self):
        for n, level, lines in self.entries():
            with self.subTest(level=n):
                s = section(n)
                kinds = {node[0] for line in lines.values()
                         for node in walk(line)}
                if s == 1:
                    self.assertLessEqual(kinds, {"step", "action"})
                if s == 2:
                    self.assertIn("repeat", kinds)
                    flat = sim.unrolled(lines["main"], lines)
                    self.assertGreater(len(flat), 14)
                    self.assertLess(sim.cells(lines["main"]), len(flat))
                if s == 3:
                    self.assertTrue(nested_repeat(lines["main"]))
                if s == 4:
                    self.assertIn("if", kinds)
                if s == 5:
                    self.assertIn("until", kinds)
                if s == 6:
                    calls = [node[1] for node in walk(lines["main"])
                             if node[0] == "call"]
                    self.assertTrue(calls)
                    for name in set(lines) - {"main"}:
                        self.assertTrue(lines[name])
                        self.assertIn(name, calls)

    def test_loops_shorten_the_program(self):
        for n, level, lines in self.entries():
            with self.subTest(level=n):
                flat = sim.unrolled(lines["main"], lines)
                if section(n) > 1 and flat is not None:
                    total = sum(sim.cells(v) for v in lines.values())
                    self.assertLess(total, len(flat))

    def test_no_solution_without_a_level(self):
        self.assertLessEqual(set(SOLUTIONS), set(LEVELS))


class Model(unittest.TestCase):
    """The rules model on small boards, where its answer is known."""

    def level(self, middle, columns=8):
        names = (["Invisible"] * columns + middle +
                 ["Invisible"] * columns)
        links = {}
        for i, name in enumerate(names):
            if name in ("Bridge", "Water", "Destroy", "TeleportFrom"):
                links[i] = i + 1
        return {"columns": columns,
                "fields": [record(k, links.get(i, 0))
                           for i, k in enumerate(names)]}

    def run_text(self, middle, text):
        return sim.play(self.level(middle), {"main": sim.parse_program(text)})

    def test_cases(self):
        plain = ["Invisible", "Start", "Empty", "Empty", "Empty", "Empty",
                 "End", "Invisible"]
        star = ["Invisible", "Start", "CollectStar", "Empty", "CollectStar",
                "Empty", "End", "Invisible"]
        cases = [
            (plain, "", sim.INCOMPLETE),
            (plain, "R R R R R", sim.WON),
            (plain, "R R R R", sim.INCOMPLETE),
            (plain, "L", sim.WRONG),
            (plain, "U", sim.WRONG),
            (plain, "repeat 5 { R }", sim.WON),
            (plain, "repeat 0 { R } R R R R R", sim.WON),
            (plain, "until End { R }", sim.WON),
            (plain, "until End { }", sim.INCOMPLETE),
            (plain, "repeat 6 { R }", sim.WON),   # the win ends the run
            (star, "R R R R R", sim.INCOMPLETE),
            (star, "R A:CollectStar R R A:CollectStar R R", sim.WON),
            (star, "repeat 5 { R if CollectStar { A:CollectStar } }",
             sim.WON),
            (star, "repeat 5 { R A:CollectStar }", sim.WRONG),
            (star, "R A:TurnOnBlob", sim.WRONG),
            (["Invisible", "Start", "Trap", "End", "Invisible", "Invisible",
              "Invisible", "Invisible"], "R R", sim.TRAP),
            (["Invisible", "Start", "Bridge", "Water", "Empty", "End",
              "Invisible", "Invisible"], "R R", sim.WRONG),
            (["Invisible", "Start", "Bridge", "Water", "Empty", "End",
              "Invisible", "Invisible"], "R A:Bridge R R R", sim.WON),
            # a chain of two Waters: the new bridge builds the next one
            (["Invisible", "Start", "Bridge", "Water", "Water", "Empty",
              "End", "Invisible"], "R A:Bridge R A:Bridge R R R", sim.WON),
            (["Invisible", "Start", "Bridge", "Water", "Water", "Empty",
              "End", "Invisible"], "R A:Bridge R R", sim.WRONG),
            (["Invisible", "Start", "Destroy", "Wall", "End", "Invisible",
              "Invisible", "Invisible"], "R R", sim.WRONG),
            (["Invisible", "Start", "Destroy", "Wall", "End", "Invisible",
              "Invisible", "Invisible"], "R A:Destroy R R", sim.WON),
            (["Invisible", "Start", "TeleportFrom", "TeleportTo", "Empty",
              "End", "Invisible", "Invisible"], "R R R", sim.WON),
            # until tests its field only at the end of a pass
            # (crossing the Grass mid-pass does not stop it: the walk goes
            # on off the playing area)
            (["Invisible", "Start", "Grass", "Empty", "Empty", "Empty",
              "Empty", "Invisible"], "until Grass { R R }", sim.WRONG),
            # an until loop on the teleport stops on its exit
            (["Invisible", "Start", "Empty", "TeleportFrom", "TeleportTo",
              "End", "Invisible", "Invisible"],
             "until TeleportFrom { R } R", sim.WON),
        ]
        for middle, text, want in cases:
            with self.subTest(board=middle, program=text):
                self.assertEqual(self.run_text(middle, text), want)

    def test_condition_stops_when_the_bot_leaves_its_field(self):
        # The second collect would fail on the Empty field; it is skipped
        # because the move took the bot off the star.
        middle = ["Invisible", "Start", "CollectStar", "Empty", "End",
                  "Invisible", "Invisible", "Invisible"]
        text = "R if CollectStar { A:CollectStar R A:CollectStar } R"
        self.assertEqual(self.run_text(middle, text), sim.WON)

    def test_condition_cut_short(self):
        # The condition's move leaves the Grass; the second time round the
        # move block is still counted as done unless the body is reset.
        middle = ["Invisible", "Start", "Grass", "Empty", "Grass", "Empty",
                  "End", "Invisible"]
        level = self.level(middle)
        lines = {"main": sim.parse_program(
            "repeat 3 { R if Grass { R } }")}
        self.assertEqual(sim.play(level, lines, False), sim.INCOMPLETE)
        self.assertEqual(sim.play(level, lines, True), sim.WON)

    def test_functions(self):
        level = self.level(["Invisible", "Start", "Empty", "Empty", "Empty",
                            "Empty", "End", "Invisible"])
        cases = [
            ({"main": "F2 F2 R", "F2": "R R"}, sim.WON),
            ({"main": "repeat 2 { F2 } R", "F2": "R R"}, sim.WON),
            ({"main": "F2", "F2": "F2 R"}, sim.STUCK),
            ({"main": "F2 R R R R R", "F2": ""}, sim.WON),
        ]
        for entry, want in cases:
            with self.subTest(entry=entry):
                self.assertEqual(sim.play(level, sim.parse_entry(entry)),
                                 want)


if __name__ == "__main__":
    unittest.main()

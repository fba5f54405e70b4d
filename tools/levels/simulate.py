#!/usr/bin/env python3
"""Plays the reference solutions on the level files by the rules of the game.

    tools/levels/simulate.py [LEVEL ...]

A solution entry in tests/levels/solutions.txt reads

    N: PROGRAM          the main line
    N.F2: PROGRAM       the line of F2 (function levels only)
    N.F3: PROGRAM

PROGRAM is a list of tokens: U D L R (one step), A:Kind (an action button),
`repeat N { ... }`, `until Kind { ... }`, `if Kind { ... }`, F2, F3.

The model follows the program records of the editor: every step is a block
(a repeat record of count 1 around one task), a program line is a root
record, a call is a record of count 1 around the called line's root, and
one run cycle descends from the main root to the next task.  Until loops
look at their field only when a pass ends; a condition is tested again
before each of its members.
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
LEVELS = os.path.join(ROOT, "qml", "levels")
SOLUTIONS = os.path.join(ROOT, "tests", "levels", "solutions.txt")

WON, WRONG, TRAP, INCOMPLETE, STUCK = (
    "won", "wrong code", "trap", "incomplete", "stuck")

MAX_CYCLES = 200000


class ProgramError(Exception):
    pass


# ---------------------------------------------------------------- parsing

def tokenize(text):
    return re.findall(r"\{|\}|[^\s{}]+", text)


def parse_program(text):
    """A list of nodes: ("step", dir) ("action", kind) ("call", "F2")
    ("repeat", n, body) ("until", kind, body) ("if", kind, body)."""
    toks = tokenize(text)
    pos = 0

    def seq(closing):
        nonlocal pos
        out = []
        while pos < len(toks):
            t = toks[pos]
            if t == "}":
                if not closing:
                    raise ProgramError("unexpected }")
                pos += 1
                return out
            pos += 1
            if t in ("U", "D", "L", "R"):
                out.append(("step", t))
            elif t.startswith("A:") and len(t) > 2:
                out.append(("action", t[2:]))
            elif t in ("F2", "F3"):
                out.append(("call", t))
            elif t in ("repeat", "until", "if"):
                if pos + 1 >= len(toks) or toks[pos + 1] != "{":
                    raise ProgramError("%s needs an argument and {" % t)
                arg = toks[pos]
                pos += 2
                if t == "repeat":
                    if not re.match(r"^\d{1,2}$", arg):
                        raise ProgramError("repeat count %r" % arg)
                    arg = int(arg)
                out.append((t, arg, seq(True)))
            else:
                raise ProgramError("unknown token %r" % t)
        if closing:
            raise ProgramError("missing }")
        return out

    return seq(False)


def read_solutions(path=SOLUTIONS):
    """{level: {"main": text, "F2": text, "F3": text}} (texts as written)."""
    out = {}
    with open(path, encoding="ascii") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            m = re.match(r"^(\d+)(?:\.(F2|F3))?:\s*(.*)$", line)
            if not m:
                raise ProgramError("%s:%d: cannot read %r"
                                   % (path, lineno, line))
            n, part, prog = int(m.group(1)), m.group(2) or "main", m.group(3)
            entry = out.setdefault(n, {})
            if part in entry:
                raise ProgramError("%s:%d: level %d %s given twice"
                                   % (path, lineno, n, part))
            entry[part] = prog
    return out


def parse_entry(entry):
    return {k: parse_program(v) for k, v in entry.items()}


def cells(nodes):
    """Cells the editor shows: one per block or call, three per loop."""
    total = 0
    for node in nodes:
        if node[0] in ("repeat", "until", "if"):
            total += 3 + cells(node[2])
        else:
            total += 1
    return total


def depth(nodes):
    """Deepest nesting of loops and conditions (calls do not count)."""
    best = 0
    for node in nodes:
        if node[0] in ("repeat", "until", "if"):
            best = max(best, 1 + depth(node[2]))
    return best


def unrolled(nodes, lines, seen=()):
    """The same program as plain steps and actions (repeat loops and calls
    written out); None when it holds until loops or conditions."""
    out = []
    for node in nodes:
        if node[0] in ("step", "action"):
            out.append(node)
        elif node[0] == "repeat":
            body = unrolled(node[2], lines, seen)
            if body is None:
                return None
            out.extend(body * node[1])
        elif node[0] == "call":
            if node[1] in seen:
                return None
            body = unrolled(lines.get(node[1], []), lines, seen + (node[1],))
            if body is None:
                return None
            out.extend(body)
        else:
            return None
    return out


def drop_last_block(nodes):
    """The program without its last block: the last element of the line, or,
    when that is a loop or condition, the last block of its body (found the
    same way).  Returns a new list, or None when there is no block."""
    if not nodes:
        return None
    last = nodes[-1]
    if last[0] in ("repeat", "until", "if"):
        inner = drop_last_block(last[2])
        if inner is None:
            return None
        return nodes[:-1] + [(last[0], last[1], inner)]
    return nodes[:-1]


# ---------------------------------------------------------------- the board

def neighbour(index, direction, columns, count):
    if direction == "U":
        j = index - columns
    elif direction == "D":
        j = index + columns
    else:
        j = index - 1 if direction == "L" else index + 1
        if j // columns != index // columns:
            return None
    return j if 0 <= j < count else None


class Bot:
    def __init__(self, level):
        self.columns = level["columns"]
        self.board = [dict(f) for f in level["fields"]]
        starts = [i for i, f in enumerate(self.board) if f["type"] == "START"]
        self.index = starts[0] if starts else -1
        self.wrong = self.death = self.trap = self.win = False
        self.steps = 0

    def field(self):
        if 0 <= self.index < len(self.board):
            return self.board[self.index]
        return {"name": "", "type": ""}

    def move(self, direction):
        self.steps += 1
        target = neighbour(self.index, direction, self.columns,
                           len(self.board))
        if target is None or self.board[target]["name"] == "Wall":
            self.wrong = True
            return
        self.index = target
        f = self.board[self.index]
        if f["type"] == "MOVE":
            self.index = f["interactWith"]
            f = self.board[self.index]
        if f["type"] != "END":
            self.win = False
        else:
            self.win = not any(g["value"] == 0 for g in self.board)
        if f["type"] == "INVISIBLE":
            self.wrong = True
        self.death = f["type"] == "DEATH"
        if self.death:
            self.wrong = f["name"] == "Water"
            self.trap = f["name"] == "Trap"

    def action(self, kind, action_type):
        self.steps += 1
        f = self.field()
        self.wrong = True
        if action_type == "OVERCOME":
            if f.get("name") == "Bridge" and f.get("actionType") == "OVERCOME":
                self.wrong = False
                t = f["interactWith"]
                if self.board[t]["name"] == "Water":
                    self.board[t] = bridge_record(self.board[t]["interactWith"])
            elif f.get("name") in ("Destroy", "Destroyed"):
                self.wrong = False
                t = f["interactWith"]
                if self.board[t]["name"] == "Wall":
                    self.board[t] = broken_wall(self.board[t]["interactWith"])
        elif action_type == "COLLECT":
            if f.get("actionType") == "COLLECT" and f.get("name") == kind:
                self.wrong = False
                f.update(value=1, image="", type="EMPTY")
        elif action_type == "CHANGE":
            if f.get("actionType") == "CHANGE" and f.get("name") == kind:
                self.wrong = False
                f.update(value=1, image=f["extraImage"])


def bridge_record(link):
    return {"name": "Bridge", "type": "ACTION", "actionType": "OVERCOME",
            "value": 1, "interactWith": link}


def broken_wall(link):
    return {"name": "Destroyed", "type": "ACTION", "actionType": "OVERCOME",
            "value": 1, "interactWith": link}


def action_models(level):
    """actionsModel, breaksModel, conditionsModel: the names of the first
    qualifying record of each kind, in board order."""
    actions, breaks, conditions = [], [], []
    for f in level["fields"]:
        name, type_ = f["name"], f["type"]
        if type_ == "ACTION" and name not in actions:
            actions.append(name)
        if ((type_ == "ACTION" and name != "Destroy")
                or type_ in ("MOVE", "STOP", "END")) and name not in breaks:
            breaks.append(name)
        if ((type_ == "ACTION" and name != "Destroy")
                or type_ == "STOP") and name not in conditions:
            conditions.append(name)
    return actions, breaks, conditions


# ---------------------------------------------------------------- records

class Record:
    """A loop record: a kind, a queue of children and a program counter.
    Children are Records (blocks, loops, calls) or, in a block, a Task."""

    def __init__(self, kind, arg, queue, runner):
        self.kind, self.arg, self.queue, self.runner = kind, arg, queue, runner
        self.index = 0
        self.count = 0        # passes (repeat, condition)
        self.stop = False     # until
        self.limit = arg if kind == "repeat" else 1

    def flags(self):
        b = self.runner.bot
        return b.death or b.win or b.wrong

    def update(self):
        if self.kind == "until":
            if not self.stop:
                b = self.runner.bot
                name = b.field().get("name")
                self.stop = (name == self.arg
                             or (self.arg == "TeleportFrom"
                                 and name == "TeleportTo")
                             or b.death or b.win)
        else:
            self.count += 1

    def is_end(self):
        if not self.queue:
            return True
        if self.kind == "until":
            return self.stop
        if self.flags() or self.count >= self.limit:
            return True
        if self.kind == "if":
            return self.runner.bot.field().get("name") != self.arg
        return False

    def reset(self):
        self.index = 0
        self.count = 0
        self.stop = False

    def reset_body(self, seen):
        """Resets every record below this one (function roots included)."""
        for child in self.queue:
            if isinstance(child, Record) and child not in seen:
                seen.append(child)
                child.reset()
                child.reset_body(seen)

    def advance(self):
        if self.index + 1 >= len(self.queue):
            self.index = 0
            self.update()
        else:
            self.index += 1

    def run(self):
        if not self.queue:
            return True
        child = self.queue[self.index]
        if isinstance(child, Task):
            child.execute(self.runner)
            self.advance()
            return True
        return self.run_loop(child)

    def run_loop(self, child):
        r = self.runner
        if child in r.stack:
            # A function entered again inside one descent: the editor's
            # guard (or our stand-in for the other recursive cases).
            r.stack = []
            r.stuck = True
            return False
        r.stack.append(child)
        if not child.is_end():
            if not child.run():
                self.reset()
                return False
            return True
        child.reset()
        if child.kind == "if" and r.reset_cut_short:
            child.reset_body([child])
        self.advance()
        r.stack = []
        r.pending = True
        return True


class Task:
    def __init__(self, node, kinds):
        self.node = node
        self.kinds = kinds

    def execute(self, runner):
        kind, arg = self.node
        if kind == "step":
            runner.bot.move(arg)
        else:
            runner.bot.action(arg, self.kinds.get(arg, ""))
        runner.pending = True


class Runner:
    """Plays a program.  A condition left because a member took the bot off
    its field may leave that member counted as done; whether the editor
    resets the condition's body then is its own choice, so the model plays
    both ways: `reset_cut_short` False keeps the members as they are."""

    def __init__(self, level, lines, reset_cut_short=False):
        self.reset_cut_short = reset_cut_short
        self.bot = Bot(level)
        self.kinds = {f["name"]: f["actionType"] for f in level["fields"]}
        self.stack = []
        self.pending = False
        self.stuck = False
        self.roots = {name: Record("repeat", 1, [], self)
                      for name in ("main", "F2", "F3")}
        for name, nodes in lines.items():
            self.roots[name].queue = self.build(nodes)

    def build(self, nodes):
        out = []
        for node in nodes:
            if node[0] in ("step", "action"):
                out.append(Record("repeat", 1, [Task(node, self.kinds)], self))
            elif node[0] == "call":
                out.append(Record("repeat", 1, [self.roots[node[1]]], self))
            else:
                out.append(Record(node[0], node[1], self.build(node[2]), self))
        return out

    def play(self):
        root = self.roots["main"]
        for _ in range(MAX_CYCLES):
            if root.is_end():
                return self.result()
            self.pending = False
            self.stack = []
            root.run()
            if not self.pending:
                return STUCK
        return STUCK

    def result(self):
        b = self.bot
        if b.win:
            return WON
        if b.wrong:
            return WRONG
        if b.death and b.trap:
            return TRAP
        return INCOMPLETE


def load_level(n):
    with open(os.path.join(LEVELS, "%d.json" % n), encoding="ascii") as f:
        return json.load(f)


def play(level, lines, reset_cut_short=False):
    """Result of running the program lines ({"main": nodes, ...})."""
    return Runner(level, lines, reset_cut_short).play()


def play_both(level, lines):
    """The results with and without the reset of a condition cut short."""
    return {play(level, lines, False), play(level, lines, True)}


def main(argv):
    sols = read_solutions()
    wanted = [int(a) for a in argv[1:]] or sorted(sols)
    bad = 0
    for n in wanted:
        if n not in sols:
            print("%3d: no solution" % n)
            bad += 1
            continue
        lines = parse_entry(sols[n])
        res = "/".join(sorted(play_both(load_level(n), lines)))
        extra = " F2/F3 %d" % sum(cells(lines.get(k, [])) for k in ("F2", "F3")) \
            if "F2" in lines or "F3" in lines else ""
        print("%3d: %-10s main %d cells%s" % (n, res, cells(lines["main"]),
                                               extra))
        bad += res != WON
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

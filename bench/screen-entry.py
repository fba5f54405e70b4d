"""Screen-entry benchmark driver (see bench/screen-entry).

A first entry happens once in a process, so each run is a fresh start of the
pass binary, which prints one line per entry ("board first 31.20"); this
driver runs it again and again and prints the medians side by side."""
import os
import statistics
import subprocess
import sys
import tempfile


def one_pass(binary, env):
    out = subprocess.run([binary], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                         check=True, timeout=60).stdout.decode()
    times = {}
    for line in out.splitlines():
        screen, entry, ms = line.split()
        times[(screen, entry)] = float(ms)
    return times


def main():
    binary, runs = sys.argv[1], int(sys.argv[2])
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"),
                   XDG_CACHE_HOME=os.path.join(scratch, "cache"))
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        passes = [one_pass(binary, env) for _ in range(runs)]
    print("%d fresh starts; ms from the call to the frame that shows the screen, medians (min-max)" % runs)
    print("%-12s %18s %18s %14s" % ("", "first entry", "later entry", "first / later"))
    for screen in ("instruction", "board"):
        first = [p[(screen, "first")] for p in passes]
        later = [p[(screen, "later")] for p in passes]
        cell = lambda v: "%.1f (%.0f-%.0f)" % (statistics.median(v), min(v), max(v))
        print("%-12s %18s %18s %13.2fx" % (screen, cell(first), cell(later),
                                           statistics.median(first) / statistics.median(later)))


if __name__ == "__main__":
    main()

"""Start-up benchmark driver (see bench/startup).

Each run starts the program with the scene graph's frame log switched on and
takes the moment the first "Frame rendered" line arrives as its first frame."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def first_frame_ms(binary):
    env = dict(os.environ, QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true",
               XDG_RUNTIME_DIR=tempfile.mkdtemp())
    start = time.monotonic()
    process = subprocess.Popen([binary], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    try:
        for line in process.stderr:
            if b"Frame rendered" in line:
                return (time.monotonic() - start) * 1000
        raise RuntimeError("%s ended before its first frame" % binary)
    finally:
        process.kill()
        process.wait()


def main():
    build, runs = sys.argv[1], int(sys.argv[2])
    game, bare = os.path.join(build, "tralvenko"), os.path.join(build, "bench", "bench_bare_window")
    first_frame_ms(game)  # warm the file cache
    first_frame_ms(bare)
    games, bares = [], []
    for _ in range(runs):
        games.append(first_frame_ms(game))
        bares.append(first_frame_ms(bare))
    g, b = statistics.median(games), statistics.median(bares)
    print("runs:               %d each, alternating" % runs)
    print("game, first frame:  %.1f ms (median)" % g)
    print("bare window:        %.1f ms (median)" % b)
    print("ratio:              %.2f" % (g / b))


if __name__ == "__main__":
    main()

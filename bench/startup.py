"""Start-up benchmark driver (see bench/startup).

Each run starts the program with the scene graph's render-loop log switched on
and takes the moment of the first frame actually drawn as its first frame: the
render thread logs a "Frame rendered" line also for a frame it skips because
the window is not exposed yet, right after a "skipping render" line.

The programs keep their caches in a folder of this benchmark's own, so a game
of another checkout, which shares the game's name and so its QML disk cache,
does not empty it between runs. The figures come twice: with the QML disk
cache warm, as on every start but the first, and with it switched off, as on
the first start after an install or an update."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def first_frame_ms(binary, env):
    start = time.monotonic()
    process = subprocess.Popen([binary], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    try:
        skipped = False
        for line in process.stderr:
            if b"skipping render" in line:
                skipped = True
            elif b"Frame rendered" in line:
                if not skipped:
                    return (time.monotonic() - start) * 1000
                skipped = False
        raise RuntimeError("%s ended before its first frame" % binary)
    finally:
        process.kill()
        process.wait()


def measure(game, bare, env, runs):
    first_frame_ms(game, env)  # warm the file and disk caches
    first_frame_ms(bare, env)
    games, bares = [], []
    for _ in range(runs):
        games.append(first_frame_ms(game, env))
        bares.append(first_frame_ms(bare, env))
    return statistics.median(games), statistics.median(bares)


def main():
    build, runs = sys.argv[1], int(sys.argv[2])
    game, bare = os.path.join(build, "tralvenko"), os.path.join(build, "bench", "bench_bare_window")
    scratch = tempfile.mkdtemp()
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"),
                   XDG_CACHE_HOME=os.path.join(scratch, "cache"),
                   QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true;qt.scenegraph.renderloop.debug=true")
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        print("runs:               %d each, alternating" % runs)
        for title, extra in (("QML disk cache warm", {}), ("QML disk cache off", {"QML_DISABLE_DISK_CACHE": "1"})):
            g, b = measure(game, bare, dict(env, **extra), runs)
            print(title + ":")
            print("  game, first frame:  %.1f ms (median)" % g)
            print("  bare window:        %.1f ms (median)" % b)
            print("  ratio:              %.2f" % (g / b))
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()

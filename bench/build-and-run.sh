#!/usr/bin/env bash
# Shared by the benchmark commands: builds TARGET and runs build/bench/TARGET
# with ARGS, in an X server of its own when there is no display.
#   bench/build-and-run.sh TARGET [ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$top/build}
target=$1
shift
cmake --build "$build" --target "$target" -j "$(nproc)" >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/$target" "$@"
fi
exec "$build/bench/$target" "$@"

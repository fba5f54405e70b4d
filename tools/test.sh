#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; those that open windows
# start virtual X servers of their own (they need a display, not a sound card).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 0700 "$XDG_RUNTIME_DIR"
cd "$top"
ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"

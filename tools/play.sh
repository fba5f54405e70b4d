#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh"
"$top/tools/build.sh"
exec "$top/build/tralvenko" "$@"

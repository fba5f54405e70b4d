#!/usr/bin/env bash
# Builds svg2png next to this script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
g++ -std=c++17 -O1 -fPIC "$here/svg2png.cpp" -o "$here/svg2png" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)

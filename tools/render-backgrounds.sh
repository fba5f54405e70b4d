#!/usr/bin/env bash
# Renders the screen backgrounds from their SVG sources in tools/art/ to the
# 1024 x 768 PNGs the screens show, with Qt's own SVG renderer; they cover the
# whole screen, so they are written opaque, without an alpha channel.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
svg2png="$top/tools/svg2png/svg2png"
if [ ! -x "$svg2png" ]; then
  "$top/tools/svg2png/build.sh"
fi
for name in background-menu-boards background-intro; do
  "$svg2png" --size 1024x768 --opaque "$top/tools/art/$name.svg" "$top/qml/images/$name.png"
  echo "render-backgrounds: qml/images/$name.png"
done

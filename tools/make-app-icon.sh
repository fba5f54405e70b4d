#!/usr/bin/env bash
# Renders the application icon from tools/art/app-icon.svg with Qt's SVG
# renderer into the hicolor theme sizes (32-bit RGBA PNG) and packs the same
# six pictures into icons/tralvenko.ico for the Windows resource.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
svg2png="$top/tools/svg2png/svg2png"
[ -x "$svg2png" ] || "$top/tools/svg2png/build.sh"
command -v convert >/dev/null || { echo "make-app-icon: ImageMagick 'convert' is missing" >&2; exit 1; }

source="$top/tools/art/app-icon.svg"
pngs=()
for n in 256 128 64 48 32 16; do
  dir="$top/icons/hicolor/${n}x${n}/apps"
  mkdir -p "$dir"
  "$svg2png" --size "${n}x${n}" "$source" "$dir/tralvenko.tmp.png" 2>/dev/null
  # Force 8-bit RGBA and drop timestamps so a rerun writes the same bytes.
  convert "$dir/tralvenko.tmp.png" -strip -define png:exclude-chunks=date,time \
    PNG32:"$dir/tralvenko.png"
  rm -f "$dir/tralvenko.tmp.png"
  pngs+=("$dir/tralvenko.png")
done
convert "${pngs[@]}" -strip "$top/icons/tralvenko.ico"
echo "make-app-icon: wrote icons/hicolor/*/apps/tralvenko.png and icons/tralvenko.ico"

#!/usr/bin/env bash
# Fetches the display font (Apache 2.0) from the npm registry, checks it and
# puts it with its licence where the resource bundle expects it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dest="$top/qml/fonts/Luckiest_Guy"
font="$dest/LuckiestGuy-Regular.ttf"
licence="$dest/LICENSE.txt"
want=fbe683091b0db0faa8f38e5227ad3bc17dc67f119f27ff10a63d72f5f9bb9da3
url=https://registry.npmjs.org/@expo-google-fonts/luckiest-guy/-/luckiest-guy-0.4.1.tgz

if [ -f "$font" ] && [ -f "$licence" ] && echo "$want  $font" | sha256sum -c --status; then
  exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "fetch-font: downloading @expo-google-fonts/luckiest-guy@0.4.1"
curl -fsSL --retry 3 -o "$tmp/font.tgz" "$url"
tar -xzf "$tmp/font.tgz" -C "$tmp"
got=$(sha256sum "$tmp/package/400Regular/LuckiestGuy_400Regular.ttf" | cut -d' ' -f1)
if [ "$got" != "$want" ]; then
  echo "fetch-font: checksum mismatch for LuckiestGuy_400Regular.ttf" >&2
  echo "fetch-font:   expected $want" >&2
  echo "fetch-font:   got      $got" >&2
  echo "fetch-font: refusing to use it; set-up stopped." >&2
  exit 1
fi
mkdir -p "$dest"
cp "$tmp/package/400Regular/LuckiestGuy_400Regular.ttf" "$font"
if [ -f "$tmp/package/LICENSE_FONT" ]; then
  cp "$tmp/package/LICENSE_FONT" "$licence"
else
  echo "fetch-font: the package has no LICENSE_FONT" >&2
  exit 1
fi
echo "fetch-font: $font"

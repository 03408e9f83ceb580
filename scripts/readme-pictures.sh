#!/usr/bin/env bash
# The README's pictures: the main window after a lookup and after a chain
# game, and the about window, copied from build/screenshots into docs/ as
# small PNG files (stripped of metadata, at most 256 colours: window art and
# anti-aliased text on a few flat colours lose nothing visible).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ImageMagick's own convert, beside its identify (another `convert` may come first).
convert=$(dirname "$(command -v identify)")/convert
mkdir -p "$root/docs"
for shot in main-lookup main-chain about; do
  "$convert" "$root/build/screenshots/$shot.png" -strip -colors 256 -define png:compression-level=9 \
    "PNG8:$root/docs/$shot.png"
  echo "readme-pictures: docs/$shot.png ($(stat -c %s "$root/docs/$shot.png") bytes)"
done

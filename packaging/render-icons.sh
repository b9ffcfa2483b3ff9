#!/usr/bin/env bash
# Renders the PNG sizes of the icon from packaging/icons/qzview.svg with
# rsvg-convert (Debian's librsvg2-bin). The PNGs are kept in the tree, so a
# build needs no SVG renderer; run this after changing the drawing.
set -euo pipefail
icons=$(cd "$(dirname "$0")" && pwd)/icons
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/qzview.svg" --output "$icons/qzview-$size.png"
done

#!/usr/bin/env bash
# Renders the PNG sizes of the icon from varelo.svg; run after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  convert -background none -density 300 varelo.svg -resize "${size}x${size}" "varelo-$size.png"
done

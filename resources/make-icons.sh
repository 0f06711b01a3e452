#!/bin/sh
# Regenerates the application icon at every size the program, the desktop menu and the
# Windows build need, from icons/saddleplot.svg. Needs ImageMagick (convert); uses
# rsvg-convert for the 256-pixel master when it is installed, as it draws SVG more faithfully.
set -eu
cd "$(dirname "$0")/icons"

if command -v rsvg-convert >/dev/null 2>&1; then
    rsvg-convert -w 256 -h 256 -o master.png saddleplot.svg
else
    convert -background none saddleplot.svg master.png
fi

for size in 256 128 64 48 32 16; do
    # PNG32: 8-bit RGBA, whatever the master's depth, so every size is 32-bit colour.
    convert master.png -filter Lanczos -resize "${size}x${size}" -strip "PNG32:saddleplot-$size.png"
done
rm master.png

# Windows stores the 256-pixel image inside the .ico as PNG, the smaller ones as bitmaps.
convert saddleplot-256.png saddleplot-128.png saddleplot-64.png saddleplot-48.png \
    saddleplot-32.png saddleplot-16.png saddleplot.ico

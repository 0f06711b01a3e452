#!/bin/sh
# Regenerates the application icon at every size the program, the desktop menu, the Windows
# build and the browser edition need, from icons/saddleplot.svg. Needs ImageMagick (convert);
# uses rsvg-convert for the masters when it is installed, as it draws SVG more faithfully.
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

# The browser edition's icons for an installed web app, larger than the master: drawn
# straight from the SVG at their size.
for size in 192 512; do
    if command -v rsvg-convert >/dev/null 2>&1; then
        rsvg-convert -w "$size" -h "$size" -o "web-$size.png" saddleplot.svg
    else
        convert -background none -density "$((size * 72 / 256))" saddleplot.svg "web-$size.png"
    fi
    convert "web-$size.png" -resize "${size}x${size}" -strip "PNG32:saddleplot-$size.png"
    rm "web-$size.png"
done

# Windows stores the 256-pixel image inside the .ico as PNG, the smaller ones as bitmaps.
convert saddleplot-256.png saddleplot-128.png saddleplot-64.png saddleplot-48.png \
    saddleplot-32.png saddleplot-16.png saddleplot.ico

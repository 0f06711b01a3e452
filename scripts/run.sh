#!/usr/bin/env bash
# Builds saddleplot and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSADDLEPLOT_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target saddleplot saddleplot-render saddleplot_help man_pages

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
No display here: saddleplot is a desktop program and needs one.
Without a screen, draw the same pictures with the command-line renderer, e.g.
  build/render/saddleplot-render --axes -o saddle.png
  build/render/saddleplot-render --help
MSG
    exit 1
fi
# The help button looks for help/help.htm beside the working folder first.
cd build/window
exec ./saddleplot

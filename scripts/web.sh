#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ and serves it at http://127.0.0.1:8000/.
#
#   scripts/web.sh               # build, then serve until Ctrl+C
#   scripts/web.sh --build-only  # only build
#
# The folder build-web/site/ is the whole program: copy it to any web server.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
case ${1:-} in
--build-only) build_only=true ;;
"") ;;
*)
    echo "usage: scripts/web.sh [--build-only]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh --web
# Emscripten's optimizer needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
    -DSADDLEPLOT_WERROR="${SADDLEPLOT_WERROR:-OFF}" >/dev/null
cmake --build build-web -j"$(nproc)"

$build_only && exit 0
echo "saddleplot in the browser: http://127.0.0.1:8000/  (Ctrl+C stops the server)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site

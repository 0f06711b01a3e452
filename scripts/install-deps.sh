#!/usr/bin/env bash
# Installs the Debian packages saddleplot needs to build, run and test, skipping those that
# are there already. Root or sudo is needed only when something is missing.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev fonts-liberation poppler-utils
    libgtest-dev libbenchmark-dev libmpfr-dev libgif-dev
    g++-aarch64-linux-gnu qemu-user
    clang libclang-rt-14-dev
    xvfb xauth xdotool imagemagick
    help2man dpkg-dev file desktop-file-utils man-db lintian appstream
    # the browser edition, and its tests in a headless browser
    emscripten chromium chromium-driver python3-selenium
)
# scripts/web.sh needs only what builds and serves the browser edition.
if [ "${1:-}" = --web ]; then
    packages=(emscripten cmake make python3)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# The same pictures on another architecture: draws a set of inputs with the core built for
# this machine and again built for 64-bit ARM, run under qemu-user, and fails unless both
# print the same digests.
#
#   tests/cross/run-cross-check.sh [BUILD_FOLDER]    # default build-cross
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(cd "$here/../.." && pwd)/build-cross}
cross_root=/usr/aarch64-linux-gnu

configure_and_build() { # folder, C++ compiler
    cmake -S "$here" -B "$1" -DCMAKE_CXX_COMPILER="$2" >"$1.log" 2>&1 &&
        cmake --build "$1" -j "$(nproc)" >>"$1.log" 2>&1 || { tail -n 30 "$1.log"; exit 1; }
}

mkdir -p "$build"
configure_and_build "$build/native" g++
configure_and_build "$build/aarch64" aarch64-linux-gnu-g++

"$build/native/raster_digests" >"$build/native.txt"
qemu-aarch64 -L "$cross_root" "$build/aarch64/raster_digests" >"$build/aarch64.txt"

if diff -u "$build/native.txt" "$build/aarch64.txt"; then
    echo "cross check: $(wc -l <"$build/native.txt") pictures the same on $(uname -m) and aarch64"
else
    echo "cross check: FAILED, the pictures differ between $(uname -m) and aarch64"
    exit 1
fi

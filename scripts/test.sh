#!/usr/bin/env bash
# Builds saddleplot and runs every test: the core, window and renderer tests under CTest,
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the pictures of
# the core cross-built for 64-bit ARM against this machine's, and a short bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

echo "== build the browser edition, whose page the tests below drive in a headless browser"
scripts/web.sh --build-only

echo "== build and run all tests"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSADDLEPLOT_CORE_ONLY=ON \
    -DSADDLEPLOT_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== the same pictures on 64-bit ARM (cross-built, run under qemu)"
tests/cross/run-cross-check.sh

if [ -x fuzz/run-fuzzers.sh ]; then
    echo "== fuzzing the drawing command (bounded)"
    fuzz/run-fuzzers.sh "${FUZZ_SECONDS:-60}"
fi

#!/usr/bin/env bash
# Builds saddleplot and runs every test: the core, window, renderer and browser-page tests under
# CTest in a g++ Release build, the Debian package installed and removed again, a g++ Debug
# build of the programs, a clang++ build with the tests again, the core tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the core cross-built for 64-bit ARM drawing
# the same pictures as this machine's, and a short bounded fuzzing run. Every build treats
# warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh

# stage TITLE: says what comes next and how long the run has taken so far, so that a slow
# step shows in the log.
stage() {
    echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"
}

# build FOLDER [CMAKE OPTIONS…]: configures and builds the whole tree, warnings as errors.
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -DSADDLEPLOT_WERROR=ON "$@" >/dev/null
    cmake --build "$folder" -j"$jobs"
}

stage "the browser edition, whose page the tests below drive in a headless browser"
SADDLEPLOT_WERROR=ON scripts/web.sh --build-only

stage "g++, Release: build and run all tests"
# No install prefix given, as most people and packaging scripts configure: the package below
# must come out under /usr all the same.
build build-test -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build-test --output-on-failure -j"$jobs"

stage "the Debian package: build, lintian, software-centre entry, install, check, remove"
tests/package/package_test.sh build-test

# The programs as a developer builds them; their tests run in the other builds.
stage "g++, Debug: build the programs"
build build-debug -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF -DSADDLEPLOT_BENCHMARKS=OFF

stage "clang++, RelWithDebInfo: build and run all tests"
build build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
ctest --test-dir build-clang --output-on-failure -j"$jobs"

stage "core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan -DCMAKE_BUILD_TYPE=Debug -DSADDLEPLOT_CORE_ONLY=ON -DSADDLEPLOT_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

stage "the same pictures on 64-bit ARM (cross-built, run under qemu)"
tests/cross/run-cross-check.sh

if [ -x fuzz/run-fuzzers.sh ]; then
    # Each target's corpus replayed and explored briefly: a smoke test, the campaigns of
    # minutes per target are run by hand after a change to the geometry.
    stage "fuzzing every target briefly"
    fuzz/run-fuzzers.sh "${FUZZ_SECONDS:-30}"
fi
stage "done"

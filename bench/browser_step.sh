#!/usr/bin/env bash
# The explorer's slider step, and a drag's step that turns the picture, in the browser's
# WebAssembly against the native steps, in one run:
# builds bench/browser/ with Emscripten as the page is built, times it under node (the V8
# engine of Chromium), times plot_bench's same cases natively, and prints a Markdown table of
# the medians, in microseconds, with their ratio.
#
#   bench/browser_step.sh [PLOT_BENCH]   # default build/bench/plot_bench
#
# Not part of the tests: the figures depend on the machine and on how busy it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native=${1:-$here/../build/bench/plot_bench}
build=$here/../build-browser-step
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Emscripten's optimizer needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! { emcmake cmake -S "$here/browser" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$build" -j2 --target step_timing; } >"$out/build.log" 2>&1; then
    tail -n 30 "$out/build.log"
    exit 1
fi

node "$build/step_timing.js" >"$out/wasm.txt"
"$native" --benchmark_filter='SliderStep|PlaneHighlight|Redraw' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/native.json" 2>/dev/null

/usr/bin/python3 - "$out/wasm.txt" "$out/native.json" <<'PY'
import json, sys
wasm = {}
for line in open(sys.argv[1]):
    name, median, mean = line.split()
    wasm[name] = float(median)
native = {}
for run in json.load(open(sys.argv[2]))["benchmarks"]:
    if run.get("aggregate_name") == "median":
        scale = {"ns": 1e-3, "us": 1, "ms": 1e3}[run["time_unit"]]
        native[run["run_name"]] = run["real_time"] * scale
print("| case | native | WebAssembly | ratio |")
print("|---|---|---|---|")
for name, ours in native.items():
    if name in wasm:
        print(f"| {name} | {ours:.0f} µs | {wasm[name]:.0f} µs | {wasm[name] / ours:.1f} |")
PY

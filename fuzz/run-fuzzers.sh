#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a copy of the
# committed seed corpus (which holds every earlier finding). Fails on any finding.
#
#   fuzz/run-fuzzers.sh [SECONDS]                 # seconds per target, default 60
#   fuzz/run-fuzzers.sh --minutes 15 --workers 2  # a campaign, after a change to the geometry
#   fuzz/run-fuzzers.sh 120 --only render_command # one target (repeat --only for more)
#
# With --workers N each target runs in N processes at once (libFuzzer's fork mode), which share
# what they find. libFuzzer's logs, the grown corpus and any crashing input stay under
# $FUZZ_BUILD_DIR/runs (default build-fuzz/runs); only a summary and the report of a finding
# are printed.
set -euo pipefail

usage() {
    echo "usage: fuzz/run-fuzzers.sh [SECONDS | --minutes M] [--workers N] [--only TARGET]..." >&2
    exit 2
}
seconds=60
workers=1
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --minutes) [ $# -ge 2 ] || usage; seconds=$(($2 * 60)); shift 2 ;;
    --workers) [ $# -ge 2 ] || usage; workers=$2; shift 2 ;;
    --only) [ $# -ge 2 ] || usage; targets+=("$2"); shift 2 ;;
    [0-9]*) seconds=$1; shift ;;
    *) usage ;;
    esac
done
[ ${#targets[@]} -gt 0 ] ||
    targets=(real_field count_field wide_double grafic decimal_conversion section_explorer
        cutting_plane render_command)
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD_DIR:-$(cd "$here/.." && pwd)/build-fuzz}
# The largest counts draw in about 1.5 s here under the sanitizers, on a loaded machine; a
# run several times longer is a hang, whatever the input.
timeout_seconds=10

mkdir -p "$build"
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log"; exit 1; }

runs="$build/runs"
rm -rf "$runs"
failed=0
fork=()
[ "$workers" -gt 1 ] && fork=(-fork="$workers")
for target in "${targets[@]}"; do
    case $target in
    grafic | section_explorer | render_command) max_len=4096 ;; # nine fields of 256 characters and more
    wide_double) max_len=21 ;;
    cutting_plane) max_len=73 ;; # nine doubles and the tangent's byte
    *) max_len=1024 ;;
    esac
    mkdir -p "$runs/$target/corpus" "$runs/$target/artifacts"
    cp "$here/corpus/$target/"* "$runs/$target/corpus/"
    log="$runs/$target/fuzz.log"
    status=0
    "$build/${target}_fuzzer" "${fork[@]}" -max_total_time="$seconds" -timeout="$timeout_seconds" \
        -max_len="$max_len" -entropic_scale_per_exec_time=1 -print_final_stats=1 \
        -artifact_prefix="$runs/$target/artifacts/" "$runs/$target/corpus" >"$log" 2>&1 ||
        status=$?
    # the final statistics of one process, or the last progress line of several
    executions=$(sed -n -e 's/^stat::number_of_executed_units: *//p' -e 's/^#\([0-9]*\): cov:.*/\1/p' \
        "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "fuzz $target: ok, ${executions:-?} inputs in ${seconds} s"
    else
        failed=1
        echo "fuzz $target: FAILED (exit $status) after ${executions:-?} inputs; log: $log"
        # what went wrong and where, without libFuzzer's progress lines and byte dumps
        grep -E 'property failed|runtime error|ERROR: |ALARM|SUMMARY|^ +#[0-9]+ .*\.(cpp|h):' "$log" |
            head -n 30
        for artifact in "$runs/$target/artifacts/"*; do
            [ -e "$artifact" ] && echo "input: $artifact ($(base64 -w0 <"$artifact" | head -c 300))"
        done
    fi
done
exit "$failed"

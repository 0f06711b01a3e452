#!/usr/bin/env bash
# The vector pictures against their goals, in one run: saddleplot-render's SVG and PDF against
# matplotlib drawing the same curves (bench/matplotlib_saddle.py), as whole processes.
#
#   bench/vector_goals.sh [RENDER]   # RENDER: the saddleplot-render to measure
#
# Prints a Markdown table: size and median time of each file, and the renderer's time as a
# share of matplotlib's. Needs hyperfine and python3-matplotlib.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
render=${1:-$here/../build/render/saddleplot-render}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The median of a hyperfine run, in seconds.
median() {
    hyperfine -N -w "$1" -r "$2" --export-json "$out/run.json" "$3" >/dev/null 2>&1
    /usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["results"][0]["median"])' \
        "$out/run.json"
}

echo "| picture | renderer | matplotlib | renderer's time / matplotlib's |"
echo "|---|---|---|---|"
for type in svg pdf; do
    ours=$(median 3 20 "$render -o $out/ours.$type")
    theirs=$(median 1 5 "/usr/bin/python3 $here/matplotlib_saddle.py $out/theirs.$type")
    printf '| default %s | %s bytes, %.0f ms | %s bytes, %.0f ms | %.3f |\n' "${type^^}" \
        "$(stat -c %s "$out/ours.$type")" "$(echo "$ours * 1000" | bc -l)" \
        "$(stat -c %s "$out/theirs.$type")" "$(echo "$theirs * 1000" | bc -l)" \
        "$(echo "$ours / $theirs" | bc -l)"
done
for type in svg pdf; do
    ours=$(median 2 10 "$render --ox 1001 --oz 1000 -o $out/ours.$type")
    printf '| 1001 and 1000 planes, %s | %s bytes, %.0f ms | | |\n' "${type^^}" \
        "$(stat -c %s "$out/ours.$type")" "$(echo "$ours * 1000" | bc -l)"
done

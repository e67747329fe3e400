#!/usr/bin/env bash
# Runs of the benchmarks at once, as two people on one machine make them, each keep to files of their own: the save's
# benchmarks write and remove a folder, three copies of them at once.
set -euo pipefail
benchmarks=$1/benchmarks
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for copy in 1 2 3; do
  "$benchmarks" --benchmark_filter='SaveOf3000KeysOverBareWrite|FrameOfAHundredSavesAgainstOne' >"$work/$copy" 2>&1 &
done
status=0
for copy in 1 2 3; do wait -n || status=1; done
if ((status)) || grep -E 'ERROR|Sanitizer|runtime error' "$work"/[123]; then
  cat "$work"/[123] >&2
  exit 1
fi
# Each copy reported both figures.
(($(cat "$work"/[123] | grep -c 'ratio=') == 6))

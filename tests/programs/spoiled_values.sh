#!/usr/bin/env bash
# A share of what tools/spoilsweep sweeps whole: one stored value of a test save spoiled a run, and the game must come
# home twice, look at every page that shows a record without an error, with the holdings sound and nothing lost
# outside that value's record. The logs stay only when it fails.
#
# The optimised build runs a fixed twentieth of each kind, spread over the three saves. Under the sanitizers, where a
# run takes six or seven times as long, it runs the first value of each kind and bad value in the late save: what they are
# there for is what a spoiled value does to memory, and every kind of bad value reaches the reader and the pages.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/lanternfall-spoiled-values-XXXXXX")
share=(--share few)
if grep -q '^LANTERNFALL_SANITIZE:BOOL=ON' "$1/CMakeCache.txt" 2>/dev/null; then
  share=(--share one late)
fi
tools/spoilsweep --build "$1" --jobs 2 --out "$work" "${share[@]}"
rm -rf "$work"

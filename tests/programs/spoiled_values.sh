#!/usr/bin/env bash
# A fixed twentieth of each kind of what tools/spoilsweep sweeps whole: one stored value of a test save spoiled a run,
# and the game must come home twice, look at every page that shows a record without an error, with the holdings sound
# and nothing lost outside that value's record. The logs stay only when it fails.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/lanternfall-spoiled-values-XXXXXX")
tools/spoilsweep --build "$1" --share few --jobs 2 --out "$work"
rm -rf "$work"

#!/usr/bin/env bash
# A few kill points of each flow that tools/killsweep sweeps whole: the game is killed before a write of the save, started
# again, and must end as if the flow had not begun or had finished. The logs stay only when it fails.
#
# The optimised build runs every flow. Under the sanitizers, where a flow takes four times as long, it runs the first
# six and two ends of an event: one with the chest opened at its goal, one with the chest brought home.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/lanternfall-kill-points-XXXXXX")
flows=()
if grep -q '^LANTERNFALL_SANITIZE:BOOL=ON' "$1/CMakeCache.txt" 2>/dev/null; then
  flows=(pack coupon mail seven_day chest chapter carnival endless_tower)
fi
tools/killsweep --build "$1" --points few --jobs 3 --out "$work" "${flows[@]}"
rm -rf "$work"

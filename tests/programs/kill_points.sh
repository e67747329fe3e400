#!/usr/bin/env bash
# A few kill points of each flow that tools/killsweep sweeps whole: the game is killed before a write of the save, started
# again, and must end as if the flow had not begun or had finished. The logs stay only when it fails.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/lanternfall-kill-points-XXXXXX")
tools/killsweep --build "$1" --points few --jobs 3 --out "$work"
rm -rf "$work"

#!/usr/bin/env bash
# A share of tools/clocksweep: the late save, with the clock three years ahead and then back on the next days, a few
# days ahead and back, and years and then fifteen days ahead and back with the passes bought. The logs stay only when
# it fails.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/lanternfall-clock-sweep-XXXXXX")
tools/clocksweep --build "$1" --share --out "$work"
rm -rf "$work"

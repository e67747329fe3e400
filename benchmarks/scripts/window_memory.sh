#!/usr/bin/env bash
# The game's peak resident size in a window of 547 x 972 (a virtual screen of 1920 x 1080): started from the late save,
# home up, a promotion that this date brings in over it closed, and the store opened. Run from the checkout's root
# after `build release`:   benchmarks/scripts/window_memory.sh [CORES]
set -euo pipefail
cores=${1:-13,14}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
cp -r tests/saves/late/. "$work/data"
Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$work/display") SDL_AUDIODRIVER=dummy
taskset -c "$cores" build/release/lanternfall --data-dir "$work/data" --verbose >"$work/log" 2>&1 &
game=$!
# Waits up to 20 s for a page.
up() { for _ in $(seq 100); do grep -q "$1 is up" "$work/log" && return; sleep 0.2; done; echo "$1 never came up" >&2; exit 1; }
up Welcome
sleep 2
eval "$(xdotool search --onlyvisible --name Lanternfall getwindowgeometry --shell | head -5)"
# The promotion's close button, where it shows; a tap there does nothing when none does.
xdotool mousemove $((X + WIDTH * 887 / 1000)) $((Y + HEIGHT * 262 / 1000)) click 1
sleep 2
xdotool mousemove $((X + WIDTH / 10)) $((Y + HEIGHT * 95 / 100)) click 1
up Store
sleep 3
echo "window ${WIDTH} x ${HEIGHT}, $(grep VmHWM "/proc/$game/status" | tr -s ' \t' ' ')"

#!/usr/bin/env bash
# A second copy of the game on a folder in use says so in a box too, as a player who started it from a desktop sees no
# terminal, and quits once the box is closed.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"

start_xvfb
mkdir -p "$work/data"
# The shell holds the folder as a first copy would.
exec 9>"$work/data/running.lock"
flock -n 9

"$game" --data-dir "$work/data" 2>"$work/stderr" &
game_pid=$!
has_quit() { ! kill -0 $game_pid 2>/dev/null; }
# xdotool cannot read the title that SDL gives a message box, and xwininfo can.
box() { xwininfo -name Lanternfall 2>/dev/null | awk '/Window id:/ {print $4}'; }
box_or_quit() { has_quit || [[ -n $(box) ]]; }
eventually box_or_quit
[[ -n $(box) ]]
xdotool key --window "$(box)" Return 2>/dev/null
eventually has_quit
if wait $game_pid; then
  echo "The second copy did not fail" >&2
  exit 1
fi
grep -q "is already running on $work/data" "$work/stderr"

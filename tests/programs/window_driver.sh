#!/usr/bin/env bash
# The test driver with --window shows the game's frames in a real window as the game does, and measures them there.
set -euo pipefail
playtest=$1/playtest
source "$(dirname "$0")/lib/xvfb.bash"

is_lit() { [[ $(pixel_at "$@") != *000000 ]]; }

start_xvfb -fbdir "$work"

# Long enough in the game's time for the test to look at the window while home is on it.
printf '%s\n' 'given chapters 2' 'until Welcome' 'wait 40' 'frames 1' > "$work/script.txt"
"$playtest" --window "$work/script.txt" > "$work/out.txt" &
driver=$!
eval "$(visible_window Lanternfall getwindowgeometry --shell)"
((WIDTH < HEIGHT))
eventually is_lit $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
wait $driver
grep -q 'frames: median' "$work/out.txt"

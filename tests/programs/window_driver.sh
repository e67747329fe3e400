#!/usr/bin/env bash
# The test driver with --window shows the game's frames in a real window as the game does, and measures them there.
set -euo pipefail
playtest=$1/playtest
source "$(dirname "$0")/lib/xvfb.bash"

# Xvfb keeps its screen in a file: a header of a stated size, a colour table, then four bytes a pixel, blue first.
pixel_at() {
  local header colours
  header=$(od -An -tu4 --endian=big -N4 "$work/Xvfb_screen0")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/Xvfb_screen0")
  od -An -tx4 -N4 -j$((header + colours * 12 + ($2 * screen_width + $1) * 4)) "$work/Xvfb_screen0" | tr -d ' '
}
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

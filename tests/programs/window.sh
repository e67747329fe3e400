#!/usr/bin/env bash
# The game in a real window takes a real mouse click: the showcase's button lights a gold strip. Under the software
# driver, whose drawing threads the game names in its log, the frames that show it are swapped from a second context.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"

is_colour() { [[ $(pixel_at "$1" "$2") == *$3 ]]; }

start_xvfb -fbdir "$work"

"$game" --data-dir "$work/data" --content "$(dirname "$0")/../content" --scene Showcase --verbose >"$work/log" 2>&1 &
eval "$(visible_window Lanternfall getwindowgeometry --shell)"
((WIDTH < HEIGHT && HEIGHT <= 900))

strip="$((X + WIDTH / 2)) $((Y + HEIGHT - 4))"
eventually is_colour $strip 241b5c
click_until_lit() {
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 88 / 100)) click 1
  is_colour $strip ffd166
}
eventually click_until_lit
if grep -q "draws on .* threads" "$work/log" && ! grep -q "swaps its frames from a second context" "$work/log"; then
  echo "Under the software driver the window does not swap from a second context:"
  cat "$work/log"
  exit 1
fi

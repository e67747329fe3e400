#!/usr/bin/env bash
# The game in a real window takes a real mouse click: the showcase's button lights a gold strip.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"

is_colour() { [[ $(pixel_at "$1" "$2") == *$3 ]]; }

start_xvfb -fbdir "$work"

"$game" --data-dir "$work/data" --content "$(dirname "$0")/../content" --scene Showcase &
eval "$(visible_window Lanternfall getwindowgeometry --shell)"
((WIDTH < HEIGHT && HEIGHT <= 900))

strip="$((X + WIDTH / 2)) $((Y + HEIGHT - 4))"
eventually is_colour $strip 241b5c
click_until_lit() {
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 88 / 100)) click 1
  is_colour $strip ffd166
}
eventually click_until_lit

#!/usr/bin/env bash
# The game in a real window takes a real mouse click: the showcase's button lights a gold strip.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"

# Xvfb keeps its screen in a file: a header of a stated size, a colour table, then four bytes a pixel, blue first.
is_colour() {
  local header colours
  header=$(od -An -tu4 --endian=big -N4 "$work/Xvfb_screen0")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/Xvfb_screen0")
  [[ $(od -An -tx4 -N4 -j$((header + colours * 12 + ($2 * screen_width + $1) * 4)) "$work/Xvfb_screen0") == *$3 ]]
}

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

#!/usr/bin/env bash
# The game in a real window takes a real mouse click: the showcase's button lights a gold strip.
set -euo pipefail
game=$1/lanternfall
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

eventually() {
  for _ in {1..300}; do
    "$@" && return
    sleep 0.2
  done
  echo "Never held: $*" >&2
  return 1
}

# Xvfb keeps its screen in a file: a header of a stated size, a colour table, then four bytes a pixel, blue first.
screen_width=1280
is_colour() {
  local header colours
  header=$(od -An -tu4 --endian=big -N4 "$work/Xvfb_screen0")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/Xvfb_screen0")
  [[ $(od -An -tx4 -N4 -j$((header + colours * 12 + ($2 * screen_width + $1) * 4)) "$work/Xvfb_screen0") == *$3 ]]
}

Xvfb -displayfd 3 -screen 0 ${screen_width}x900x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
eventually test -s "$work/display"
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$game" --data-dir "$work/data" --content "$(dirname "$0")/../content" --scene Showcase &
eval "$(timeout 60 xdotool search --sync --onlyvisible --name Lanternfall getwindowgeometry --shell)"
((WIDTH < HEIGHT && HEIGHT <= 900))

strip="$((X + WIDTH / 2)) $((Y + HEIGHT - 4))"
eventually is_colour $strip 241b5c
click_until_lit() {
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 88 / 100)) click 1
  is_colour $strip ffd166
}
eventually click_until_lit

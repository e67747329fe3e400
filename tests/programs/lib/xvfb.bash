# Shared by the tests that start the game in a real window: a scratch folder that goes with the test, a wait for a
# condition, and a virtual screen of 1280 x 900 that becomes the display. Source it after `set -euo pipefail`.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
screen_width=1280

# Long enough that only a game that hangs runs out of it, even on a machine busy with other work.
patience_seconds=600

eventually() {
  local tries=$((patience_seconds * 5))
  for ((try = 0; try < tries; try++)); do
    "$@" && return
    sleep 0.2
  done
  echo "Never held: $*" >&2
  return 1
}

# start_xvfb [XVFB_OPTION...]
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 ${screen_width}x900x24 "$@" 3>"$work/display" 2>/dev/null &
  eventually test -s "$work/display"
  export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}

# pixel_at X Y: a pixel of the screen, as eight hex digits, after `start_xvfb -fbdir "$work"`. Xvfb keeps its screen
# in a file: a header of a stated size, a colour table, then four bytes a pixel, blue first.
pixel_at() {
  local header colours
  header=$(od -An -tu4 --endian=big -N4 "$work/Xvfb_screen0")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$work/Xvfb_screen0")
  od -An -tx4 -N4 -j$((header + colours * 12 + ($2 * screen_width + $1) * 4)) "$work/Xvfb_screen0" | tr -d ' '
}

# visible_window NAME [XDOTOOL_COMMAND...]: waits for a visible window of that name and prints what xdotool says of it.
# A search fails with an X error when another window goes away while it looks, which says nothing of the game: look again.
visible_window() {
  local name=$1 found try
  shift
  for ((try = 0; try < patience_seconds * 5; try++)); do
    if found=$(xdotool search --onlyvisible --name "$name" "$@" 2>/dev/null) && [[ -n $found ]]; then
      printf '%s\n' "$found"
      return
    fi
    sleep 0.2
  done
  echo "No visible window named $name" >&2
  return 1
}

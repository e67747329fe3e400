#!/usr/bin/env bash
# A player who closes the window as by its title bar's button, through a window manager, quits the game, and the save
# is written on the way out: a new start then reads it without complaint.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"
save=$work/data/PlayerData_OB.bin

has_quit() { ! kill -0 "$1" 2>/dev/null; }

# At home the game writes its save only when something changes.
is_left_alone() {
  local before
  before=$(stat -c %y "$save")
  sleep 2
  [[ $(stat -c %y "$save") == "$before" ]]
}

start_xvfb
openbox --config-file /dev/null >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null 2>&1

start() {
  "$game" --data-dir "$work/data" --verbose 2>"$work/$1.log" &
  game_pid=$!
  visible_window '^Lanternfall$' >/dev/null
}

cp -r "$(dirname "$0")/../saves/mid" "$work/data"
# Closed at once, while the splash plays, it quits all the same.
start early
wmctrl -c Lanternfall
eventually has_quit $game_pid
wait $game_pid

start first
eventually grep -q "The game is loaded" "$work/first.log"
eventually is_left_alone
# The file must come from the close.
rm "$save"
wmctrl -c Lanternfall
eventually has_quit $game_pid
wait $game_pid
test -s "$save"

start second
eventually grep -q "The game is loaded" "$work/second.log"
# A save that cannot be read is reported, and moved aside.
if grep LocalPrefs "$work/second.log" >&2; then exit 1; fi

# A terminal closed under a game started from it hangs it up: the game quits as it would on a termination, with its
# save and a clean exit.
eventually is_left_alone
rm "$save"
kill -HUP $game_pid
eventually has_quit $game_pid
wait $game_pid
test -s "$save"

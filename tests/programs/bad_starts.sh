#!/usr/bin/env bash
# What keeps a program from starting is said in one line, and the program fails.
set -uo pipefail
programs=$1
source "$(dirname "$0")/lib/xvfb.bash"
status=0

refuses() {
  local wanted=$1 output started=false
  shift
  output=$("$@" 2>&1 </dev/null) && started=true
  if $started || [[ $output != *"$wanted"* || $output == *$'\n'* ]]; then
    printf '%s\nshould fail with one line about "%s", and said:\n%s\n' "$*" "$wanted" "$output"
    status=1
  fi
}

game=("$programs/lanternfall" --data-dir "$work/data")
refuses "unknown option --fly" "${game[@]}" --fly
refuses "--scene needs a value" "${game[@]}" --scene
# An empty folder would be the file system's root. Without a display, a game that took it anyway would not stay.
for option in --data-dir --content; do
  refuses "$option needs the name of a folder" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}" \
    "$option" ""
done
refuses "--data-dir needs the name of a folder" "$programs/playtest" --data-dir "" -
refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"
# A screen of its own, whose number the server picks itself: other tests may be starting theirs at the same time.
start_xvfb -extension GLX
refuses OpenGL env __EGL_VENDOR_LIBRARY_FILENAMES=missing.json "${game[@]}"
refuses "--screen takes" "$programs/playtest" --screen wide -
refuses "there is no script" "$programs/playtest" "$work/nothing.txt"
exit $status

#!/usr/bin/env bash
# In a window, each drawing thread of a software graphics driver keeps to a core of its own: on two cores, one thread
# on each. A driver that draws on no threads of its own has none to hold, and the test says so.
set -euo pipefail
game=$1/lanternfall
source "$(dirname "$0")/lib/xvfb.bash"

# The first two cores that this test may run on.
cores=()
IFS=, read -ra ranges < <(grep Cpus_allowed_list /proc/self/status | cut -f2)
for range in "${ranges[@]}"; do
  for ((core = ${range%-*}; core <= ${range#*-}; core++)); do cores+=("$core"); done
done
if ((${#cores[@]} < 2)); then
  echo "Only one core: nothing to spread"
  exit 0
fi
pair="${cores[0]},${cores[1]}"

start_xvfb
taskset -c "$pair" "$game" --data-dir "$work/data" --content "$(dirname "$0")/../content" --scene Showcase &
game_pid=$!
visible_window Lanternfall >/dev/null

held=()
# A thread of the game's own may end meanwhile.
for task in /proc/$game_pid/task/*; do
  name=$(cat "$task/comm" 2>/dev/null) || continue
  [[ $name == llvmpipe-* ]] || continue
  held+=("$(taskset -pc "${task##*/}" | sed 's/.*: //')")
done
# Ended before its display goes, as a hang-up ends it: a display that goes first can take a game still starting with it.
kill -HUP $game_pid
wait $game_pid
if ((${#held[@]} == 0)); then
  echo "The graphics driver draws on no threads of its own: nothing to spread"
  exit 0
fi
sorted=$(printf '%s\n' "${held[@]}" | sort -n | paste -sd,)
if [[ $sorted != "$pair" ]]; then
  echo "The driver's drawing threads keep to cores ${held[*]}; expected one on each of $pair" >&2
  exit 1
fi

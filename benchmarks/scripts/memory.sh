#!/usr/bin/env bash
# Prints a script of 50 runs and 20 reloads that shows the heap after the first five of each, and at the end.
runs() {
  for _ in $(seq "$1"); do
    printf '%s\n' 'tap BtnE' 'until ConfirmFight' 'tap BtnGo' 'until Play' 'autoplay on' 'wait 25' 'autoplay off' \
      'tap BtnPause' 'until PauseMenu' 'tap BtnGiveUp' 'until ConfirmBox' 'tap Confirm' 'until Welcome' 'settle'
  done
}
reloads() {
  for _ in $(seq "$1"); do printf '%s\n' 'reload' 'until Welcome' 'settle'; done
}
printf '%s\n' 'given chapters 4 level 30' 'until Welcome'
runs 5 && reloads 5 && echo memory
runs 45 && reloads 15 && echo memory

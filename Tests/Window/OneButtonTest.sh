#!/usr/bin/env bash
# The platform under a real X server: mouse, keys, resizing, signals and the refusals to start.
source "$(dirname "$0")/Window.sh"

refuses "needs a display" env -u DISPLAY "$1"
refuses "needs a display" env DISPLAY=:59999 "$1"

start_display
launch "$1"
eventually is_stored width 1280

# A second copy says so in one line, and in a window that waits for the player.
shown() { xdotool search --onlyvisible --maxdepth 1 --class ''; }
before=$(shown) box=""
find_box() { box=$(shown | grep -vxF "$before"); }
"$1" 2>"$scratch/second" &
second=$!
eventually find_box
[[ $(xdotool getwindowname "$box") == "One button" ]] || fail "the second copy's window is not the game's"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$second" || status=$?
said=$(<"$scratch/second")
[[ $status == 1 && $said == *"already running"* && $said != *$'\n'* ]] || fail "status $status and '$said' from a second copy"

click 25 75
click 75 25
click 25 25
eventually is_stored taps 1
xdotool key space
eventually is_stored taps 2

xdotool windowsize "$window" 800 600
eventually is_stored width 800
click 45 45
eventually is_stored taps 3

for signal in TERM INT; do
    [[ -n $program ]] || launch "$1"
    frames=$(stored frames)
    sleep 0.5
    stop "$signal"
    (($(stored frames) > frames)) || fail "SIG$signal committed nothing"
done
is_stored taps 3 || fail "a click beside the button pressed it"

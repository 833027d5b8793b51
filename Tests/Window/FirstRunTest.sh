#!/usr/bin/env bash
# The real game in a real window, from the privacy notice until the car moves: by mouse, and in the race by keys.
source "$(dirname "$0")/Window.sh"

# Nothing outside the window tells when a screen is ready, so each step is repeated until the profile shows its effect.
reach_first_race() {
    click 67 85
    click 87 91
    sleep 0.3
    [[ -n $(stored FirstGo) ]]
}
press_pedal() {
    click 93 87
    sleep 0.3
    is_stored FirstGas Yes
}
fire_rocket() {
    xdotool key q
    sleep 0.3
    is_stored RocketLearn Yes
}
# has_driven_past METRES: as the distance that a race commits every three seconds tells.
has_driven_past() { (($(stored Achiev9) + 0 > $1)); }

start_display
launch "$1"
# A small window keeps drawing in software quick.
xdotool windowsize --sync "$window" 640 360
eventually reach_first_race
is_stored PP Accept || fail "the privacy notice was not accepted"
eventually press_pedal

# The rocket lesson opens 25 units (50 metres) down the road, and waits for a rocket. Then the car drives on.
xdotool keydown Up
eventually fire_rocket
eventually has_driven_past 50
xdotool keyup Up
stop TERM

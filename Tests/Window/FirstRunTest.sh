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

start_display
launch "$1"
# A small window keeps drawing in software quick.
xdotool windowsize --sync "$window" 640 360
eventually reach_first_race
is_stored PP Accept || fail "the privacy notice was not accepted"
eventually press_pedal

# The rocket lesson opens 25 units down the road.
xdotool keydown Up
eventually is_stored RocketLearn No
eventually fire_rocket
eventually is_stored NitroLearn No
xdotool keyup Up
stop TERM

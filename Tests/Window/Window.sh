# Sourced by the tests that drive a real window. It gives each a display and an empty profile of its own, and ends
# what it has started when the test ends.
set -euo pipefail

scratch=$(mktemp -d)
log=$scratch/log
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
# Mesa and Xlib keep memory to the end, which is no fault of the game's.
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
program="" display="" window=""

clean_up() {
    [[ -z $program ]] || kill -KILL "$program" 2>/dev/null || true
    [[ -z $display ]] || kill "$display" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -s $log ]] || cat "$log" >&2
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds, for up to a minute.
eventually() {
    local end=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < end)) || fail "this never held: $*"
        [[ -z $program ]] || kill -0 "$program" 2>/dev/null || fail "the program ended before this held: $*"
        sleep 0.05
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    display=$!
    eventually test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null); }

# launch PROGRAM: starts it, and gives its window the focus.
launch() {
    # A shell starts its background jobs with SIGINT ignored.
    env --default-signal=INT "$@" 2>"$log" &
    program=$!
    eventually find_window
    xdotool windowfocus --sync "$window"
}

# stop SIGNAL: the program must end well, having logged no fault.
stop() {
    kill "-$1" "$program"
    wait "$program" || fail "status $? after SIG$1"
    program=""
    if grep -q '^Fault' "$log"; then fail "a fault was logged"; fi
}

# click X Y: in percent of the window, from its upper left corner.
click() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) click 1
}

# stored KEY: prints what has been committed under the key.
stored() {
    sqlite3 -readonly "$XDG_DATA_HOME/gravel-and-graves/profile.db" \
        "SELECT value FROM entries WHERE key = '$1'" 2>/dev/null
}

is_stored() { [[ $(stored "$1") == "$2" ]]; }

# refuses PATTERN COMMAND...: the command must end with status 1 and one line that matches.
refuses() {
    local status=0 said
    said=$(timeout 60 "${@:2}" 2>&1) || status=$?
    [[ $status == 1 && $said == *$1* && $said != *$'\n'* ]] || fail "status $status and '$said' from ${*:2}"
}

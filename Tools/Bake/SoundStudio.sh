# What baking an effect and baking a tune have in common. Sourced with the arguments SOURCE OUTPUT.

set -euo pipefail
export LC_ALL=C

source_file=$1
output_file=$2
rate=44100
sound_font=${SOUND_FONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
scratch=$(mktemp -d)

# A failed bake names its source and leaves no output behind.
clean_up() {
    local status=$?
    rm -rf "$scratch"
    if ((status != 0)); then
        rm -f "$output_file"
        echo "$source_file: error: could not be baked" >&2
    fi
}
trap clean_up EXIT
[[ $output_file != */* ]] || mkdir -p "${output_file%/*}"

fail() {
    echo "$source_file: error: $*" >&2
    exit 1
}

[[ -f $sound_font ]] || fail "$sound_font is missing (package timgm6mb-soundfont)"

# The same bytes on every run, and no chatter.
sox() { command sox -R -D -V1 "$@"; }

# milliseconds SECONDS: sets `ms`. Starting programs is most of what a bake costs, so small sums stay in the shell.
milliseconds() { printf -v ms %.0f "${1}e3"; }

calc() { awk "BEGIN { printf \"%.9g\", ($*) }"; }

# measure FILE LABEL [effects]: one figure of sox's statistics, such as "RMS lev dB".
measure() {
    [[ $(sox "$1" -n "${@:3}" stats -w 0.1 2>&1) =~ $2\ +([-0-9.]+) ]] || fail "silence where sound should be"
    echo "${BASH_REMATCH[1]}"
}

# to_midi SCORE MIDI. abc2midi only warns about a bar of the wrong length, so any complaint is a failure here.
to_midi() {
    local log
    log=$(abc2midi "$1" -o "$2" 2>&1) || fail "$log"
    [[ ! $log =~ Error|Warning ]] || fail "$log"
}

# perform MIDI WAV: dry, in stereo, with plenty of headroom.
perform() {
    fluidsynth -niq -R 0 -C 0 -g 0.2 -z 4096 -r $rate -O float -T wav -o synth.dynamic-sample-loading=1 \
        -o synth.lock-memory=0 -F "$2" "$sound_font" "$1" >"$scratch/log" 2>&1 || fail "$(<"$scratch/log")"
}

# Words that stand for sox effects, for recipes and scores alike. Fills the array `chain`.
#   decay SECONDS    dies away by 60 dB and ends there
#   grit DB          overdriven by this much
#   room SIZE WET    a reverb: size 0 to 100, wet level -10 to 10 dB
expand_effects() {
    chain=()
    local ms slope
    while (($#)); do
        case $1 in
        decay)
            milliseconds "$2"
            slope=$((ms * rate / 600))s # sox's logarithmic fade falls by 100 dB
            chain+=(pad 0 "$slope" fade l 0 "$slope" "$slope" trim 0 "$2")
            shift 2 ;;
        grit)
            chain+=(gain -n -6 overdrive "$2" 0 gain -18)
            shift 2 ;;
        room)
            chain+=(pad 0 $(($2 * rate / 40))s reverb "$2" 60 "$2" 0 12 "$3")
            shift 3 ;;
        *)
            chain+=("$1")
            shift ;;
        esac
    done
}

# Rounds off peaks above -8 dB so that full scale comes out at -2.5 dB, which leaves room for the encoder's overshoot.
# It expects its input 6 dB low, and so can take peaks of up to +6 dB.
soft_limit=(compand 0,0 -90,-84,-14,-8,-11,-5.7,-8,-4.1,-4,-3,0,-2.5)

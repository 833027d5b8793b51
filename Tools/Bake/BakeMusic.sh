#!/bin/bash
# Bakes one score: BakeMusic.sh Assets/Music/boss.abc boss.ogg
#
# Each voice is recorded alone and put through its own effects, like a band in a studio. Comments in the score set
# the desk:
#   % mix VOICE DB effects...    the voice's level at its loudest, against the other voices, and its sox effects
#   % master LOUDNESS loop|once  the RMS level of the whole in dB, and whether its end runs into its start

source "$(dirname "${BASH_SOURCE[0]}")/SoundStudio.sh"

rate=32000 # the sound font has nothing to offer above 16 kHz
ring_out=2.5
tracks=()

# The score without the other voices.
solo() {
    awk -v voice="V:$1" '/^P:/ { other = 0 } /^V:/ { other = $1 != voice } !other' "$source_file"
}

# Seconds up to the last bar line.
score_length() {
    to_midi "$source_file" "$scratch/score.mid" # also checks that all voices are equally long
    mftext "$scratch/score.mid" | awk -F'[= ]+' '
        /division=/ { ticks = $NF }
        /Tempo/ { microseconds = $NF }
        /^Time=/ && $2 > end { end = $2 }
        END { printf "%.6f", int(2 * end / ticks + 0.5) / 2 * microseconds / 1e6 }'
}

# record VOICE DB effects...
record() {
    local track=$scratch/$1.wav level
    solo "$1" >"$scratch/solo.abc"
    to_midi "$scratch/solo.abc" "$scratch/solo.mid"
    perform "$scratch/solo.mid" "$scratch/dry.wav"
    expand_effects "${@:3}"
    sox "$scratch/dry.wav" "$track" pad 0 $ring_out "${chain[@]}" channels 2
    level=$(measure "$track" "RMS Pk dB" remix 1,2 downsample 4)
    tracks+=(-v "$(calc "10 ^ (($2 - 30 - $level) / 20)")" "$track")
}

read -r loudness ending < <(sed -n 's/^% master //p' "$source_file") || fail "no master line"
length=$(score_length)
while read -ra desk <&3; do record "${desk[@]}"; done 3< <(sed -n 's/^% mix //p' "$source_file")

mix=$scratch/mix.wav
sox -m "${tracks[@]}" "$mix" highpass 35 trim 0 "$(calc "$length + $ring_out")" fade t 0 -0 1.5

if [[ $ending == loop ]]; then
    # What rings on past the last bar is heard under the first.
    sox "$mix" "$scratch/tail.wav" trim "$length"
    sox -m -v 1 "$mix" -v 1 "$scratch/tail.wav" "$scratch/loop.wav" trim 0 "$length"
    mix=$scratch/loop.wav
fi

level=$(measure "$mix" "RMS lev dB" downsample 4)
sox "$mix" -C 3 --comment "" "$output_file" gain "$(calc "$loudness - 6 - $level")" "${soft_limit[@]}"

# The words that effect recipes are written in.
#
# A recipe stacks layers and ends with `finish`. Every layer starts with AT (seconds) and DB (its peak, against the
# other layers) and may end with sox effects, or with decay, grit and room (SoundStudio.sh). Lengths are in seconds.
# A contour such as 200,900,300 is a list of values spread evenly over the layer's length.

layers=()
loop_length=
dry=$scratch/dry.wav
mono=(-r $rate -c 1 -e float -b 32)

# loop SECONDS, before the first layer. Tones and tremolos must fit a whole number of cycles into it.
loop() { loop_length=$1; }

# Shapes `input` (what sox reads) and `origin` (the effects that make a sound of it) into the next layer.
# A loop is played three times and the middle turn kept, so that filters have settled and its end runs into its start.
add_layer() {
    local at=$1 db=$2 file=$scratch/layer-${#layers[@]}.wav
    expand_effects "${@:3}"
    if [[ $loop_length ]]; then
        chain=(pad "$at" "$loop_length" trim 0 "$loop_length" repeat 2 "${chain[@]}")
        chain+=(trim "$loop_length" "$loop_length")
    else
        chain+=(reverse fade t 0.005 reverse fade t 0.0005 pad "$at")
    fi
    sox "${input[@]}" "${mono[@]}" "$file" "${origin[@]}" "${chain[@]}" gain -n $((db - 24))
    layers+=(-v 1 "$file")
}

# Runs one of the generators in SoundSynth.awk, each layer with chance of its own.
generate() {
    awk -v rate=$rate -v name="${source_file##*/} ${#layers[@]}" -f "$tools/SoundSynth.awk" "$@" >"$dry"
    input=(-t u16 -L -r $rate -c 1 "$dry")
    origin=(gain -24)
}

# tone AT DB LENGTH WAVE HZ: sine, square, sawtooth or triangle; 200/50 glides from one pitch to the other.
tone() {
    input=(-r $rate -c 1 -n)
    origin=(synth "$3" "$4" "$5" gain -24)
    if [[ $4 != sine && $5 == */* ]] && ((${5%/*} > ${5#*/})); then
        origin=(synth "$3" "$4" "${5#*/}/${5%/*}" gain -24 reverse) # sox can only glide a sine downwards
    fi
    add_layer "$1" "$2" "${@:6}"
}

# noise AT DB LENGTH COLOUR: white, pink or brown.
noise() {
    local skip=$((${#layers[@]} * 500))s # or every layer would be the same noise
    input=(-r $rate -c 1 -n)
    origin=(synth "$4noise" trim "$skip" "$3" gain -24)
    add_layer "$1" "$2" "${@:5}"
}

# thump AT DB LENGTH HZ: the body of a blow, a falling tone with enough grit to carry on a small speaker.
thump() { tone "$1" "$2" "$3" sine "$(($4 * 3 / 2))/$(($4 / 5))" decay "$3" grit 15 "${@:5}"; }

# crack AT DB LENGTH HZ: the edge of a blow, a snap of noise around one pitch.
crack() { noise "$1" "$2" "$3" white bandpass "$4" 0.8q decay "$3" "${@:5}"; }

# whoosh AT DB LENGTH HZ_CONTOUR: moving air.
whoosh() { generate whoosh "$3" "$4" && add_layer "$1" "$2" "${@:5}"; }

# ring AT DB LENGTH HZ,HZ,...: struck metal, glass or wood with these partials.
ring() { generate ring "$3" "$4" && add_layer "$1" "$2" "${@:5}"; }

# debris AT DB LENGTH PER_SECOND HZ RING: scattered pieces around one pitch, each ringing for RING seconds.
debris() { generate debris "$3" "$4" "$5" "$6" && add_layer "$1" "$2" "${@:7}"; }

# crackle AT DB LENGTH PER_SECOND: scattered grains of noise, for fire, gravel and splinters.
crackle() { generate crackle "$3" "$4" && add_layer "$1" "$2" "${@:5}"; }

# bubbles AT DB LENGTH PER_SECOND HZ: water, or something worse.
bubbles() { generate bubbles "$3" "$4" "$5" && add_layer "$1" "$2" "${@:6}"; }

# pulses AT DB LENGTH PER_SECOND_CONTOUR ACCENTS: firing cylinders or a ratchet; the accents (1,0.6) repeat.
pulses() { generate pulses "$3" "$4" "$5" && add_layer "$1" "$2" "${@:6}"; }

# throat AT DB LENGTH HZ_CONTOUR VOWELS RASP: a wordless voice moving through vowels (u,a,o); rasp is 0 to 1.
throat() { generate throat "$3" "$4" "$5" "$6" && add_layer "$1" "$2" "${@:7}"; }

play_abc() {
    printf '%s\n' X:1 T:Effect M:none L:1/16 Q:1/4=300 K:C "$@" >"$scratch/notes.abc"
    to_midi "$scratch/notes.abc" "$scratch/notes.mid"
    perform "$scratch/notes.mid" "$dry"
    input=("$dry")
    origin=(channels 1 silence 1 1s -90d reverse silence 1 1s -90d reverse)
}

# notes AT DB PROGRAM ABC: a General MIDI instrument, counted from 0; one unit of length is 0.05 s.
notes() { play_abc "%%MIDI program $3" "!ff! $4 z16" && add_layer "$1" "$2" "${@:5}"; }

# drums AT DB ABC: the rock kit; C,, is the kick, D,, the snare, F,, to D, the toms and ^C, the crash.
drums() { play_abc "%%MIDI channel 10" "%%MIDI program 16" "!ff! $3 z24" && add_layer "$1" "$2" "${@:4}"; }

# speak AT DB VOICE PITCH WORDS_PER_MINUTE TEXT: an espeak-ng voice variant at a pitch of 0 to 99.
speak() {
    espeak-ng -v "en-us+$3" -p "$4" -s "$5" -a 60 -z -w "$dry" "$6"
    input=("$dry")
    origin=(gain -18 rate $rate)
    add_layer "$1" "$2" "${@:7}"
}

# announce AT TEXT: the announcer. A clear voice carries the words; a lower one and a hoarse one make the growl.
announce() {
    speak "$1" 0 m3 28 140 "$2" speed 0.88 highpass 80 equalizer 2800 1q 7 grit 12
    speak "$1" -7 m3 28 140 "$2" speed 0.88 pitch -700 tremolo 38 80 grit 24 lowpass 1500
    speak "$1" -13 m3 28 140 "$2" speed 0.88 synth whitenoise amod highpass 1200 lowpass 6000
}

# finish LOUDNESS [effects]: mixes the layers so that the loudest moment has this RMS level in dB, deep bass aside.
finish() {
    local loudness=$1 mix=$scratch/mix.wav
    expand_effects "${@:2}" highpass 38
    if [[ $loop_length ]]; then
        chain=(repeat 2 "${chain[@]}" trim "$loop_length" "$loop_length" gain -n -6)
    else
        chain+=(gain -n -6 reverse silence 1 1s -54d fade t 0.02 reverse)
    fi
    if ((${#layers[@]} > 3)); then layers=(-m "${layers[@]}"); fi
    sox "${layers[@]}" "$mix" "${chain[@]}"

    # A sharp sound stays below its loudness rather than lose more than 6 dB of its attack to the limiter.
    local lift
    lift=$(calc "$loudness - 6 - $(measure "$mix" "RMS Pk dB" highpass -1 120 pad 0.6 0.2)")
    sox "$mix" -C 5 --comment "" "$output_file" gain "$(calc "$lift < 5.9 ? $lift : 5.9")" "${soft_limit[@]}"
}

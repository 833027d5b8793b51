# The generators that sox lacks; SoundLayers.sh describes them. Prints unsigned 16-bit samples, low byte first.
# awk -v rate=44100 -v name=SEED -f SoundSynth.awk GENERATOR SECONDS ARGUMENTS...

# 0 to 1, and the same with every awk, which rand() is not.
function chance() { seed = seed * 16807 % 2147483647; return seed / 2147483647 }
function hiss() { return 2 * chance() - 1 }

# The value of a contour of `count` points at sample i.
function along(points, count, i,    x, k) {
    if (count == 1) return points[1]
    x = 1 + (count - 1) * i / total
    k = int(x)
    return points[k] + (points[k + 1] - points[k]) * (x - k)
}

# The factor per sample that loses 60 dB in the given time.
function fading(seconds) { return exp(-6.9 / (seconds * rate)) }

# Samples until the next of some scattered events.
function gap(perSecond) { return 1 + int(rate / perSecond * (0.15 + 1.7 * chance())) }

# Adds a dying sine whose pitch ends up `rise` times as high.
function strike(start, level, hz, seconds, rise,    i, end, fade, step, climb, phase) {
    end = start + seconds * rate
    fade = fading(seconds)
    step = TAU * hz / rate
    climb = rise ^ (1 / (seconds * rate))
    for (i = start; i < end && i < total && step < 2.4; i++) {
        out[i] += level * sin(phase += step)
        level *= fade
        step *= climb
    }
}

function whoosh(contour,    hz, count, i, f, low, band) {
    count = split(contour, hz, ",")
    for (i = 0; i < total; i++) {
        f = TAU * along(hz, count, i) / rate
        low += f * band
        band += f * (hiss() - low - 0.45 * band)
        out[i] = band * sin(TAU / 2 * i / total) / sqrt(f)
    }
}

function ring(partials,    hz, count, k) {
    count = split(partials, hz, ",")
    for (k = 1; k <= count; k++) strike(0, 1 / sqrt(k), hz[k], total / rate / k ^ 0.4, 1)
}

function debris(perSecond, hz, seconds,    i, level, pitch) {
    for (i = 0; i < total - seconds * rate; i += gap(perSecond)) {
        level = (0.3 + chance()) * (1 - i / total) ^ 2
        pitch = hz * 2 ^ (0.6 * hiss())
        strike(i, level, pitch, seconds, 1)
        strike(i, level * 0.6, pitch * (1.5 + chance()), seconds * 0.6, 1)
    }
}

function bubbles(perSecond, hz,    i) {
    for (i = 0; i < total - 0.09 * rate; i += gap(perSecond))
        strike(i, (0.3 + chance()) * (1 - i / total), hz * 2 ^ hiss(), 0.09, 2.6)
}

function crackle(perSecond,    i, due, level, fade) {
    fade = fading(0.018)
    for (i = 0; i < total; i++) {
        if (i >= due) {
            level += 0.1 + chance() ^ 3
            due = i + gap(perSecond)
        }
        out[i] = hiss() * (level *= fade)
    }
}

# No two pulses are quite alike in time or strength, which is what tells an engine from a buzzer.
function pulses(contour, accents,    perSecond, count, accent, beats, i, phase, due, fired, level, fade) {
    count = split(contour, perSecond, ",")
    beats = split(accents, accent, ",")
    fade = fading(0.014)
    due = 0.5
    for (i = 0; i < total; i++) {
        phase += along(perSecond, count, i) / rate
        if (phase >= due) {
            level = accent[1 + fired++ % beats] * (1 + 0.15 * hiss())
            due = fired + 0.5 + 0.025 * hiss()
        }
        out[i] = (1 + 0.6 * hiss()) * (level *= fade)
    }
}

# A sawtooth larynx through three moving formants. Rasp unsettles the pitch and weakens every other cycle.
function throat(contour, vowels, rasp,    hz, count, vowel, vowelCount, row, k, i, phase, wobble, odd, source, first,
                second, third, f, low1, low2, low3, band1, band2, band3) {
    VOWEL["a"] = "760 1180 2600"; VOWEL["e"] = "540 1800 2500"; VOWEL["i"] = "310 2200 2950"
    VOWEL["o"] = "500 840 2450";  VOWEL["u"] = "330 780 2300";  VOWEL["r"] = "470 1300 1650"
    count = split(contour, hz, ",")
    vowelCount = split(vowels, vowel, ",")
    for (k = 1; k <= vowelCount; k++) {
        split(VOWEL[vowel[k]], row, " ")
        first[k] = row[1]; second[k] = row[2]; third[k] = row[3]
    }
    for (i = 0; i < total; i++) {
        phase += along(hz, count, i) * (1 + wobble + 0.02 * sin(TAU * 6 * i / rate)) / rate
        if (phase >= 1) {
            phase -= 1
            odd = !odd
            wobble = 0.7 * wobble + 0.06 * rasp * hiss()
        }
        source = (1 - 2 * phase + (0.1 + 0.5 * rasp) * hiss() * (1 - phase)) * (1 - 0.7 * rasp * odd)
        f = TAU * along(first, vowelCount, i) / rate;  low1 += f * band1; band1 += f * (source - low1 - 0.16 * band1)
        f = TAU * along(second, vowelCount, i) / rate; low2 += f * band2; band2 += f * (source - low2 - 0.11 * band2)
        f = TAU * along(third, vowelCount, i) / rate;  low3 += f * band3; band3 += f * (source - low3 - 0.08 * band3)
        out[i] = (band1 - 0.8 * band2 + 0.5 * band3) * sqrt(sin(TAU / 2 * (i / total) ^ 0.7))
    }
}

BEGIN {
    TAU = 8 * atan2(1, 1)
    for (i = 1; i <= length(name); i++)
        seed = (seed * 131 + index("abcdefghijklmnopqrstuvwxyz0123456789", substr(name, i, 1))) % 2147483646 + 1
    generator = ARGV[1]
    total = int(ARGV[2] * rate + 0.5)
    for (i = 0; i < total; i++) out[i] = 0

    if (generator == "whoosh") whoosh(ARGV[3])
    else if (generator == "ring") ring(ARGV[3])
    else if (generator == "debris") debris(ARGV[3], ARGV[4], ARGV[5])
    else if (generator == "bubbles") bubbles(ARGV[3], ARGV[4])
    else if (generator == "crackle") crackle(ARGV[3])
    else if (generator == "pulses") pulses(ARGV[3], ARGV[4])
    else if (generator == "throat") throat(ARGV[3], ARGV[4], ARGV[5])
    else exit 1

    for (i = 0; i < total; i++) if (out[i] * out[i] > power) power = out[i] * out[i]
    scale = 32000 / sqrt(power)
    for (i = 0; i < total; i++) {
        sample = int(32768.5 + out[i] * scale)
        printf "%c%c", sample % 256, int(sample / 256)
    }
}

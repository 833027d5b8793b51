# Loop: a lumpy V8, played at pitch 0.65 (idle) to 1.3 (flat out).
loop 2
pulses 0 0 2 96 1,0.55,0.85,0.9,0.45,1,0.6,0.75 highpass 80 equalizer 190 2q 5 \
    equalizer 470 1.5q 12 grit 13 lowpass 2400
tone 0 -15 2 sawtooth 48 lowpass 300
pulses 0 -21 2 48 1,0.7 highpass 1500 lowpass 4500
noise 0 -20 2 pink bandpass 700 0.7q tremolo 12 50
finish -20

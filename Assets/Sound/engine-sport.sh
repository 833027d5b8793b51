# Loop: a highly strung racing engine.
loop 2
pulses 0 0 2 156 1,0.7,0.95,0.6,0.9,0.75 highpass 90 equalizer 470 2q 7 equalizer 1100 2q 8 grit 15 lowpass 3000
tone 0 -10 2 sawtooth 78 lowpass 600
tone 0 -32 2 triangle 1248
noise 0 -20 2 pink bandpass 1500 0.8q tremolo 26 40
finish -21

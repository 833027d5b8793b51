# Loop: a truck's diesel, with clattering valves and a turbo.
loop 2
pulses 0 0 2 66 1,0.5,0.8,0.95,0.45,0.7 highpass 65 equalizer 135 2q 5 equalizer 390 1.5q 13 grit 16 lowpass 1800
tone 0 -13 2 sawtooth 33 lowpass 240
pulses 0 -13 2 33 1,0.6,0.8 highpass 900 equalizer 1700 4q 9 lowpass 3800
noise 0 -29 2 white bandpass 2300 25q
finish -20

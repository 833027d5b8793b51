# Loop: the flamethrower's fluttering roar.
loop 3
noise 0 0 3 pink highpass 60 lowpass 600 tremolo 13 45 tremolo 5 25 grit 10
noise 0 -9 3 pink bandpass 1600 0.6q tremolo 9 40
crackle 0 -4 3 34 highpass 1300 lowpass 7000
finish -18

# Loop: the jet of burning nitro.
loop 2
noise 0 0 2 pink highpass 70 lowpass 900 grit 12 tremolo 31 35
noise 0 -4 2 white bandpass 2600 0.8q lowpass 7000 tremolo 47 25
noise 0 -12 2 white bandpass 1750 30q
crackle 0 -7 2 110 bandpass 1200 0.7q
finish -17

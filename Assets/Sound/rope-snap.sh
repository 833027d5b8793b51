# A rope strains, parts and whips away.
pulses 0 -9 0.14 70,170 1,0.6 bandpass 700 4q fade t 0.04
crack 0.13 0 0.06 2900 grit 14
tone 0.13 -4 0.4 sawtooth 170/75 lowpass 1100 tremolo 27 60 decay 0.5
whoosh 0.15 -8 0.25 3400,700
finish -18 room 25 -9

# A winch runs with its chain rattling, then brakes.
ring 0 -4 0.3 260,470,830,1390
pulses 0.03 -3 1.7 40,105,112,112,108,55 1,0.8 highpass 90 lowpass 1200 equalizer 560 4q 9 fade q 0.15 1.7 0.25
pulses 0.1 -6 1.55 11,15,15,12 1,0.6 highpass 1200 equalizer 2500 12q 16
tone 0.05 -21 1.6 triangle 620/840 fade q 0.4 1.6 0.4
ring 1.68 -2 0.5 220,410,745,1260
thump 1.68 -6 0.25 140
finish -18 room 40 -9

# A lever is thrown over its notches.
pulses 0 -4 0.24 21 0.7,0.8,1 highpass 600 equalizer 1700 5q 14
whoosh 0 -15 0.25 900,1500
thump 0.25 -4 0.22 170
ring 0.25 -2 0.35 350,610,1040,1810
crack 0.25 -4 0.04 2200
finish -17 room 30 -9

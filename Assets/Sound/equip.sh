# Fitting a part: a ratchet, and it locks home.
pulses 0 -4 0.15 27 0.7,0.8,0.9,1 highpass 1200 equalizer 3000 5q 12
thump 0.16 -4 0.18 210
ring 0.16 -3 0.28 610,1040,1770,2830
crack 0.16 -3 0.04 2800
finish -18 room 20 -10

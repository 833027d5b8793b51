# A rocket launcher by the track rises and locks on.
ring 0 -4 0.2 330,580,990
pulses 0 -3 0.4 90,260,320 1,0.8 bandpass 1100 1.5q fade q 0.04 0.4 0.05
thump 0.38 -5 0.18 180
crack 0.38 -4 0.04 2400
tone 0.42 -9 0.06 square 1245 lowpass 4000
tone 0.52 -9 0.14 square 1760 lowpass 4000
finish -17 room 30 -9

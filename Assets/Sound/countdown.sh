# Three, two, one: a starting light comes on.
tone 0 0 0.28 square 440 lowpass 2600 fade q 0.004 0.28 0.1
tone 0 -7 0.28 sawtooth 221 lowpass 1800 fade q 0.004 0.28 0.1
thump 0 -4 0.2 170
crack 0 -6 0.03 3000
finish -16 room 40 -7

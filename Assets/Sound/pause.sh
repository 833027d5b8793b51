# The race is paused: a switch, and the tape winds down.
crack 0 -4 0.03 2800
ring 0 -4 0.08 700,1190,2010
tone 0.01 0 0.36 sawtooth 440/55 lowpass 1400 fade q 0.01 0.36 0.25
tone 0.01 -5 0.36 triangle 660/82 fade q 0.01 0.36 0.25
finish -21

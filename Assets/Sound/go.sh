# The green light: an octave above the countdown, with the band behind it.
tone 0 -3 0.75 square 880 lowpass 4000 fade q 0.004 0.75 0.45
tone 0 -9 0.75 sawtooth 442 lowpass 3000 fade q 0.004 0.75 0.45
notes 0 -1 30 "[A,,E,A,]16" fade t 0 1 0.5
drums 0 0 "[C,,D,,^C,]16" fade t 0 1.4 0.9
finish -13 room 45 -7

# Locked, or too dear: two sour honks.
tone 0 0 0.12 sawtooth 185 lowpass 1800 grit 10
tone 0 -3 0.12 square 196 lowpass 1500
tone 0.16 0 0.26 sawtooth 139/128 lowpass 1600 grit 10 fade t 0 0.26 0.1
tone 0.16 -3 0.26 square 147/134 lowpass 1300 fade t 0 0.26 0.1
thump 0 -7 0.1 160
finish -19 equalizer 700 0.7q 9 room 15 -10

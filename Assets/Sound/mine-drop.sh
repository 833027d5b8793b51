# A mine clatters onto the road and arms itself.
ring 0 0 0.22 310,590,1010,1730
thump 0 -6 0.15 180
crack 0 -5 0.04 2200
ring 0.13 -8 0.14 330,620,1090
tone 0.26 -13 0.05 square 1568 lowpass 4000
tone 0.35 -13 0.08 square 2093 lowpass 4000
finish -18

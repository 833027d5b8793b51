# A bonus box pops open.
crack 0 -4 0.06 1700
thump 0 -7 0.14 240
tone 0 -8 0.16 triangle 330/1320 fade q 0.005 0.16 0.05
notes 0.04 0 11 "eb[e'b]7" fade t 0 0.8 0.45
debris 0.1 -14 0.55 22 5000 0.14
finish -16 room 35 -7

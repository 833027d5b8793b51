# A bullet glances off a shield.
crack 0 0 0.03 3800
ring 0 -3 0.25 1240,2130,3470
tone 0.01 -7 0.4 triangle 3400/1100 tremolo 70 60 decay 0.7
finish -19 room 35 -8

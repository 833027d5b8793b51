# Two cars collide: buckling panels and a little glass.
thump 0 -4 0.35 150
ring 0 -1 0.5 163,277,431,683,1090,1570 grit 20 decay 0.9
crack 0 -1 0.16 1700 grit 14
crackle 0.01 -2 0.35 150 bandpass 1300 0.8q decay 0.6 grit 10
debris 0.07 -15 0.55 34 4300 0.08
finish -12 room 25 -9

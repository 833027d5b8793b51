# A plank splinters and snaps.
crackle 0 -6 0.06 200 bandpass 2600 0.8q
crack 0.045 0 0.08 2100 grit 14
ring 0.045 -2 0.14 305,540,890,1420
thump 0.045 -10 0.12 220
crackle 0.06 -7 0.25 90 highpass 1300 decay 0.4
debris 0.18 -12 0.35 14 680 0.06
finish -16 room 20 -10

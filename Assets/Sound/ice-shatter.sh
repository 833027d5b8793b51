# Ice cracks and tinkles down.
crack 0 0 0.12 4200 grit 10 lowpass 11000
thump 0 -11 0.12 280
ring 0 -6 0.35 1730,2810,4390,6120
debris 0.02 -2 1 55 3900 0.12
crackle 0 -8 0.4 160 highpass 3000 lowpass 11000 decay 0.6
finish -17 room 45 -7

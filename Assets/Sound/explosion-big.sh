# A barrel or TNT goes up: two blasts, a long roll and falling scrap.
crack 0 -2 0.25 1500 grit 24
thump 0 -4 1.2 100
thump 0.13 -8 0.8 130
notes 0 -3 127 "C,,16" decay 2.2
noise 0 0 2.6 pink lowpass 800 decay 2.6 grit 22 lowpass 2000
noise 0.1 -6 2.8 brown highpass 40 lowpass 260 tremolo 9 50 fade t 0.1 2.8 2.6
crackle 0.05 -7 2 80 lowpass 3000 decay 3
debris 0.5 -19 1.8 12 1300 0.16
finish -10 room 70 -8

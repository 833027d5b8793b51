# A rocket, a bomb or a mine goes off.
crack 0 -2 0.16 1800 grit 20
thump 0 -5 0.7 125
noise 0 0 1.6 pink lowpass 1100 decay 1.6 grit 18 lowpass 2400
crackle 0.04 -7 1.3 90 lowpass 2800 decay 1.8
debris 0.25 -21 1 16 1100 0.07
finish -11 room 55 -8

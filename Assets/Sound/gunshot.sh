# The roof gun fires.
crack 0 0 0.09 2400 grit 20
thump 0 -5 0.2 230
notes 0 -1 127 "C8" decay 0.7
noise 0 -4 0.4 pink lowpass 1500 decay 0.4 grit 14
ring 0.13 -20 0.12 3100,4700,6900
finish -13 room 40 -9

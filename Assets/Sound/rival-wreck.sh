# A rival is wrecked: a blast, a dying engine and a rolling hubcap.
thump 0 -4 0.8 120
crack 0 -2 0.2 1700 grit 20
noise 0 -1 1.5 pink lowpass 1000 decay 1.5 grit 18 lowpass 2400
ring 0 -3 0.8 147,251,409,661,1030 grit 18
pulses 0.2 -10 1.2 120,50,20,7 1,0.4,0.8 lowpass 1400 fade t 0.1 1.2 0.5
debris 0.1 -12 1 30 3600 0.1
ring 0.75 -17 1.2 930,1510,2440 tremolo 13 95
finish -11 room 45 -9

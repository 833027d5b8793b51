# Rock gives way and slides.
thump 0 -4 0.45 110
crack 0 -3 0.12 900 grit 10
crackle 0 -1 1.2 75 lowpass 1400 grit 8 fade t 0 1.2 1.1
noise 0 -5 1.2 brown highpass 45 lowpass 320 tremolo 14 60 fade t 0.02 1.2 1
debris 0.1 -9 1.2 28 800 0.025
finish -15 room 35 -9

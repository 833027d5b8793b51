# The car lands: tyres, springs and gravel.
thump 0 -7 0.3 120
noise 0 0 0.2 pink highpass 200 lowpass 1000 decay 0.2
ring 0.02 -5 0.25 240,415,730,1180 tremolo 24 60
crackle 0.01 -4 0.4 180 bandpass 2000 0.6q decay 0.6
finish -17

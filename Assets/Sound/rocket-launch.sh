# A rocket ignites and tears away.
thump 0 -6 0.25 180
crack 0 -2 0.1 1800 grit 12
whoosh 0 0 1.1 900,3200,2200,1200,700 decay 2.2 grit 10
noise 0 -3 1.1 pink lowpass 700 tremolo 34 50 fade t 0.02 1.1 0.95
crackle 0.03 -7 0.9 120 bandpass 1800 0.7q fade t 0 0.9 0.8
finish -14 room 35 -10

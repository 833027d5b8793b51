# The car hits water.
thump 0 -8 0.25 150
noise 0 0 0.9 pink highpass 400 lowpass 7000 fade t 0.015 decay 1
whoosh 0.08 -5 0.8 1200,3600,2400 tremolo 19 40
bubbles 0.04 -4 1.1 36 620
bubbles 0.02 -5 0.5 14 210
finish -16 room 30 -9

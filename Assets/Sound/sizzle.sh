# Lava or molten iron scorches the car.
noise 0 -4 1.2 white highpass 3200 lowpass 10000 tremolo 23 30 fade t 0.02 1.2 0.9
crackle 0 0 1.2 120 highpass 1800 lowpass 9000 fade t 0 1.2 0.8
bubbles 0 -7 1.1 10 190
whoosh 0 -6 0.4 700,250
finish -20

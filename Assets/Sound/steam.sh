# A valve lets off steam.
ring 0 -8 0.12 640,1130,1950
noise 0.01 0 1.3 white bandpass 4200 0.7q lowpass 9000 fade t 0.02 1.3 1
whoosh 0 -7 1 1900,1500,900
noise 0.03 -14 1 white bandpass 2900 40q fade t 0.1 1 0.7
finish -20

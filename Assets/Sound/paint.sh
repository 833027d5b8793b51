# A new colour: a shaken can and a spray.
ring 0 -3 0.06 2100,3350,5200
ring 0.08 -6 0.06 1850,3100,4900
ring 0.16 -3 0.06 2100,3350,5200
noise 0.24 0 0.5 white bandpass 5500 0.9q lowpass 10000 fade q 0.02 0.5 0.2
whoosh 0.24 -10 0.5 2400,3200,2600
finish -22

# A shield hums into life around the car.
tone 0 -2 0.9 sawtooth 82/330 lowpass 1600 tremolo 22 60 fade q 0.05 0.9 0.5
whoosh 0 -6 0.7 400,1600,4200
ring 0.3 -4 1 1319,1325,1976,2640
finish -18 room 50 -6

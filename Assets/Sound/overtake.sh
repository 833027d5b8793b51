# A place is gained: a car flashes past.
whoosh 0 -2 0.6 700,2800,900,400
pulses 0 0 0.7 230,225,150,135 1,0.7 highpass 200 lowpass 2500 grit 14 fade t 0.25 0.7 0.42
notes 0.2 -5 29 "Be6" fade t 0 0.7 0.3
finish -18

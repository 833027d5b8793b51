# A meteor screams down; its impact is an explosion of its own.
whoosh 0 -1 1.6 4200,2400,1100,400
tone 0 -13 1.6 triangle 2100/420 tremolo 21 35 fade q 0.5 1.6 0.4
noise 0 0 1.7 pink highpass 50 lowpass 420 tremolo 17 50 grit 10 fade t 1.1 1.7 0.5
crackle 0.2 -9 1.5 70 bandpass 1800 0.7q fade t 0.8 1.5 0.5
finish -16

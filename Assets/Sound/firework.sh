# A firework whistles up, bursts and crackles.
tone 0 -15 0.55 sine 1100/2900 tremolo 40 40 fade q 0.05 0.55 0.15
whoosh 0 -14 0.55 1200,4200
crack 0.56 0 0.2 1400 grit 16
thump 0.56 -6 0.4 150
crackle 0.72 -6 1.2 55 highpass 2200 lowpass 10000 fade t 0.1 1.2 0.9
finish -16 room 70 -5

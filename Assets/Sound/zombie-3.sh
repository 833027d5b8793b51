# A zombie is run down: crunching bones and a gargled "bleurgh".
thump 0 -2 0.25 175
crackle 0 0 0.16 110 bandpass 2400 0.9q grit 10
debris 0.02 -8 0.4 36 1100 0.03
throat 0.07 -6 0.7 105,135,95,62 e,r,a,r 0.9 tremolo 23 70 grit 10
bubbles 0.1 -10 0.6 45 420
finish -13 room 20 -10

# A zombie is run down: a hollow bonk on the bonnet and a puzzled "uh-oh".
thump 0 -2 0.24 165
ring 0 -3 0.24 330,560,905 grit 8
crackle 0 -5 0.22 200 bandpass 1800 1q decay 0.35
bubbles 0.02 -8 0.26 60 600
throat 0.11 -7 0.16 170,185 a,r 0.55 grit 10
throat 0.33 -7 0.42 135,125,92 o,o,u 0.7 grit 10
finish -13 room 20 -10

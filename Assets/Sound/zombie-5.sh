# A big zombie is run down: a belly flop and a belch.
thump 0 -2 0.45 115
noise 0 -3 0.25 pink lowpass 1300 decay 0.25 grit 14
whoosh 0.01 -7 0.35 1700,450,900 tremolo 33 90
throat 0.1 -6 0.7 62,84,70,48 u,o,a,r 1 grit 16 lowpass 3200
bubbles 0.05 -8 0.6 28 240
finish -13 room 25 -9

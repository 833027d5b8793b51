# A zombie is run down: a thud, a splat and a long "ouaagh".
thump 0 -2 0.28 160
crack 0 -3 0.09 1100 grit 12
bubbles 0.01 -6 0.32 70 520 grit 8
crackle 0.01 -6 0.25 190 bandpass 2100 1q decay 0.4
throat 0.06 -7 0.65 125,150,110,72 o,a,a,u 0.7 grit 10
finish -13 room 20 -10

# A zombie is run down: the wind knocked out of it, "oof", and a squelch.
thump 0 -2 0.3 135
crack 0 -4 0.07 800 grit 14
throat 0.03 -6 0.3 175,150,85 u,o,u 0.45 grit 12
whoosh 0.02 -6 0.3 2600,700,1500 tremolo 42 90
bubbles 0.12 -8 0.4 40 340
finish -13 room 20 -10

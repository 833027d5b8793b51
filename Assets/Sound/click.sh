# Any button: a chunky dashboard switch.
crack 0 -3 0.025 3200
ring 0 0 0.07 820,1370,2290
thump 0 -9 0.07 260
crack 0.035 -12 0.02 4800
finish -22

# Coins change hands: a till and a handful of change.
crack 0 -6 0.05 1800
thump 0 -12 0.1 200
ring 0.05 -2 0.8 2093,2101,4210,5650
debris 0.06 0 0.85 34 4200 0.13
finish -18 room 25 -10

# A money box spills its coins.
crack 0 -7 0.05 1700
thump 0 -11 0.12 240
ring 0 -2 0.2 1568,3140,4720
ring 0.08 0 0.65 2093,2099,4190,6290
debris 0.08 -4 0.65 38 4400 0.1
finish -17 room 25 -9

# Something rattles inside a chest.
debris 0 0 0.75 26 330 0.08 tremolo 8 70
debris 0.02 -7 0.75 36 2400 0.06 tremolo 8 80
thump 0 -8 0.12 170
thump 0.19 -10 0.12 190
thump 0.37 -9 0.12 215
finish -19 room 20 -10

# A heavy chest lands.
thump 0 -4 0.45 135
ring 0 -3 0.22 175,290,470,760
crack 0 -4 0.1 1100
debris 0.03 -11 0.45 36 2600 0.08
thump 0.15 -15 0.18 150
finish -14 room 30 -8

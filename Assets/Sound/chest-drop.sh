# A heavy chest lands.
thump 0 -7 0.45 135
ring 0 0 0.3 350,215,560,880
crack 0 0 0.1 1100
debris 0.03 -8 0.45 36 2600 0.08
thump 0.15 -15 0.18 150
finish -14 room 30 -8

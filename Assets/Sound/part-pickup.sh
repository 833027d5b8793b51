# A spare part is snatched up: a spanner's clink, pitched upwards.
crack 0 -6 0.02 3800
ring 0 -2 0.16 988,1660,2740
ring 0.06 0 0.42 1480,2230,3710
tone 0 -9 0.12 triangle 370/1110 fade q 0.005 0.12 0.04
thump 0 -12 0.08 260
finish -18 room 30 -8

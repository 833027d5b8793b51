# A window slides in and latches.
whoosh 0 -2 0.22 350,900,2600
thump 0.17 -6 0.14 200
ring 0.17 -5 0.16 590,1010,1720,2950
crack 0.17 -8 0.03 3500
finish -20 room 20 -10

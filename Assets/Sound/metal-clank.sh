# Something of heavy steel is struck.
ring 0 0 0.9 287,293,671,1123,1690,2480,3710 grit 6
crack 0 -2 0.05 2800
thump 0 -8 0.16 190
finish -16 room 35 -9

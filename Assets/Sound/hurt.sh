# The player's car takes damage.
thump 0 -4 0.22 170
ring 0 -2 0.3 228,391,642,1130 grit 16
crackle 0 -4 0.22 160 bandpass 2200 0.8q decay 0.35
finish -15

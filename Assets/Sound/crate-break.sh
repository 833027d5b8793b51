# A wooden crate bursts and its boards tumble.
thump 0 -6 0.18 190
crack 0 0 0.1 1500 grit 12
ring 0 -3 0.14 215,370,590,940
crackle 0 -1 0.25 170 bandpass 2000 0.6q decay 0.4
debris 0.06 -5 0.65 24 520 0.06
finish -15 room 20 -10

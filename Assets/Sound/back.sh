# Closing a window or stepping back: the switch let go, falling in pitch.
crack 0 -6 0.025 2400
ring 0 -2 0.08 660,1100,1830
ring 0.06 0 0.12 440,740,1210
thump 0.06 -9 0.1 190
finish -22

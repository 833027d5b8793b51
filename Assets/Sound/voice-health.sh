# The announcer calls the repair box.
announce 0 "Repair kit!"
pulses 0.85 -13 0.2 28 1,0.8 highpass 1200 equalizer 3000 5q 12
finish -13 room 50 -5

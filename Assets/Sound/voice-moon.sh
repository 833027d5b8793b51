# The announcer calls the low-gravity box.
announce 0 "Moon gravity!"
tone 0 -19 1.2 sine 400/1400 tremolo 8 60 fade q 0.3 1.2 0.6
finish -13 room 60 -4

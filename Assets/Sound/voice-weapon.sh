# The announcer calls the ammunition box, and a gun is cocked.
announce 0 "Lock and load!"
crack 1.15 -6 0.06 1900
ring 1.28 -6 0.1 840,1450,2600
crack 1.28 -4 0.05 2800
finish -13 room 50 -5

# The announcer calls the rocket box.
announce 0 "Rockets!"
whoosh 0.3 -16 0.8 3200,1800,700
finish -13 room 50 -5

# The announcer calls the nitro box.
announce 0 "Nitro!"
whoosh 0 -15 0.9 600,3800,2000
finish -13 room 50 -5

# The announcer calls the high-gravity box.
announce 0 "Jupiter gravity!"
thump 0 -9 0.9 110
finish -13 room 50 -5

# The announcer calls the box that makes zombies grow.
announce 0 "Huge zombies!"
thump 0 -10 0.6 100
finish -13 speed 0.9 room 55 -5

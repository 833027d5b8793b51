# The announcer calls the box that shrinks zombies, and shrinks a little himself.
announce 0 "Little zombies!"
finish -14 pitch 600 room 40 -6

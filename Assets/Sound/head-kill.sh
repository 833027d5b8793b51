# A zombie loses its head: a cork pops and the announcer approves.
tone 0 -2 0.07 sine 280/1100 decay 0.14
crack 0 -6 0.05 1800
bubbles 0.02 -11 0.3 50 600
announce 0.14 "Heads up!"
finish -13 room 50 -5

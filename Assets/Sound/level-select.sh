# Choosing a level: a pin stabbed into the map, with a twang.
thump 0 -6 0.12 240
crack 0 -5 0.04 2200
notes 0.01 0 27 "E,B,5" treble 8 fade t 0 0.45 0.2
finish -19 room 35 -5

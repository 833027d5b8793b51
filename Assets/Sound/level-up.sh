# A part gains a level: a rush up to a ringing chord.
whoosh 0 -7 0.4 500,1500,5000
notes 0 -3 11 "E^GBe^gb[e'e]10" fade t 0 1.4 0.6
notes 0.3 -2 61 "[EBe^g]8"
drums 0.3 -4 "[C,,^C,]8" fade t 0 1.2 0.8
finish -16 room 45 -6

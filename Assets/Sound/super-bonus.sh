# A set of parts is complete: the guitar climbs and the band hits.
notes 0 0 30 "[E,B,]2[G,D]2[A,E]2[B,^F]2[EBe]16" fade t 0 1.6 0.6
drums 0 -1 "D,2B,,2A,,2F,,2[C,,D,,^C,]16" fade t 0 1.9 1
notes 0.4 -4 55 "[Ee]6"
whoosh 0 -10 0.5 500,1800,5500
notes 0.42 -10 9 "ebe'b'6"
finish -13 room 50 -7

# An achievement is earned: a brass fanfare over guitar.
notes 0 0 61 "[B,E]2[E^G]2[^GB]2[Be]4[^GB]2[Be^g]14"
notes 0.6 -5 30 "[E,,B,,E,]16"
drums 0 -2 "D,,2D,,2D,,2[C,,D,,]4D,,2[C,,^C,]16" fade t 0 2.2 1
notes 0.6 -9 9 "e^gbe'8"
finish -15 room 55 -6

# The five-second sting under the title: a bell, an engine, a riff and the game's name.
notes 0 -5 14 "E24"
pulses 0 -6 1 30,60,130,200 1,0.6,0.9,0.5 lowpass 2000 grit 14 fade q 0.4 1 0.1
notes 0.9 -2 30 "[E,,B,,E,]6[E,,B,,E,]3[G,,D,G,]6[^A,,F,^A,]3[A,,E,A,]6[E,,B,,E,]52" highpass 80 fade t 0 4.1 2
notes 0.9 -6 34 "E,,,6E,,,3G,,,6^A,,,3A,,,6E,,,30"
drums 0.6 0 "D,,2D,,2D,,2[C,,^C,]6C,,3D,,6C,,3D,,2B,,2F,,2[C,,^C,A,]30"
announce 2.6 "Gravel, and Graves!"
finish -13 room 60 -6 fade t 0 5 0.6

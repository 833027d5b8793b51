# The race button: the starter turns, the engine roars and a guitar answers.
crack 0 -8 0.03 3000
pulses 0 -8 0.3 18,28 1,0.6 bandpass 900 2q
pulses 0.2 0 1.1 45,150,185,140,80 1,0.6,0.9,0.5 lowpass 2200 equalizer 400 1q 8 grit 16 fade q 0.03 1.1 0.5
notes 0.2 -4 30 "[E,,B,,E,]16" fade t 0 1.1 0.5
drums 0.2 -4 "[C,,^C,]8" fade t 0 1.3 0.8
finish -14

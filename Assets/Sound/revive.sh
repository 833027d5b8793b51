# The car is rescued: a heartbeat, a jolt and the engine catches.
thump 0 -6 0.2 110
thump 0.18 -4 0.25 130
crackle 0.3 -6 0.25 240 highpass 1500 tremolo 50 90
pulses 0.4 -2 0.9 35,140,165,95 1,0.6,0.9,0.5 lowpass 2000 grit 14 fade q 0.03 0.9 0.4
notes 0.35 -6 11 "EBe[^gb]10"
finish -15 room 40 -8

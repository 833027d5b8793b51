# The lock gives, the lid creaks and the loot shines.
ring 0 -4 0.2 870,1490,2560
crack 0 -3 0.05 2400
pulses 0.05 -8 0.32 45,110,190 1,0.7 bandpass 950 5q fade q 0.04 0.32 0.08
thump 0.35 -4 0.3 160
notes 0.3 -2 46 "EBe^gbe'8"
notes 0.35 -6 52 "[EBe^g]16" fade t 0 1.5 0.7
debris 0.4 -10 1.2 16 5000 0.25
finish -16 room 55 -6

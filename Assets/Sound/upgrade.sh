# Buying an upgrade: an impact wrench, a clank and a rising chime.
pulses 0 -3 0.3 34,48 1,0.8 highpass 700 equalizer 2300 4q 12 grit 12
tone 0 -17 0.3 sawtooth 700/1500 bandpass 1800 1q fade q 0.03 0.3 0.05
ring 0.3 -2 0.45 494,1180,1930,3120
thump 0.3 -5 0.2 190
notes 0.33 -2 9 "e^gbe'6" fade t 0 1 0.5
finish -16 room 30 -8

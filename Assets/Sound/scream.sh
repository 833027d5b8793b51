# The scream in the dark that ends the last race.
throat 0 0 2.3 520,880,930,900,860,780,480 a,a,a,e,a 0.4 speed 1.12 grit 14 lowpass 6500
throat 0.02 -9 2.3 500,850,905,870,830,750,450 a,e,a 0.9 speed 1.12
whoosh 0 -15 2 2600,3400,2400
finish -13 room 85 -1

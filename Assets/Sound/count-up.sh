# One tick of a sum counting up; short enough to repeat quickly.
ring 0 0 0.09 1976,2960,5270
crack 0 -9 0.012 5000
finish -26

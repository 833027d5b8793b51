# A star or a medal is slammed onto the result.
thump 0 -4 0.25 180
crack 0 -5 0.06 2500
ring 0.01 -2 0.9 1319,1976,2645,3960
finish -17 room 40 -8

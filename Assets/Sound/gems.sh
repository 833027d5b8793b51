# Gems change hands: a glassy run upwards.
notes 0 0 8 "be'^f'b'8" fade t 0 1 0.5
debris 0.04 -7 0.9 20 5200 0.28
whoosh 0 -18 0.5 3000,6500
finish -18 room 55 -4

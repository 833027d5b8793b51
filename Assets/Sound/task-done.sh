# A daily task is done: a rubber stamp and three bright notes.
thump 0 -4 0.16 200
crack 0 -4 0.06 1400
notes 0.08 -1 11 "B2e2[^gb]10" fade t 0 1.2 0.6
notes 0.08 -6 27 "B,2E2[^GB]8"
finish -17 room 40 -6

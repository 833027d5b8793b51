# Loop: the lock-on signal while the rocket bonus runs.
loop 0.5
tone 0.02 0 0.07 sine 1320 bandpass 1320 12q
tone 0.02 -11 0.05 sine 2640 bandpass 2640 20q
tone 0.14 -9 0.05 sine 990 bandpass 990 10q
finish -22

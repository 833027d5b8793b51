# Loop: the lock-on signal while the rocket bonus runs.
loop 0.5
tone 0.02 0 0.5 sine 1320 synth square amod 2 0 0 14 bandpass 1320 12q
tone 0.02 -11 0.5 sine 2640 synth square amod 2 0 0 10 bandpass 2640 20q
tone 0.14 -9 0.5 sine 990 synth square amod 2 0 0 10 bandpass 990 10q
finish -23

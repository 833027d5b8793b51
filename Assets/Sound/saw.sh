# Loop: a circular saw, played at pitch 0.8 (free) to 1.6 (biting).
loop 2
pulses 0 -2 2 120 1,0.7 highpass 200 lowpass 3200 grit 14
tone 0 -7 2 sawtooth 720 bandpass 1900 1q tremolo 15 45
tone 0 -14 2 sawtooth 727 bandpass 2800 2q
noise 0 -9 2 white bandpass 3600 2q tremolo 60 80
finish -19

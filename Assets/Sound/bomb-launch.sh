# A bomb leaves its tube with a hollow thoomp.
thump 0 -4 0.3 210
noise 0 -1 0.3 white bandpass 330 9q decay 0.3
crack 0 -6 0.05 1500
whoosh 0.03 -11 0.5 600,1800,2200
tone 0.1 -22 0.5 sine 1900/1200 fade q 0.15 0.5 0.3
finish -14 room 25 -9

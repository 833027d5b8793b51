# The next car rolls into view.
whoosh 0 0 0.3 400,1900,1100,500
crackle 0.04 -12 0.26 220 bandpass 2200 0.7q fade q 0.08 0.26 0.15
thump 0.22 -13 0.12 140
finish -22

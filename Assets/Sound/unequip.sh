# Taking a part off: a latch springs and it slides out.
crack 0 -2 0.03 2600
ring 0 -2 0.14 760,1290,2140
whoosh 0.02 -7 0.2 2800,900
ring 0.17 -4 0.2 390,690,1230
finish -21

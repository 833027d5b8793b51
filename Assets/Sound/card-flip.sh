# A card is turned over.
whoosh 0 -4 0.13 1200,4200
crack 0.1 0 0.045 2600
thump 0.1 -13 0.06 300
ring 0.11 -14 0.3 2637,3951
finish -22

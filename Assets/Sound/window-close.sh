# A window slides away.
crack 0 -8 0.03 2800
ring 0 -8 0.09 520,930,1610
whoosh 0.01 0 0.24 2200,800,300
finish -23

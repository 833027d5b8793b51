# Changing a tab or opening an info panel: two light ticks.
ring 0 -4 0.05 1150,1980,3300
crack 0 -6 0.015 4500
ring 0.045 0 0.08 1480,2510,4100
thump 0.045 -14 0.05 320
finish -24

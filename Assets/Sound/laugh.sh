# The announcer enjoys a long kill streak: "mwa-ha-ha-ha-haaa".
throat 0 0 0.4 95,130,158 u,o,a,a 0.45 grit 12
at=0.44
for hz in 165 150 136 122; do
    whoosh $at -14 0.1 1400,1100
    throat "$(calc "$at + 0.05")" 0 0.16 $hz,$((hz - 28)) a 0.5 grit 12
    throat "$(calc "$at + 0.05")" -7 0.16 $((hz / 2)),$((hz / 2 - 14)) o 0.8
    at=$(calc "$at + 0.22")
done
whoosh $at -14 0.1 1400,1100
throat 1.37 0 0.6 118,98,66 a,a,o 0.8 grit 12
finish -14 speed 0.92 room 65 -3

# The announcer enjoys a long kill streak: "mwa-ha-ha-ha-haaa".
ha() {
    throat "$1" 0 0.17 "$2,$(($2 - 28))" a 0.5 grit 12
    throat "$1" -7 0.17 "$(($2 / 2)),$(($2 / 2 - 14))" o 0.8
}
throat 0 0 0.4 95,130,158 u,o,a,a 0.45 grit 12
ha 0.49 165
ha 0.71 150
ha 0.93 136
ha 1.15 122
throat 1.37 0 0.6 118,98,66 a,a,o 0.8 grit 12
noise 0.35 -15 1.1 pink bandpass 1300 1.5q tremolo 4.55 100 fade t 0.08 1.1 0.08
finish -14 speed 0.92 room 65 -3

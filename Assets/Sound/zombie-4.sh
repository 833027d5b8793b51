# A zombie is run down and sent flying with a thin "waaeee".
thump 0 -2 0.24 190
crack 0 -2 0.08 1500 grit 12
bubbles 0.01 -7 0.28 75 700 grit 8
throat 0.05 -7 0.8 230,390,350,290,220 u,a,e,i 0.35 grit 8 fade t 0 0.8 0.55
finish -13 room 30 -8

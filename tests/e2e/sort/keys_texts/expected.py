# Writes expected/OUT.TXT and expected/OUT.DAT from the layout: the cases of
# data.tab in the order order.R prints (7 3 8 6 4 2 9 5).
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

variables = [("Plot", "N", 4, 3, 0), ("Name", "T", 8, 8, 0), ("Yield", "N", 4, 5, 1), ("Block", "N", 4, 2, 0)]
data = {2: ("Zebra", 3.25, 2), 3: ("apple", 2.5, 1), 4: ("Apple", 6.0, 2), 5: ("apple", 1.5, 2),
        6: ("mango", None, 1), 7: ("Zebra", 7.75, 1), 8: ("mango", -2.0, 1), 9: ("ap ple", 5.0, 2)}
order = [7, 3, 8, 6, 4, 2, 9, 5]
cases = [[float(p), data[p][0], data[p][1], float(data[p][2])] for p in order]
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
title = "Variety names over two blocks"
L.write(os.path.join(here, "expected", "OUT.TXT"), L.txt(20, len(cases), title, variables))
L.write(os.path.join(here, "expected", "OUT.DAT"), L.dat(20, variables, cases))

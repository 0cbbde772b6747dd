# Writes expected/DATA.TXT and DATA.DAT: the pair as data.tab built it.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

variables = [("Block", "N", 4, 4, 0), ("Yield", "N", 4, 5, 1), ("Plot", "T", 4, 4, 0)]
cases = [[1.0, 2.5, "p1"], [2.0, 3.5, "p2"], [3.0, 4.5, "p3"]]
out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
L.write(os.path.join(out, "DATA.TXT"), L.txt(16, 3, "Three plots", variables))
L.write(os.path.join(out, "DATA.DAT"), L.dat(16, variables, cases))
# The second run was cancelled and its backups kept: the same pair.
L.write(os.path.join(out, "DATA.@TX"), L.txt(16, 3, "Three plots", variables))
L.write(os.path.join(out, "DATA.@DA"), L.dat(16, variables, cases))

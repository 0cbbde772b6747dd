import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import pair5
import verda_layout as L
other_vars = [("X", "N", 4, 5, 1)]
other_txt = L.txt(8, 1, "Other", other_vars)
other_dat = L.dat(8, other_vars, [[1.0]])
cases = [[1.5, "A"], [2.5, "Zz"], [3.5, "C"], [4.5, "D"], [5.5, "E"]]
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
os.makedirs(os.path.join(here, "files"), exist_ok=True)
for d in ("expected", "files"):
    open(os.path.join(here, d, "OTHER.TXT"), "wb").write(other_txt)
    open(os.path.join(here, d, "OTHER.DAT"), "wb").write(other_dat)
open(os.path.join(here, "expected", "FRESH.TXT"), "wb").write(pair5.TXT)
open(os.path.join(here, "expected", "FRESH.DAT"), "wb").write(
    L.dat(20, [("Yield", "N", 4, 5, 1), ("Variety", "T", 6, 6, 0)], cases))

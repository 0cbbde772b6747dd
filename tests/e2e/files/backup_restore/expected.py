import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
import pair5
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L
variables = [("Yield", "N", 4, 5, 1), ("Variety", "T", 6, 6, 0)]
after = L.dat(20, variables, [[1.5, "A"], [2.5, "B"], [3.5, "C"], [4.5, "D"], [5.5, "Q"]])
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
for name, data in (("DATA.TXT", pair5.TXT), ("DATA.DAT", after), ("DATA.&TX", pair5.TXT), ("DATA.&DA", pair5.DAT)):
    open(os.path.join(here, "expected", name), "wb").write(data)

# Writes expected/DATA.TXT, DATA.DAT and ROOT.FNC. The new variable 4 over
# cases 2-5 of SQRT(V1)*V2-1, by hand (exact in float32): case 2
# sqrt(9)*3.25-1 = 8.75; case 3 SQRT of -1 is out of bounds: missing; case 4
# has no yield: missing; case 5 sqrt(0.25)*8-1 = 3. Case 1 is outside the
# range and keeps the blank field of a new variable.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

variables = [("Rate", "N", 4, 5, 1), ("Yield", "N", 4, 6, 2), ("Plot", "T", 6, 6, 0),
             ("Root yield", "N", 4, 7, 1)]
cases = [[4.0, 2.5, "a1", None], [9.0, 3.25, "a2", 8.75], [-1.0, 4.0, "a3", None],
         [16.0, None, "a4", None], [0.25, 8.0, "a5", 3.0]]
out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
L.write(os.path.join(out, "DATA.TXT"), L.txt(20, 5, "Nitrogen rates", variables))
L.write(os.path.join(out, "DATA.DAT"), L.dat(20, variables, cases))
# Six rows, trailing blanks removed, each ended by a line feed.
L.write(os.path.join(out, "ROOT.FNC"), b"SQRT(V1)\n*V2-1\n\n\n\n\n")

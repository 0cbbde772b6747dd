# Writes expected/DATA.TXT and expected/DATA.DAT from the layout.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
import verda_layout as L

variables = [("Plot", "N", 4, 5, 1), ("Name", "T", 6, 6, 0)]
cases = [[float(i), "p%d" % i] for i in range(1, 61)]
cases[44][0] = 450.0
cases[45][0] = 460.0
cases[28][0] = 250.0
cases[59][1] = "zz"
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
L.write(os.path.join(here, "expected", "DATA.TXT"), L.txt(12, 60, "Sixty plots", variables))
L.write(os.path.join(here, "expected", "DATA.DAT"), L.dat(12, variables, cases))

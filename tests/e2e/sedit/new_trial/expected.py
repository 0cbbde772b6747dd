# Writes expected/TRIAL.TXT and expected/TRIAL.DAT from the layout.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
import verda_layout as L

variables = [("Yield", "N", 4, 7, 1), ("Variety", "T", 8, 8, 0)]
cases = [[2.5, "Sonora"], [3.25, "Lerma"], [7.0, "abc"]]
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
L.write(os.path.join(here, "expected", "TRIAL.TXT"), L.txt(20, 3, "Wheat 1989", variables))
L.write(os.path.join(here, "expected", "TRIAL.DAT"), L.dat(20, variables, cases))

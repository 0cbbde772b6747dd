# Writes expected/DATA.*: the two variables as the define form makes them
# (a number 7.1; a text of 6 showing 7, its default) and the three cases
# of files/IN.CSV read by hand (run: python3 expected.py).
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as vl

variables = [("Yield", "N", 4, 7, 1), ("Name", "T", 6, 7, 0)]
cases = [[1.5, "abc"], [2.0, "defghi"], [None, None]]
vl.write_pair(os.path.join(here, "expected"), "Empty", variables, cases, 20)

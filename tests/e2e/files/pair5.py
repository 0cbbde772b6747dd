# The pair mkdata makes of data.tab in these cases, from the layout.
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sedit"))
import verda_layout as L

variables = [("Yield", "N", 4, 5, 1), ("Variety", "T", 6, 6, 0)]
cases = [[1.5, "A"], [2.5, "B"], [3.5, "C"], [4.5, "D"], [5.5, "E"]]
TXT = L.txt(20, 5, "Wheat trial", variables)
DAT = L.dat(20, variables, cases)

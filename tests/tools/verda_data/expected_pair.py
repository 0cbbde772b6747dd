"""Writes expected/PLOTS.TXT and expected/PLOTS.DAT: the pair that importing
r_style.csv (or sheet_style.csv) with --title="Plot yields" must give, laid
out from its description by the independent writer of verda_layout.py.
  python3 tests/tools/verda_data/expected_pair.py   (from the repository root)
"""
import os
import sys

sys.path.insert(0, "tests/e2e/sedit")
import verda_layout as v

variables = [("plot", "N", 4, 1, 0), ("yield", "N", 4, 4, 2), ("variety", "T", 14, 14, 0)]
cases = [[1, 5.25, "Bonus"], [2, None, "Sanilac, early"], [3, v.f32(-0.1), 'She said "go"'], [4, 1200.5, "Caf\u00e9"]]
os.makedirs("tests/tools/verda_data/expected", exist_ok=True)
v.write("tests/tools/verda_data/expected/PLOTS.TXT", v.txt(512, len(cases), "Plot yields", variables))
v.write("tests/tools/verda_data/expected/PLOTS.DAT", v.dat(512, variables, cases))

"""Writes expected/DATA.TXT and expected/DATA.DAT of the NONORTHO cases that
store: the fixture's cases followed by one case per level of the second
grouping (the level, each response's corrected mean from stored.txt, which
expected_reports.R writes; missing where the level has no data), laid out by
tests/e2e/sedit/verda_layout.py without the program.
Run after expected_reports.R: python3 tests/e2e/nonortho/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def case(name, g2, lo2, responses):
    title, variables, cases, size = L.read_tab(os.path.join(here, name, "data.tab"))
    appended = []
    for k, line in enumerate(open(os.path.join(here, name, "stored.txt"))):
        new = [None] * len(variables)
        new[g2 - 1] = float(lo2 + k)
        for v, text in zip(responses, line.split()):
            new[v - 1] = None if text == "NA" else L.f32(float(text))
        appended.append(new)
    out = os.path.join(here, name, "expected")
    all_cases = cases + appended
    L.write(os.path.join(out, "DATA.TXT"), L.txt(size, len(all_cases), title, variables))
    L.write(os.path.join(out, "DATA.DAT"), L.dat(size, variables, all_cases))


case("unbalanced", 2, 1, [3, 4])
case("one_per_cell", 2, 1, [3])

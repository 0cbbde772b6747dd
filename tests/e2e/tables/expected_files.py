"""Writes expected/DATA.TXT and expected/DATA.DAT of the TABLES cases that
store: the fixture's cases followed by one case per row of every table (its
grouping values, the missing value outside the table; each data variable's
mean in single precision), from stored.txt, which expected_reports.R writes,
laid out by tests/e2e/sedit/verda_layout.py without the program.
Run after expected_reports.R: python3 tests/e2e/tables/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def case(name, groups, data):
    title, variables, cases, size = L.read_tab(os.path.join(here, name, "data.tab"))
    appended = []
    for line in open(os.path.join(here, name, "stored.txt")):
        words = line.split()
        new = [None] * len(variables)
        for v, text in zip(groups + data, words):
            new[v - 1] = None if text in ("NA", "-Inf") else L.f32(float(text))
        appended.append(new)
    out = os.path.join(here, name, "expected")
    all_cases = cases + appended
    L.write(os.path.join(out, "DATA.TXT"), L.txt(size, len(all_cases), title, variables))
    L.write(os.path.join(out, "DATA.DAT"), L.dat(size, variables, all_cases))


case("warpbreaks", [1, 2], [3])
case("missing", [1], [2, 3])

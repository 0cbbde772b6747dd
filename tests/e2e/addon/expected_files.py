"""Writes the ADDON cases' source files (files/*.TXT, *.DAT) and the
expected original (expected/DATA.TXT, DATA.DAT), laid out by
tests/e2e/sedit/verda_layout.py without the program: appended cases are the
source's values moved by the map, every other variable blank.
Run from anywhere: python3 tests/e2e/addon/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def original(name):
    return L.read_tab(os.path.join(here, name, "data.tab"))


def appended(cases, variables, source_cases, pairs, first, last):
    for row in source_cases[first - 1:last]:
        new = [None] * len(variables)
        for s, t in pairs:
            v = row[s - 1]
            if variables[t - 1][1] == "T" and v is not None:
                v = v.rstrip(" ")[:variables[t - 1][2]] or None
            new[t - 1] = v
        cases.append(new)


# itself: all cases, then 2..3.
title, variables, cases, size = original("itself")
source = [list(r) for r in cases]
ident = [(v, v) for v in range(1, len(variables) + 1)]
appended(cases, variables, source, ident, 1, 4)
appended(cases, variables, source, ident, 2, 3)
L.write_pair(os.path.join(here, "itself", "expected"), title, variables, cases, size)

# swap: OTHER holds the variables in another order; its name (1) goes to 3,
# its yield (2) to 2, its plot (3) to 1; Code (4) stays blank. Cases 2..3,
# then all of them. A missing yield stays missing.
other_vars = [("Variety", "T", 10, 10, 0), ("Yield", "N", 4, 6, 2), ("Plot", "N", 4, 3, 0),
              ("Remark", "T", 8, 8, 0)]
other_cases = [["Alpha", L.f32(4.25), 11.0, "x"], ["Beta", None, 12.0, "y"],
               ["Gamma  Ten", L.f32(-1.5), 13.0, None]]
L.write_pair(os.path.join(here, "swap", "files"), "Other trial", other_vars, other_cases, 26, "OTHER")
L.write_pair(os.path.join(here, "swap", "files"), "No cases", other_vars, [], 26, "NOCASE")
title, variables, cases, size = original("swap")
appended(cases, variables, other_cases, [(1, 3), (2, 2), (3, 1)], 2, 3)
appended(cases, variables, other_cases, [(1, 3), (2, 2), (3, 1)], 1, 3)
L.write_pair(os.path.join(here, "swap", "expected"), title, variables, cases, size)

# damaged: BAD is OTHER with the marker of case 2 damaged; Variety into Name
# for case 1 only.
bad = bytearray(L.dat(26, other_vars, other_cases))
bad[27] = ord("#")
L.write(os.path.join(here, "damaged", "files", "BAD.TXT"), L.txt(26, 3, "Damaged", other_vars))
os.makedirs(os.path.join(here, "damaged", "files"), exist_ok=True)
L.write(os.path.join(here, "damaged", "files", "BAD.DAT"), bytes(bad))
title, variables, cases, size = original("damaged")
appended(cases, variables, other_cases, [(1, 3)], 1, 1)
L.write_pair(os.path.join(here, "damaged", "expected"), title, variables, cases, size)

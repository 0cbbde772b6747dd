"""Writes expected/DATA.TXT and expected/DATA.DAT of the GROUPIT cases: the
fixture's cases with the group numbers worked out here (the first limit, as
a single-precision number, not below the value) and laid out by
tests/e2e/sedit/verda_layout.py without the program.
Run from anywhere: python3 tests/e2e/groupit/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def group(value, limits):
    for g, limit in enumerate(limits, 1):
        if value <= L.f32(limit):
            return g
    return len(limits)


def case(name, quantitative, target, limits, first, last, new_variable=None):
    title, variables, cases, size = L.read_tab(os.path.join(here, name, "data.tab"))
    if new_variable:
        variables.append(new_variable)
        for row in cases:
            row.append(None)
    limits = limits + [999999.0]
    for row in cases[first - 1:last]:
        x = row[quantitative - 1]
        row[target - 1] = None if x is None else float(group(x, limits))
    L.write_pair(os.path.join(here, name, "expected"), title, variables, cases, size)


# The new variable takes the define form's defaults: numeric, 7.1.
case("limits", 2, 4, [0.3, 10, 20.1], 1, 10, ("Group", "N", 4, 7, 1))
case("one_group", 2, 3, [], 2, 4)

# damaged: nothing written; the pair as the fixture left it.
import tempfile
with tempfile.NamedTemporaryFile("w", suffix=".tab", delete=False) as t:
    t.writelines(l for l in open(os.path.join(here, "damaged", "data.tab")) if not l.startswith("set "))
title, variables, cases, size = L.read_tab(t.name)
os.unlink(t.name)
out = os.path.join(here, "damaged", "expected")
L.write_pair(out, title, variables, cases, size)
dat = bytearray(open(os.path.join(out, "DATA.DAT"), "rb").read())
dat[2 * (size + 1)] = ord("#")
L.write(os.path.join(out, "DATA.DAT"), bytes(dat))

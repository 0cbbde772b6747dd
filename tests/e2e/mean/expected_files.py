"""Writes expected/DATA.TXT and expected/DATA.DAT of the MEAN cases: the
fixture's cases followed by one appended case per group with cases (the
group value, each dependent variable's scaled mean in single precision, the
other variables missing or blank), laid out by tests/e2e/sedit/verda_layout.py
without the program. Run from anywhere: python3 tests/e2e/mean/expected_files.py
"""
import math, os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def case(name, first, last, g, lo, hi, deps, factors=None):
    factors = factors or [1.0] * len(deps)
    title, variables, cases, size = L.read_tab(os.path.join(here, name, "data.tab"))
    groups = {}
    for row in cases[first - 1:last]:
        x = row[g - 1]
        if x is None or not (lo <= math.trunc(x) <= hi):
            continue
        groups.setdefault(math.trunc(x), []).append(row)
    appended = []
    for level in sorted(groups):
        new = [None] * len(variables)
        new[g - 1] = float(level)
        for v, factor in zip(deps, factors):
            values = [r[v - 1] for r in groups[level] if r[v - 1] is not None]
            if values:
                new[v - 1] = L.f32(sum(values) / len(values) * factor)
        appended.append(new)
    out = os.path.join(here, name, "expected")
    os.makedirs(out, exist_ok=True)
    all_cases = cases + appended
    L.write(os.path.join(out, "DATA.TXT"), L.txt(size, len(all_cases), title, variables))
    L.write(os.path.join(out, "DATA.DAT"), L.dat(size, variables, all_cases))


case("scaling", 1, 8, 2, 1, 4, [3, 4], [10.0, 1.0])
case("wide", 1, 8, 1, 1, 300, list(range(2, 13)))

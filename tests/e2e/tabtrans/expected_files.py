"""Writes expected/DATA.TXT and expected/DATA.DAT of the TABTRANS cases,
laid out by tests/e2e/sedit/verda_layout.py without the program: each
combination of source values is numbered by its first appearance (as R's
match(x, unique(x)) numbers them, a missing value a level of its own) and
every case of a combination gets the answers typed for it.
Run from anywhere: python3 tests/e2e/tabtrans/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def first_appearance(keys):
    seen = []
    return [seen.index(k) if k in seen else (seen.append(k) or len(seen) - 1) for k in keys], seen


def case(name, sources, destinations, answers, new_variables=()):
    title, variables, cases, size = L.read_tab(os.path.join(here, name, "data.tab"))
    for v in new_variables:
        variables.append(v)
        for row in cases:
            row.append(None)
    keys = [tuple(row[s - 1] for s in sources) for row in cases]
    levels, seen = first_appearance(keys)
    assert len(seen) == len(answers), (seen, answers)
    for row, level in zip(cases, levels):
        for d, value in zip(destinations, answers[level]):
            row[d - 1] = value
    L.write_pair(os.path.join(here, name, "expected"), title, variables, cases, size)


# (A, 1.5) -> 1, 10; (B, 1.5) -> 2, blank; (A, missing) -> 3, 30.
case("codes", [2, 3], [4, 5], [(1.0, 10.0), (2.0, None), (3.0, 30.0)], [("New code", "N", 4, 7, 1)])

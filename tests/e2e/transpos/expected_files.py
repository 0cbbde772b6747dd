"""Writes expected/DEST.TXT and expected/DEST.DAT of the TRANSPOS cases,
laid out by tests/e2e/sedit/verda_layout.py without the program: each
transferred number is what the change log carries, "%-12.4f" of the
single-precision value read back as a number (so 1.234567 arrives as
1.2346), a missing value stays missing, a text is cut to the destination's
width. Run from anywhere: python3 tests/e2e/transpos/expected_files.py
"""
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


def logged(x):
    return None if x is None else L.f32(float("%-12.4f" % x))


def dest_vars():
    # As the define form leaves them: numbers 7.1, a text of 8 showing 7.
    return [("Plot", "N", 4, 7, 1), ("Yield", "N", 4, 7, 1), ("Name", "T", 8, 7, 0)]


# intact: all three cases, Plot -> 1, Yield -> 2, Name -> 3.
title, variables, cases, size = L.read_tab(os.path.join(here, "intact", "data.tab"))
dest = [[logged(r[0]), logged(r[1]), r[2]] for r in cases]
L.write_pair(os.path.join(here, "intact", "expected"), "Dest", dest_vars(), dest, 100, "DEST")

# items: DEST exists with two cases; variable to case, case to variable and
# a fill, saved together.
dvars = [("A", "N", 4, 5, 1), ("B", "N", 4, 5, 1), ("C", "N", 4, 5, 1), ("Label", "T", 8, 8, 0)]
before = [[1.0, 2.0, 3.0, "x"], [4.0, 5.0, 6.0, "y"]]
L.write_pair(os.path.join(here, "items", "files"), "Destination", dvars, before, 40, "DEST")
title, variables, src, size = L.read_tab(os.path.join(here, "items", "data.tab"))
after = [list(r) for r in before]
# 3: Yield of cases 1..3 into A, B, C of a new case 3.
after.append([logged(src[0][1]), logged(src[1][1]), logged(src[2][1]), None])
# 4: Plot and Yield of case 1 into B of cases 2..3.
after[1][1], after[2][1] = logged(src[0][0]), logged(src[0][1])
# 5: Name of case 3 into Label of cases 1..4 (case 4 new).
after.append([None, None, None, None])
for r in after:
    r[3] = src[2][2]
L.write_pair(os.path.join(here, "items", "expected"), "Destination", dvars, after, 40, "DEST")

# quit_no: a fill logged, then Quit answered No: DEST as it was.
L.write_pair(os.path.join(here, "quit_no", "files"), "Destination", dvars, before, 40, "DEST")
L.write_pair(os.path.join(here, "quit_no", "expected"), "Destination", dvars, before, 40, "DEST")

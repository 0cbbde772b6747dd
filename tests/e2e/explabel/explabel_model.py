"""The labels of the EXPLABEL cases and the alignment patterns sent to the
printer, written from the description of the label block and not from the
program. python3 explabel_model.py writes each case's data.tab (when it has
one) and expected/.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "expplan"))
import expplan_model as P

PATTERN = ["START**********LINE 1**********END", "*                                *",
           "*            LABEL TEST          *", "*                                *",
           "START**********LINE 5**********END"]


def pattern(across):
    return "".join("  ".join([l] * min(across, 5)) + "\n" for l in PATTERN) + "\n"


def labels(across, name, cases, factors):
    """cases: [plot, rep, level...] (None: blank)."""
    l2 = "*                                * " + " *                                *  " * (across - 1)
    l3 = " FACTOR:                           " + "  FACTOR:                            " * (across - 1)
    out = ""
    for start in range(0, len(cases), across):
        row = cases[start:start + across]
        first = "".join("%5d(PLOT)%3d(REP) %8.8s(EXP)   " % (c[0], c[1], name) for c in row)
        fifth = ""
        for c in row:
            s = ""
            for k in range(factors):
                v = c[2 + k] if 2 + k < len(c) else None
                s += " %s=" % chr(65 + k) + ("   " if v is None else "%3d" % v)
            fifth += s.ljust(36)[:36]
        out += first + "\n" + l2 + "\n" + l3 + "\n" + l2 + "\n" + fifth + "\n\n"
    return out


def write(case, name, data):
    d = os.path.join(here, case, "expected")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data.encode("ascii"))


def data_tab(case, title, names, cases, extra=0):
    lines = ["title " + title, "size 200", "var N 6.0 REPLICATION", "var N 6.0 PLOT NO."]
    lines += ["var N 6.0 " + n for n in names] + ["var N 5.1 Obs %d" % i for i in range(1, extra + 1)]
    lines.append("data")
    lines += [" ".join([str(c[1]), str(c[0])] + [str(v) for v in c[2:]] + ["."] * extra) for c in cases]
    with open(os.path.join(here, case, "data.tab"), "w") as f:
        f.write("\n".join(lines) + "\n")


seven = [[100 + k, 1 + k // 4, k % 2 + 1, k % 3 + 1] for k in range(1, 8)]

if __name__ == "__main__":
    # three_across: 7 plots three across (rows of 3, 3 and 1); the pattern
    # printed twice (N, then Y).
    data_tab("three_across", "Seven plots", ["Variety", "Nitrogen"], seven)
    write("three_across", "REPORT.TXT", labels(3, "DATA", seven, 2))
    write("three_across", "PRINTER.OUT", pattern(3) * 2)
    # align_esc: the pattern of 2 across once, then Esc: no labels.
    data_tab("align_esc", "Seven plots", ["Variety", "Nitrogen"], seven)
    write("align_esc", "PRINTER.OUT", pattern(2))
    # many_vars: twelve observation variables after two factors: five
    # factor columns, the observations blank; five across.
    data_tab("many_vars", "Seven plots", ["Variety", "Nitrogen"], seven, extra=12)
    wide = [c + [None, None, None] for c in seven]
    write("many_vars", "REPORT.TXT", labels(5, "DATA", wide, 5))
    # big_file: EXPPLAN makes 2 x 5003 plots (one factor of 5003 levels from
    # 1, rep 1 in standard order, seed 4, plots from 0 and 10); cases 10001
    # to 10003 are labelled two across.
    cases = [[c[1], c[0]] + c[2:] for c in P.plan_cases(2, [5003], False, 4, [5003], [1], [0, 10])]
    write("big_file", "REPORT.TXT", labels(2, "BIG", cases[10000:10003], 1))

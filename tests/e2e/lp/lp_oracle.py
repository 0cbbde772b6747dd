"""Expected LP reports and NAME.OUT listings, from scipy's HiGHS solver.

  /usr/bin/python3 tests/e2e/lp/lp_oracle.py

writes data.tab, expected/REPORT.TXT and expected/DATA.OUT of each case
below. The optimum, the activities and the dual prices come from
scipy.optimize.linprog; the price ranges are worked out from the optimal
basis (B^-1 A, the reduced costs and the classic ratio rule for the
objective coefficient of a basic column); the iteration count comes from a
separate model of the big-M pivots (most negative reduced cost, first on
ties; smallest ratio). Numbers are formatted half away from zero, as the
program does.
"""
import os
import re
from decimal import Decimal, ROUND_HALF_UP

import numpy as np
from scipy.optimize import linprog

HERE = os.path.dirname(os.path.abspath(__file__))
BIG_M = -900000.0
# The configured printer codes of a fresh configuration: enlarged and
# compressed print on and off.
ON, OFF, CON, COFF = "\x0e", "\x14", "\x0f", "\x12"


def f(spec, x):
    """C's %W.Df rounded half away from zero."""
    m = re.fullmatch(r"%(\d*)\.(\d+)f", spec)
    width, digits = int(m.group(1) or 0), int(m.group(2))
    q = Decimal(x).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    s = format(q, "f")
    if s.startswith("-") and Decimal(s) == 0:
        s = s[1:]
    return s.rjust(width)


def augmented(problem):
    """The program's augmented columns: activities, then per row its slack
    (<=), artificial (=) or artificial and surplus (>=)."""
    a, codes = np.array(problem["a"], float), problem["codes"]
    r, c = a.shape
    cols, cost, kind = [a[:, j] for j in range(c)], list(problem["c"]), ["act"] * c
    for i, code in enumerate(codes):
        e = np.zeros(r)
        e[i] = 1
        if code == 1:
            cols.append(e); cost.append(0.0); kind.append(("slack", i))
        else:
            cols.append(e); cost.append(BIG_M); kind.append(("art", i, code))
            if code == 3:
                cols.append(-e); cost.append(0.0); kind.append(("surplus", i))
    return np.column_stack(cols), np.array(cost), kind


def count_pivots(problem):
    t, cost, kind = augmented(problem)
    b = np.array(problem["rhs"], float)
    r = t.shape[0]
    own = [k for k, kd in enumerate(kind) if kd != "act" and kd[0] in ("slack", "art")]
    basis = list(own)
    k = 0
    while True:
        d = cost[basis] @ t - cost
        e = int(np.argmin(d))
        if d[e] >= 0:
            return k
        rows = [i for i in range(r) if t[i, e] > 0]
        l = min(rows, key=lambda i: (b[i] / t[i, e], i))
        piv = t[l, e]
        t[l] /= piv; b[l] /= piv
        for i in range(r):
            if i != l and t[i, e] != 0:
                b[i] -= t[i, e] * b[l]
                t[i] -= t[i, e] * t[l]
        basis[l] = e
        k += 1


def solve(problem):
    a, codes = np.array(problem["a"], float), problem["codes"]
    rhs, c = np.array(problem["rhs"], float), np.array(problem["c"], float)
    ub = [i for i, k in enumerate(codes) if k != 2]
    eq = [i for i, k in enumerate(codes) if k == 2]
    sign = np.array([1.0 if codes[i] == 1 else -1.0 for i in ub])
    res = linprog(-c,
                  A_ub=(a[ub] * sign[:, None]) if ub else None, b_ub=(rhs[ub] * sign) if ub else None,
                  A_eq=a[eq] if eq else None, b_eq=rhs[eq] if eq else None,
                  bounds=[(0, None)] * a.shape[1], method="highs")
    assert res.status == 0, res.message
    x = res.x
    y = np.zeros(len(codes))  # dZ/db of each row as written
    for k, i in enumerate(ub):
        y[i] = -res.ineqlin.marginals[k] * sign[k]
    for k, i in enumerate(eq):
        y[i] = -res.eqlin.marginals[k]
    ax = a @ x
    excess = np.array([rhs[i] - ax[i] if codes[i] == 1 else (ax[i] - rhs[i] if codes[i] == 3 else 0.0)
                       for i in range(len(codes))])
    reduced = y @ a - c
    return dict(x=x, z=c @ x, y=y, excess=excess, reduced=reduced)


def ranges(problem, sol):
    """Objective ranges of the basic activities from the optimal basis."""
    t, cost, kind = augmented(problem)
    values = list(sol["x"])
    for kd in kind[len(sol["x"]):]:
        values.append(sol["excess"][kd[1]] if kd[0] in ("slack", "surplus") else 0.0)
    basis = [j for j, v in enumerate(values) if v > 1e-9]
    assert len(basis) == t.shape[0], "the examples are not degenerate"
    binv = np.linalg.inv(t[:, basis])
    tab = binv @ t
    # Reduced costs without the big M (the artificial of a >= row mirrors its surplus).
    plain = cost.copy()
    plain[[k for k, kd in enumerate(kind) if kd != "act" and kd[0] == "art"]] = 0.0
    d = plain[basis] @ tab - plain
    for p in range(t.shape[1]):
        if p not in basis and not (kind[p] != "act" and kind[p][0] == "art"):
            assert d[p] > 1e-9, "the examples have one optimum only"
    out = {}
    for row, q in enumerate(basis):
        if kind[q] != "act":
            continue
        lo, lo_col, hi, hi_col = 9e8, -1, -9e8, -1
        for p in range(t.shape[1]):
            if p in basis or abs(tab[row, p]) < 1e-12:
                continue
            if kind[p] != "act" and kind[p][0] == "art" and kind[p][2] == 2:
                continue  # an equality's artificial bounds nothing
            w = d[p] / tab[row, p]
            if w < -1e-12 and w > hi:
                hi, hi_col = w, p
            elif w > 1e-12 and w < lo:
                lo, lo_col = w, p
        out[q] = (lo_col + 1, cost[q] - lo, hi_col + 1, cost[q] - hi)
    return out


def report(problem, sol, pivots, rng, choices):
    r, c = len(problem["codes"]), len(problem["c"])
    o = []
    o.append("\n\n     Data file : %sDATA%s\n" % (ON, OFF))
    o.append("     Title : %s\n\n" % problem["title"])
    o.append("     Function : %sLinear Programming Package%s\n" % (ON, OFF))
    o.append("     Problem Size : %d Rows, %d Columns\n\n" % (r, c))
    blank = "                |                                              |\n"
    o.append("\n\n\n                LP SOLUTION :\n\n")
    o.append("\n\n\n                +----------------------------------------------+\n")
    o.append(blank)
    o.append("                |               OPTIMAL SOLUTION               |\n")
    o.append(blank)
    o.append("                |                %3d Iterations                |\n" % pivots)
    o.append(blank)
    o.append("                |     OBJECTIVE FUNCTION = %s     |\n" % f("%15.4f", sol["z"]))
    o.append(blank)
    o.append("                +----------------------------------------------+\n\n\n")
    o.append("\n\n\n        Activities in solution :\n\n")
    o.append("        +------------------------------+\n")
    o.append("        |  Column  |         Activity  |\n")
    o.append("        |==========|===================|\n")
    for j in range(c):
        o.append("        |    %4d  |     %s  |\n" % (j + 1, f("%12.4f", sol["x"][j])))
    o.append("        +------------------------------+\n")
    if choices[0]:
        o.append("\n\n\n        Shadow Prices and Slacks :\n\n")
        o.append("        +-----------------------------------------+\n")
        o.append("        |   Row  |         Price          Excess  |\n")
        o.append("        |========|================================|\n")
        for i in range(r):
            o.append("        |  %4d  |  %s    %s  |\n" % (i + 1, f("%12.4f", sol["y"][i]), f("%12.4f", sol["excess"][i])))
        o.append("        +-----------------------------------------+\n")
    if choices[1]:
        o.append("\n\n\n        Cost of Forcing in Nonoptimal Activities :\n\n")
        forced = [j for j in range(c) if abs(sol["reduced"][j]) > 1e-9]
        if not forced:
            o.append("        -- There are no nonoptimal activities.\n\n\n")
        else:
            o.append("        +--------------------------+\n")
            o.append("        |  Column        Activity  |\n")
            o.append("        |==========================|\n")
            for j in forced:
                o.append("        |    %4d    %s  |\n" % (j + 1, f("%12.4f", sol["reduced"][j])))
            o.append("        +--------------------------+\n")
    if choices[2]:
        o.append("\n\n\nPrice Range Over Which Optimal Solution Holds :\n\n")
        o.append("   +-----------------------------------------------------------------------+\n")
        o.append("   |           |         Lower Bound          |         Upper Bound        |\n")
        o.append("   |  Column   +------------------------------+----------------------------+\n")
        o.append("   |           |  Activity           Price    |  Activity           Price  |\n")
        o.append("   |===========|==============================|============================|\n")
        for q in sorted(rng):
            la, lp, ua, up = rng[q]
            o.append("   |    %4d   |      %4d  %s  |      %4d  %s |\n" % (q + 1, la, f("%16.4f", lp), ua, f("%15.4f", up)))
        o.append("   +-----------------------------------------------------------------------+\n\n")
    return "".join(o)


def listing(problem, by_row):
    r, c = len(problem["codes"]), len(problem["c"])
    a = problem["a"]
    across, lines = (c, r) if by_row else (r, c)
    sections = (across + 8) // 9
    per_page = max(1, 54 // (lines + 10)) if lines < 44 else 1
    pages = (sections + per_page - 1) // per_page
    o = []
    for s in range(sections):
        if s % per_page == 0:
            o.append("\f\nData file : %sDATA%s\n" % (ON, OFF))
            o.append("Title : %s\n\n" % problem["title"])
            o.append("Function : %sLinear Programming Package%s\n" % (ON, OFF))
            o.append("Problem Size : %d Rows, %d Columns\n\n" % (r, c))
            if pages > 1:
                o.append("Page %3d\n" % (s // per_page + 1))
        first, count = 9 * s, min(9, across - 9 * s)
        o.append("\n\nInitial Matrix")
        o.append(" : Section %3d\n\n        " % (s + 1) if sections > 1 else "\n\n        ")
        if count > 5:
            o.append(CON)
        o.append("Column \n\n Row  " if by_row else "Row \n\n Col. ")
        o.append("".join("       %3d    " % (first + k + 1) for k in range(count)))
        o.append("\n------" + "--------------" * count)
        for line in range(lines):
            o.append("\n%4d  " % (line + 1))
            for k in range(count):
                v = a[line][first + k] if by_row else a[first + k][line]
                o.append(f("%12.4f", v) + "  ")
        o.append("\n------" + "--------------" * count + (COFF if count > 5 else "") + "\n")
    o.append("\n\n\n\n        +------------------------------------------+\n")
    o.append("        |  Row  | Restriction      Right Hand Side |\n")
    o.append("        |=======|==================================|\n")
    for i in range(r):
        o.append("        |  %3d  | " % (i + 1))
        o.append("        %3s " % {1: "<=", 2: "= ", 3: ">="}[problem["codes"][i]])
        o.append("        %s |\n" % f("%12.4f", problem["rhs"][i]))
    o.append("        +------------------------------------------+\n")
    o.append("\n\n\n\n        +--------------------------------+\n")
    o.append("        |  Column  |    Objective Value  |\n")
    o.append("        |==========|=====================|\n")
    for j in range(c):
        o.append("        |     %3d  |       %s  |\n" % (j + 1, f("%12.4f", problem["c"][j])))
    o.append("        +--------------------------------+\n")
    return "".join(o)


def table(problem):
    c = len(problem["c"])
    t = ["# Written by lp_oracle.py: %s" % problem["comment"], "title " + problem["title"]]
    t += ["var N 6.2 Activity %d" % (j + 1) for j in range(c)]
    t += ["var N 2.0 Code", "var N 6.2 Right hand side", "data"]
    for row, code, rhs in zip(problem["a"], problem["codes"], problem["rhs"]):
        t.append(" ".join("%g" % v for v in row) + " %d %g" % (code, rhs))
    t.append(" ".join("%g" % v for v in problem["c"]) + " 0 0")
    return "\n".join(t) + "\n"


CASES = {
    "product_mix": dict(
        comment="the glass works of Hillier and Lieberman (doors and windows over three plants): "
                "x = (2, 6), Z = 36, duals (0, 1.5, 1), c1 from 0 to 7.5, c2 from 2 up",
        title="Product mix, three plants",
        a=[[1, 0], [0, 2], [3, 2]], codes=[1, 1, 1], rhs=[4, 12, 18], c=[3, 5],
        by_row=True, choices=(True, True, True)),
    "three_codes": dict(
        comment="eleven activities under a <=, an = and a >= restriction",
        title="Eleven crops, land, labour and a rotation",
        a=[[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
           [2, 1, 3, 1, 2, 4, 1, 2, 3, 1, 2],
           [1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2]],
        codes=[1, 2, 3], rhs=[10, 18, 6], c=[4, 3, 5, 2, 4.2, 6, 3.5, 4, 5.5, 1, 3],
        by_row=True, choices=(True, True, True)),
    "by_column": dict(
        comment="ten <= restrictions over eighteen activities, listed by column over two sections and two pages",
        title="Eighteen activities over ten resources",
        a=[[((3 * i + 5 * j) % 7) + 1 for j in range(18)] for i in range(10)],
        codes=[1] * 10, rhs=[40 + 3 * i for i in range(10)], c=[((2 * j) % 5) + 1 + j / 10 for j in range(18)],
        by_row=False, choices=(False, False, False)),
}

if __name__ == "__main__":
    for name, p in CASES.items():
        d = os.path.join(HERE, name)
        os.makedirs(os.path.join(d, "expected"), exist_ok=True)
        sol = solve(p)
        rng = ranges(p, sol)
        with open(os.path.join(d, "data.tab"), "w") as out:
            out.write(table(p))
        with open(os.path.join(d, "expected", "REPORT.TXT"), "w") as out:
            out.write(report(p, sol, count_pivots(p), rng, p["choices"]))
        with open(os.path.join(d, "expected", "DATA.OUT"), "w") as out:
            out.write(listing(p, p["by_row"]))
        print(name, "Z =", sol["z"], "x =", np.round(sol["x"], 4), "y =", np.round(sol["y"], 4))

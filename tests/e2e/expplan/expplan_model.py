"""An independent model of the EXPPLAN layout, written from the description
of the design generator and not from the program: the run-time library's
LCG, the odometer over the plot hierarchy drawing one key per group as it
enters it, and an insertion sort of the leaves by their key vectors (equal
keys of two groups above the last level keep the groups' standard order).

python3 expplan_model.py writes expected/ of every case listed at the end;
each case's keys file names the inputs.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "sedit"))
import verda_layout as L


class Lcg:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def product(xs):
    p = 1
    for x in xs:
        p *= x
    return p


def treatment_order(sizes, randomize, rng):
    T = product(sizes)
    order = list(range(1, T + 1))
    if not randomize:
        return order
    levels = len(sizes)
    counter = [0] * levels
    key = [0] * levels
    group = [0] * levels
    entered = [0] * levels
    vectors = []

    def enter(j):
        counter[j] = 1
        key[j] = rng.next()
        group[j] = entered[j]
        entered[j] += 1

    j = 0
    enter(0)
    n = 0
    while True:
        while j + 1 != levels:
            j += 1
            enter(j)
        vec = []
        for lv in range(levels):
            vec.append(key[lv])
            if lv + 1 < levels:
                vec.append(group[lv])
        vectors.append(vec)
        c = n
        while c >= 1:
            a, b = vectors[c - 1], vectors[c]
            if a < b:
                break
            if a > b:
                vectors[c - 1], vectors[c] = b, a
                order[c - 1], order[c] = order[c], order[c - 1]
            c -= 1
        while j >= 0 and counter[j] == sizes[j]:
            j -= 1
        if j < 0:
            break
        counter[j] += 1
        key[j] = rng.next()
        group[j] = entered[j]
        entered[j] += 1
        n += 1
    return order


def levels_of(t, levels, lowest):
    u = t - 1
    out = [0] * len(levels)
    for f in range(len(levels) - 1, -1, -1):
        out[f] = u % levels[f] + lowest[f]
        u //= levels[f]
    return out


def plan_cases(reps, sizes, randomize_first, seed, levels, lowest, first_plots):
    """The cases one EXPPLAN run appends: [rep, plot, levels...]."""
    rng = Lcg(seed)
    cases = []
    for r in range(1, reps + 1):
        order = treatment_order(sizes, r > 1 or randomize_first, rng)
        for k, t in enumerate(order):
            cases.append([r, first_plots[r - 1] + k] + levels_of(t, levels, lowest))
    return cases


def write_expected(case, name, record_size, title, factor_names, cases):
    variables = [("REPLICATION", "N", 4, 6, 0), ("PLOT NO.", "N", 4, 6, 0)]
    variables += [(n, "N", 4, 6, 0) for n in factor_names]
    out = os.path.join(here, case, "expected")
    os.makedirs(out, exist_ok=True)
    L.write(os.path.join(out, name + ".TXT"), L.txt(record_size, len(cases), title, variables))
    L.write(os.path.join(out, name + ".DAT"), L.dat(record_size, variables, [[float(v) for v in c] for c in cases]))


if __name__ == "__main__":
    # split_panel: R 2, factors 2 x 3 x 2, one split (sizes 2 and 6), rep 1
    # randomized, seed 7, plots from 101 and 201.
    write_expected("split_panel", "TRIAL", 100, "Split trial", ["Nitrogen", "Variety", "Spacing"],
                   plan_cases(2, [2, 6], True, 7, [2, 3, 2], [1, 1, 10], [101, 201]))
    # factorial: R 3, 3 x 2 levels (lowest 1 and 0), no split, rep 1 in
    # standard order, seed 12345.
    write_expected("factorial", "FACT", 100, "Factorial", ["Variety", "Nitrogen"],
                   plan_cases(3, [6], False, 12345, [3, 2], [1, 0], [1, 101, 201]))
    # split_full: R 2, 2 x 2 x 3 with two splits (sizes = levels), seed 32767.
    write_expected("split_full", "SP2", 100, "Two splits", ["Main", "Sub", "Subsub"],
                   plan_cases(2, [2, 2, 3], True, 32767, [2, 2, 3], [1, 1, 1], [0, 9987]))
    # refusals: what is left after them: R 1, 2 x 3 levels, one split, seed 3.
    write_expected("refusals", "REF", 100, "Refusals", ["A", "B"],
                   plan_cases(1, [2, 3], False, 3, [2, 3], [1, 1], [1]))
    # existing: a file of one plot whose second factor is text; one more
    # replication of 2 x 3 levels (lowest 0 and 1), randomized, seed 99,
    # plots from 11. The text factor holds its levels as decimal text.
    variables = [("REPLICATION", "N", 4, 6, 0), ("PLOT NO.", "N", 4, 6, 0),
                 ("Nitrogen", "N", 4, 6, 0), ("Variety", "T", 6, 6, 0)]
    cases = [[1.0, 1.0, 0.0, "2"]]
    cases += [[float(r), float(p), float(n), str(v)]
              for r, p, n, v in plan_cases(1, [6], True, 99, [2, 3], [0, 1], [11])]
    out = os.path.join(here, "existing", "expected")
    os.makedirs(out, exist_ok=True)
    L.write(os.path.join(out, "DATA.TXT"), L.txt(40, len(cases), "Existing plan", variables))
    L.write(os.path.join(out, "DATA.DAT"), L.dat(40, variables, cases))
    # same_seed: the same run into ONE and TWO: R 2, 4 x 3 split (S = F - 1),
    # rep 1 randomized, seed 2024, plots from 1 and 101.
    for name in ("ONE", "TWO"):
        write_expected("same_seed", name, 100, "Same", ["Main", "Sub"],
                       plan_cases(2, [4, 3], True, 2024, [4, 3], [1, 1], [1, 101]))

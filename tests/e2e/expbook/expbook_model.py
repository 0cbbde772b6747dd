"""The field books of the EXPBOOK cases, written from the description of the
book (page header, header lines, plot lines at fixed positions, paging) and
not from the program. python3 expbook_model.py writes each case's data.tab
and expected/REPORT.TXT.
"""
import os

here = os.path.dirname(os.path.abspath(__file__))

SO, DC2, FF = "\x0f", "\x12", "\x0c"
PLANTED80 = "           FACTOR               PLANTED ___ /___/____   HARVESTED ___/___/____"
PLANTED130 = ("           FACTOR                                                            "
              "PLANTED ___ /___/____   HARVESTED ___/___/____")


def lead(factors):
    s = "PLOT  REP  " + "".join(" %s " % chr(65 + f) for f in range(factors))
    return s.ljust(26)


def standard(width, factors):
    cols = lead(factors) + "".join("%4d " % i for i in range(1, 10))
    if width == 130:
        cols += "".join("%5d" % i for i in range(10, 19)) + " "
    cols += "   PLOT"
    return ["", PLANTED80 if width == 80 else PLANTED130, cols[:width - 1]]


def from_template(lines, width, factors):
    lines = [l[:width - 1] for l in lines] + [""] * 4
    cells = 9 if width == 80 else 18
    heads = lines[3][26:26 + cells * 5 + 1] if len(lines[3]) >= 26 else ""
    return [lines[1], lines[2], (lead(factors) + heads + "   PLOT")[:width - 1]]


def plot_line(case, factors, cells):
    plot, rep = case[0], case[1]
    s = ("%-5d " % plot) + ("%2d   " % rep)
    for f in range(factors):
        v = case[2 + f] if 2 + f < len(case) else None
        s += "   " if v is None else ("%2d " % v)[:3]
    s = s.ljust(26)[:26]
    return s + "|    " * cells + "| " + "%5d" % plot


def book(name, title, width, per_page, dividers, header, factors, cases):
    div = (" " * 6 + "-" * (110 if width == 130 else 65)) if dividers else ""
    cells = 9 if width == 80 else 18

    def page():
        return "\nEXP. %8.8s:%.65s\n" % (name, title) + "".join(h + "\n" for h in header) + div + "\n"

    out = (SO if width == 130 else DC2) + page()
    for i, c in enumerate(cases):
        out += plot_line(c, factors, cells) + "\n" + div + "\n"
        if (i + 1) % per_page == 0 and i + 1 < len(cases):
            if per_page != 30:
                out += FF
            out += page()
    return out + DC2 + FF


def data_tab(title, names, cases, extra=()):
    """names: the factor names; extra: (description, kind) of the
    observation variables after them, all missing or empty."""
    lines = ["title " + title, "size 100", "var N 6.0 REPLICATION", "var N 6.0 PLOT NO."]
    lines += ["var N 6.0 " + n for n in names]
    lines += ["var %s %s" % (("N 5.1", "T 6")[k == "T"], d) for d, k in extra]
    lines.append("data")
    for c in cases:
        lines.append(" ".join([str(c[1]), str(c[0])] + [str(v) for v in c[2:]] + ["."] * len(extra)))
    return "\n".join(lines) + "\n"


def write_case(case, tab, report):
    d = os.path.join(here, case)
    os.makedirs(os.path.join(d, "expected"), exist_ok=True)
    with open(os.path.join(d, "data.tab"), "w") as f:
        f.write(tab)
    with open(os.path.join(d, "expected", "REPORT.TXT"), "wb") as f:
        f.write(report.encode("ascii"))


# Sixty plots of a 3 x 2 factorial in ten replications: [plot, rep, A, B].
sixty = [[100 * r + k + 1, r, k // 2 + 1, k % 2] for r in range(1, 11) for k in range(6)]

if __name__ == "__main__":
    # standard80: 80 columns, the standard header, no dividers, 30 a page
    # (two pages, no form feed between); a yield variable after the factors
    # shows as a third, blank, factor column.
    write_case("standard80", data_tab("Sixty plots", ["Variety", "Nitrogen"], sixty, [("Yield", "N")]),
               book("DATA", "Sixty plots", 80, 30, False, standard(80, 3), 3, sixty))
    # wide130: 130 columns with dividers, 20 a page: three pages, each after
    # the first behind a form feed.
    write_case("wide130", data_tab("Sixty plots", ["Variety", "Nitrogen"], sixty),
               book("DATA", "Sixty plots", 130, 20, True, standard(130, 2), 2, sixty))
    # template: files/mybook.tpl (CRLF lines, lower-case name) typed as
    # MYBOOK; its line 3 is empty.
    tpl = ["EXP,*my heading", "Wheat nursery 1990        Field B", "",
           "PLOT  REP  A  B  C  D  E    Ht  Lodg Hd    Yld  Wt   Dis  Col  Mat  Rem  ",
           "|    |    |    |"]
    os.makedirs(os.path.join(here, "template", "files"), exist_ok=True)
    with open(os.path.join(here, "template", "files", "mybook.tpl"), "wb") as f:
        f.write("".join(l + "\r\n" for l in tpl).encode("ascii"))
    small = sixty[:8]
    write_case("template", data_tab("Eight plots", ["Variety", "Nitrogen"], small),
               book("DATA", "Eight plots", 80, 30, False, from_template(tpl, 80, 2), 2, small))
    # many_vars: eight observation variables after two factors: five factor
    # columns at most, the text one blank.
    extra = [("Obs %d" % i, "T" if i == 3 else "N") for i in range(1, 9)]
    write_case("many_vars", data_tab("Many variables", ["Variety", "Nitrogen"], small, extra),
               book("DATA", "Many variables", 80, 30, False, standard(80, 5), 5, small))
    # five_digits: EXPPLAN's 2 x 5003 plots (one factor of 5003 levels from
    # 1, rep 1 in standard order, seed 4, plots from 0 and 10); the book of
    # cases 10001 to 10003.
    import sys
    sys.path.insert(0, os.path.join(here, "..", "expplan"))
    import expplan_model as P
    big = [[c[1], c[0]] + c[2:] for c in P.plan_cases(2, [5003], False, 4, [5003], [1], [0, 10])]
    d = os.path.join(here, "five_digits", "expected")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "REPORT.TXT"), "wb") as f:
        f.write(book("BIG", "Big", 80, 30, False, standard(80, 1), 1, big[10000:10003]).encode("ascii"))

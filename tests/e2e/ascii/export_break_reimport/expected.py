# Writes expected/OUT.CSV from the layout's rules and expected/DATA.* with
# the cases of data.tab twice (run: python3 expected.py).
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as vl

title, variables, cases, size = vl.read_tab(os.path.join(here, "data.tab"))
# Esc at the first form: its proposed values (left, right + 1, no spaces)
# serve every variable, the text too.
esc_left, esc_right = variables[0][3], variables[0][4] + 1
lines = []
for row in cases:
    values = []
    for (desc, kind, width, _, _), v in zip(variables, row):
        if kind == "N":
            x = -999999.0 if v is None else v
            values.append("%*.*f" % (esc_left + esc_right + 1, esc_right, x))
        else:
            values.append("%*.*s" % (esc_left, esc_left, v or ""))
    line = ""
    for i, v in enumerate(values):
        piece = v + ("," if i + 1 < len(values) or v.strip() == "" else "")
        if line and len(line) + len(piece) > 250:
            lines.append(line)
            line = ""
        line += piece
    lines.append(line)
out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
with open(os.path.join(out, "OUT.CSV"), "w") as f:
    f.write("".join(l + "\n" for l in lines))
vl.write_pair(out, title, variables, cases + cases, size)

# Writes expected/DATA.* from data.tab and files/IN.CSV by its own reading
# of the value stream (run: python3 expected.py).
import os
import re
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as vl

FIRST_CASE = 2
ORDER = [3, 1, 2]
SKIPPED_LINES = 1  # the data logger's label line

title, variables, cases, size = vl.read_tab(os.path.join(here, "data.tab"))
raw = open(os.path.join(here, "files", "IN.CSV"), "rb").read()

values = []
pieces = raw.split(b"\n")
for n, piece in enumerate(pieces):
    had_end = n + 1 < len(pieces)
    if not had_end and piece == b"":
        break
    try:
        text = piece.decode("utf-8").encode("cp437", errors="replace").decode("cp437")
    except UnicodeDecodeError:
        text = piece.decode("cp437")
    text = text.lstrip(" ")
    if not had_end and text in ("\x1a", "\x1b"):
        break
    text = re.split("[\r\n]", text)[0]
    if text == "":
        continue
    if SKIPPED_LINES:
        SKIPPED_LINES -= 1
        continue
    parts = text.split(",")
    line_values = [parts[0]] + [p.lstrip(" ") for p in parts[1:]]
    if text.endswith(","):
        line_values.pop()
    # a value of blanks only after a comma at the line's end is none
    if line_values and line_values[-1] == "" and not text.endswith(","):
        line_values.pop()
    values += line_values


def number(v):
    m = re.match(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", v)
    return vl.f32(float(m.group(0))) if m else 0.0


case = FIRST_CASE - 1
for i in range(0, len(values), len(ORDER)):
    if case == len(cases):
        cases.append([None] * len(variables))
    row = cases[case]
    for var, v in zip(ORDER, values[i:i + len(ORDER)]):
        desc, kind, width, left, right = variables[var - 1]
        if kind == "N":
            row[var - 1] = None if v == "" else number(v)
        else:
            row[var - 1] = v[:width].rstrip(" ") or None
    case += 1

vl.write_pair(os.path.join(here, "expected"), title, variables, cases, size)

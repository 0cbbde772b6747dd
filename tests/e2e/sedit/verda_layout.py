"""The VERDA data file layout written from its description, without the
program: used by hand to make the expected NAME.TXT / NAME.DAT bytes of the
end-to-end cases (python3 expected.py in a case folder writes expected/).

NAME.TXT: 71-byte records. Record 0: int16 record size, int16 cases, int16
variables, "3.00/EM" and a NUL, zeros. Record 1: the title blank-padded to
65, zeros. Then one per variable: the description NUL-padded to 65, int16
signed width (negative for text), int16 left, int16 right.
NAME.DAT: per case '*', the fields in order, blanks to the record size.
Numbers are MBF single precision; four blanks are a missing number.
"""
import os
import shlex
import struct


def mbf(x):
    if x is None:
        return b"    "
    bits = struct.unpack("<I", struct.pack("<f", x))[0]
    exponent = (bits >> 23) & 0xFF
    if exponent == 0:
        return b"\0\0\0\0"
    sign = bits >> 31
    fraction = bits & 0x7FFFFF
    return bytes([fraction & 0xFF, (fraction >> 8) & 0xFF,
                  (sign << 7) | ((fraction >> 16) & 0x7F), exponent + 2])


def txt(record_size, ncases, title, variables, blank_padded=False):
    """variables: (description, 'N' or 'T', width, left, right)."""
    out = struct.pack("<hhh", record_size, ncases, len(variables)) + b"3.00/EM\0"
    out += b"\0" * (71 - len(out))
    out += title.encode("cp437").ljust(65, b" ") + b"\0" * 6
    for desc, kind, width, left, right in variables:
        pad = b" " if blank_padded else b"\0"
        signed = width if kind == "N" else -width
        out += desc.encode("cp437").ljust(65, pad) + struct.pack("<hhh", signed, left, right)
    return out


def dat(record_size, variables, cases):
    """cases: one list of values a case (None: missing or empty)."""
    out = b""
    for values in cases:
        rec = b"*"
        for (desc, kind, width, left, right), v in zip(variables, values):
            if kind == "N":
                rec += mbf(v)
            else:
                rec += (v or "").encode("cp437")[:width].ljust(width, b" ")
        out += rec.ljust(record_size + 1, b" ")
    return out


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


# The fixture tables of tests/fixtures/fixture.h (title, size, var, data), as
# the expected-file scripts of the end-to-end cases read them.
def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def read_tab(path):
    """(title, variables, cases, record size); numbers in single precision,
    None for a missing number or empty text."""
    title, variables, cases, size = "", [], [], None
    in_data = False
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if in_data:
            words = shlex.split(line)
            row = []
            for (desc, kind, width, left, right), w in zip(variables, words):
                if kind == "N":
                    row.append(None if w == "." else f32(float(w)))
                else:
                    row.append(None if w == "." else w)
            cases.append(row)
            continue
        words = line.split()
        if words[0] == "title":
            title = line[len("title"):].strip()
        elif words[0] == "size":
            size = int(words[1])
        elif words[0] == "var":
            if words[1] == "N":
                left, right = (int(x) for x in words[2].split("."))
                variables.append((" ".join(words[3:]), "N", 4, left, right))
            else:
                variables.append((" ".join(words[3:]), "T", int(words[2]), int(words[2]), 0))
        elif words[0] == "data":
            in_data = True
    if size is None:
        size = max(1, sum(v[2] for v in variables))
    return title, variables, cases, size


def write_pair(folder, title, variables, cases, size, name="DATA"):
    """NAME.TXT and NAME.DAT of the given cases into folder."""
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, name + ".TXT"), txt(size, len(cases), title, variables))
    write(os.path.join(folder, name + ".DAT"), dat(size, variables, cases))

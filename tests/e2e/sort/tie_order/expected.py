# Writes expected/OUT.* and expected/ONE.* from the layout. The order of
# OUT comes from a model of the Shell sort written here from its
# description: gaps h = h // 3 + 1 from h = n down to a pass with h = 1; an
# out-of-order pair (j, j + h) holds row j + h and moves rows j, j - h, ...
# up while the held row does not come after them.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

blocks = [3, 1, 2, 1, 3, 2, 1, 1, 2, 3, 1, 2, 3, 3, 1, 2, 1, 2, 3, 1]
rows = [(i + 1, b) for i, b in enumerate(blocks)]

def after(a, b):          # descending on the block
    return a[1] < b[1]

def shell(v):
    n = len(v)
    h = n
    while True:
        h = h // 3 + 1
        for j in range(0, n - h):
            if after(v[j], v[j + h]):
                held = v[j + h]
                i = j
                while i >= 0 and not after(held, v[i]):
                    v[i + h] = v[i]
                    i -= h
                v[i + h] = held
        if h == 1:
            break

shell(rows)
assert [b for _, b in rows] == sorted(blocks, reverse=True)
variables = [("Plot", "N", 4, 3, 0), ("Block", "N", 4, 2, 0)]
out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
L.write(os.path.join(out, "OUT.TXT"), L.txt(8, 20, "Ties", variables))
L.write(os.path.join(out, "OUT.DAT"), L.dat(8, variables, [[float(p), float(b)] for p, b in rows]))
L.write(os.path.join(out, "ONE.TXT"), L.txt(8, 1, "Ties", variables))
L.write(os.path.join(out, "ONE.DAT"), L.dat(8, variables, [[5.0, 3.0]]))
print([p for p, _ in rows])

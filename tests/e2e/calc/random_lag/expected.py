# Writes expected/DATA.TXT and DATA.DAT. u: R's first six Wichmann-Hill
# draws (RNGkind("Wich"), .Random.seed[2:4] <- c(179L, 38L, 2661L),
# print(runif(6), digits = 15)); each operation rounded to float32.
import os, struct, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

def f(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]

u = [0.145271151177171, 0.138647811490734, 0.677858495122746, 0.844820310302659,
     0.893276158526903, 0.513362487070903]

def value(draw, case):
    rand = f(draw * f(10))
    lag = f(f(case - 1) * f(100))
    return f(f(rand + lag) + f(f(case) / f(1000)))

# First run: cases 1, 2, 5, 6 draw u1..u4 (case 1 missing); second run:
# cases 5 and 6 draw u5, u6 and are written again.
col = [None, value(u[1], 2), None, None, value(u[4], 5), value(u[5], 6)]
variables = [("Plot", "N", 4, 3, 0), ("Random", "N", 4, 7, 1)]
cases = [[float(c + 1), col[c]] for c in range(6)]
out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
L.write(os.path.join(out, "DATA.TXT"), L.txt(8, 6, "Six plots", variables))
L.write(os.path.join(out, "DATA.DAT"), L.dat(8, variables, cases))
print(col)

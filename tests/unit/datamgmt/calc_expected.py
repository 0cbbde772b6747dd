# Expected values of calc_test.cpp's formula table, worked out step by step
# in single precision (each operation rounded to float32 with struct), the
# library functions in double and then rounded, as the formulas prescribe.
# The Bessel values are R's besselJ/besselY (printed by calc_expected.R);
# the factorial product is taken step by step in float32.
import math, struct

def f(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]

V1, V2, V3, V4 = f(2.5), f(-4), f(10), f(10.00005)
rows = [
    ("V1+V2*V3", f(V1 + f(V2 * V3))),
    ("1.5e-2*4", f(f(0.015) * 4)),
    ("ATAN(1)", f(math.atan(1))),
    ("AVE(V1,V2)*2", f(f(f(V1 + V2) / 2) * 2)),
    ("ATAN2(1,-1)", f(math.atan2(1, -1))),
    ("EXP(1)", f(math.e)),
    ("ACOS(0.5)", f(math.acos(0.5))),
    ("ASIN(0.5)", f(math.asin(0.5))),
    ("ACOT(2)", f(math.atan(0.5))),
    ("ASEC(2)", f(math.acos(0.5))),
    ("ACSC(2)", f(math.asin(0.5))),
    ("COS(1)", f(math.cos(1))),
    ("SIN(1)", f(math.sin(1))),
    ("TAN(1)", f(math.tan(1))),
    ("SEC(1)", f(1 / math.cos(1))),
    ("CSC(1)", f(1 / math.sin(1))),
    ("COT(1)", f(1 / math.tan(1))),
    ("(2)^0.5", f(math.sqrt(2))),
    ("LOG(V3+5)", f(math.log10(15))),
    ("LN(V3)", f(math.log(10))),
]
p = f(1)
for i in range(2, 34):
    p = f(p * i)
rows.append(("FACT(33)", p))
u = [0.145271151177171, 0.138647811490734, 0.677858495122746, 0.844820310302659]  # R, Wichmann-Hill
rows.append(("RAND(10) first", f(u[0] * 10)))
rows.append(("RAND(10) second", f(u[1] * 10)))
rows.append(("RNORM(5,4) third/fourth", f(5 + math.sqrt(-2 * 4 * math.log(u[2])) * math.cos(6.2831852 * u[3]))))
for name, v in rows:
    print('{"%s", %.9gf},' % (name, v))

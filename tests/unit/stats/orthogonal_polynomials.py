# Expected polynomial contrasts of orthogonal_polynomials_test.cpp: exact
# Gram-Schmidt of 1, x, x^2, x^3 over the levels in rational arithmetic,
# each polynomial scaled to 1 (quadratic) or -1 (cubic) at x = 0, and the
# linear n x - sum x. Run: python3 tests/unit/stats/orthogonal_polynomials.py
from fractions import Fraction as F

def contrasts(levels):
    xs = [F(x) for x in levels]
    n = len(xs)
    # polynomials as coefficient lists (constant first)
    def ev(p, x): return sum(c * x**k for k, c in enumerate(p))
    def dot(p, q): return sum(ev(p, x) * ev(q, x) for x in xs)
    basis = []
    for k in range(4):
        p = [F(0)] * k + [F(1)]
        for q in basis:
            c = dot(p, q) / dot(q, q)
            p = [a - c * (q[i] if i < len(q) else 0) for i, a in enumerate(p)]
        basis.append(p)
    lin = [n * x - sum(xs) for x in xs]
    quad = [ev(basis[2], x) / ev(basis[2], 0) for x in xs]
    cub = [-ev(basis[3], x) / ev(basis[3], 0) for x in xs]
    return lin, quad, cub

cases = [[1, 2, 3, 4], [10, 20, 40, 80], [0, 1, 2, 5, 9], [900, 905, 915, 930, 950], [0.5, 1.5, 2.5, 3.5, 4.5, 5.5]]
for levels in cases:
    lin, quad, cub = contrasts(levels)
    f = lambda v: ", ".join("%.17g" % float(c) for c in v)
    print("    {{%s},\n     {%s},\n     {%s},\n     {%s}}," % (", ".join(str(x) for x in levels), f(lin), f(quad), f(cub)))

#pragma once
// Inverse and determinant of a square matrix by Gauss-Jordan elimination
// with full pivoting (Press et al., Numerical Recipes, 2nd ed., section 2.1).
// At step s the pivot is the element of largest magnitude in rows and
// columns s..n-1 (the first in row-major order among equals, the diagonal
// element searched first); it is brought to (s, s) by a row and a column
// interchange, and the step reduces in place:
//   a_ij -= a_sj a_is / P,  a_is /= P,  a_sj = -a_sj / P,  a_ss = 1 / P.
// The determinant is the product of the pivots, its sign changed once for
// each interchange that really moved a row or a column. Afterwards the
// interchanges are undone in reverse order (rows by the column swaps, columns
// by the row swaps), which leaves the inverse of the original matrix.
//
// A pivot below the caller's tolerance in magnitude makes the matrix
// singular: the determinant is 0 and the matrix is left part-reduced. The
// tolerance is relative to the scale of the caller's matrix (1e-10 suits a
// correlation matrix, whose exact collinearities leave pivots near 1e-15).
#include <span>

namespace stats::kernels {

struct GaussJordanResult {
    bool singular = false;
    double determinant = 0;  // 0 when singular
    int interchanges = 0;    // rows and columns that moved
};

// a: n x n, row-major; replaced by its inverse.
GaussJordanResult gauss_jordan_inverse(std::span<double> a, int n, double tolerance);

} // namespace stats::kernels

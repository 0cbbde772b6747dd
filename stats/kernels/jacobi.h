#pragma once
// Eigenvalues and eigenvectors of a real symmetric matrix by the cyclic
// Jacobi method (Golub and Van Loan, Matrix Computations, 3rd ed., 8.4.3):
// sweeps of plane rotations over every off-diagonal element in row order,
// each rotation chosen with the smaller angle, until the off-diagonal sum of
// squares is negligible against the whole matrix (or 100 sweeps have run).
// Accurate to a few units of the last place of the largest root, repeated
// roots included.
#include <vector>

namespace stats::kernels {

struct EigenSystem {
    std::vector<double> values;   // in descending order
    std::vector<double> vectors;  // n x n row-major; column k belongs to values[k], unit length
    int sweeps = 0;
};

// a: n x n row-major, symmetric (only the upper triangle is read).
EigenSystem jacobi_eigen(const std::vector<double>& a, int n);

} // namespace stats::kernels

#pragma once
// PRINCOMP's arithmetic, in double: the association matrix of the chosen
// variables from deviations about their means (two passes), its trace and
// determinant, up to ten principal components in descending order of their
// latent roots, the print order of the variables by their loading on the
// first component, and the component scores of the raw values.
#include <vector>

namespace analyses::princomp {

enum class MatrixType { deviations = 1, dispersion = 2, correlation = 3 };

// x: n x v row-major. Dispersion and correlation need n >= 2.
std::vector<double> association_matrix(const std::vector<double>& x, int n, int v, MatrixType type);

// Gaussian elimination with complete pivoting; a pivot below 1e-05 in
// magnitude gives 0, and an element that a step brings to within 1e-05 of
// its size is set to 0.
double pivoted_determinant(std::vector<double> a, int v);

struct Components {
    int count = 0;                // Z
    int failed_component = 0;     // k when component k has a root below 0.00005, else 0
    std::vector<double> roots;    // Z latent roots, descending
    std::vector<double> vectors;  // v x Z row-major: variable j's loading on component c
    double loading(int j, int c) const { return vectors[static_cast<std::size_t>(j * count + c)]; }
};

// Z = min(v, n, 10) components; each vector's loadings sum to more than 0
// (or, summing to 0, has its largest loading positive).
Components principal_components(const std::vector<double>& a, int v, int n);

// The variables by decreasing loading on the first component, by the Shell
// sort on the gaps v/3 + 1, then g/3 + 1, ..., ending with 1.
std::vector<int> descending_order(const Components& c, int v);

// n x Z row-major: sum over j of x_ij * loading(j, c).
std::vector<double> scores(const std::vector<double>& x, int n, int v, const Components& c);

} // namespace analyses::princomp

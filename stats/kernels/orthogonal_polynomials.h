#pragma once
// Orthogonal polynomial contrasts (linear, quadratic, cubic) for treatments
// at given quantitative levels, equally spaced or not.
#include <span>
#include <vector>

namespace stats::kernels {

struct PolynomialContrasts {
    std::vector<double> linear, quadratic, cubic;  // one coefficient per level
    // False when that polynomial is 0 at level 0, so it cannot be put in the
    // form below (possible only with negative levels); its vector is empty.
    bool has_quadratic = false, has_cubic = false;
};

// The contrasts by the three-term recurrence of orthogonal polynomials
// (Forsythe, J. SIAM 5 (1957) 74-88) on the levels centred at their mean,
// so levels far from 0 against their spacing keep their digits. Each is
// then scaled to the form of a polynomial in the level x itself:
//   linear    n x - sum x,
//   quadratic 1 + b1 x + b2 x^2        (1 at x = 0),
//   cubic    -1 + d1 x + d2 x^2 + d3 x^3 (-1 at x = 0),
// which levels 1, 2, 3, 4 give as (-6, -2, 2, 6), (1, -1, -1, 1)/5 and
// (-1, 3, -3, 1)/35. Each sums to 0 and is orthogonal to the others.
// Contract: at least 4 distinct levels.
PolynomialContrasts polynomial_contrasts(std::span<const double> levels);

} // namespace stats::kernels

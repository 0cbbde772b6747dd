#pragma once
// Two-sample Hotelling's T-squared: pooled within-group covariance, its
// inverse and determinant (Gauss-Jordan with full pivoting), T^2 and its F,
// the linear discriminant function with every individual's score and the
// groups' centroids. Pure: no screen, no file.
#include <vector>

namespace analyses::hotellin {

struct Groups {
    int p = 0;
    // Individuals as rows of p values, row-major.
    std::vector<double> group1, group2;

    int n1() const { return p > 0 ? static_cast<int>(group1.size()) / p : 0; }
    int n2() const { return p > 0 ? static_cast<int>(group2.size()) / p : 0; }
};

struct HotellinResult {
    bool singular = false;  // determinant not above 0.0001: no test
    double determinant = 0;
    double t2 = 0, f = 0, probability = 0;
    int df1 = 0, df2 = 0;
    std::vector<double> coefficients;
    std::vector<double> scores1, scores2;
    double centroid1 = 0, centroid2 = 0;
};

// Needs n1, n2 >= 1 and n1 + n2 >= p + 2 (so that F has denominator df).
HotellinResult compute_hotellin(const Groups& g);

} // namespace analyses::hotellin

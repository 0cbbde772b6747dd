// The cyclic Jacobi eigen-solver. Expected roots from R's eigen():
//   eigen(matrix(c(4,1,-2,2, 1,2,0,1, -2,0,3,-2, 2,1,-2,-1), 4))$values
//     6.84462110723497 2.26853140643124 1.08436446377322 -2.19751697743940
//   eigen(matrix(c(2,1,1, 1,2,1, 1,1,2), 3))$values   4 1 1
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/kernels/jacobi.h"

namespace {

using stats::kernels::jacobi_eigen;

// A v = lambda v for every pair, and the vectors orthonormal.
void expect_eigen_pairs(const std::vector<double>& a, int n, const stats::kernels::EigenSystem& e)
{
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < n; ++i) {
            double av = 0;
            for (int j = 0; j < n; ++j) av += a[static_cast<std::size_t>(i * n + j)] * e.vectors[static_cast<std::size_t>(j * n + k)];
            EXPECT_NEAR(av, e.values[static_cast<std::size_t>(k)] * e.vectors[static_cast<std::size_t>(i * n + k)], 1e-12);
        }
        for (int m = 0; m < n; ++m) {
            double dot = 0;
            for (int i = 0; i < n; ++i)
                dot += e.vectors[static_cast<std::size_t>(i * n + k)] * e.vectors[static_cast<std::size_t>(i * n + m)];
            EXPECT_NEAR(dot, k == m ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(Jacobi, RootsAgreeWithRInDescendingOrder)
{
    struct Case {
        int n;
        std::vector<double> a, roots;
    } cases[] = {
        {4, {4, 1, -2, 2, 1, 2, 0, 1, -2, 0, 3, -2, 2, 1, -2, -1},
         {6.84462110723497, 2.26853140643124, 1.08436446377322, -2.19751697743940}},
        {3, {2, 1, 1, 1, 2, 1, 1, 1, 2}, {4, 1, 1}},  // a repeated root
        {1, {-3.5}, {-3.5}},
        {2, {0, 0, 0, 0}, {0, 0}},
        {3, {5, 0, 0, 0, 9, 0, 0, 0, 1}, {9, 5, 1}},  // already diagonal
    };
    for (const Case& c : cases) {
        const auto e = jacobi_eigen(c.a, c.n);
        ASSERT_EQ(e.values.size(), c.roots.size());
        for (std::size_t k = 0; k < c.roots.size(); ++k) EXPECT_NEAR(e.values[k], c.roots[k], 1e-12) << c.n;
        expect_eigen_pairs(c.a, c.n, e);
    }
}

} // namespace

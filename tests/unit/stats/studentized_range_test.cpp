// The range tests' critical values: Q (Tukey, SNK) and D (Duncan) give
// their approximations' values (worked out from the formulas in R,
// studentized_range.R), every branch of D included; against R's exact
// qtukey, Q is only held within a plausibility band, and D against a few
// entries of Duncan's published table (Harter 1960), within 1%.
#include <gtest/gtest.h>

#include "stats/kernels/studentized_range.h"

namespace {

using stats::kernels::duncan_range_d;
using stats::kernels::studentized_range_q;

struct QCase {
    double alpha;
    int v, p;
    double q;       // the formula in R
    double qtukey;  // R's qtukey(1 - alpha, p, v)
};

TEST(StudentizedRange, QIsTheApproximationAndNearTheExactQuantile)
{
    const QCase cases[] = {
        {0.05, 10, 2, 3.1510426590, 3.151064}, {0.05, 10, 3, 3.9051579562, 3.876777},
        {0.05, 10, 5, 4.6649567647, 4.654293}, {0.05, 20, 10, 5.0267681588, 5.007883},
        {0.05, 60, 4, 3.7682733333, 3.737089}, {0.01, 10, 3, 5.2464477392, 5.270162},
        {0.01, 24, 6, 5.3492085128, 5.373466}, {0.01, 120, 10, 5.3784975434, 5.299214},
        {0.05, 5, 8, 6.6128467565, 6.582301},
    };
    for (const QCase& c : cases) {
        const double q = studentized_range_q(c.alpha, c.v, c.p);
        EXPECT_NEAR(q, c.q, 1e-9) << c.alpha << " " << c.v << " " << c.p;
        EXPECT_NEAR(q, c.qtukey, 0.02 * c.qtukey) << c.alpha << " " << c.v << " " << c.p;
    }
}

TEST(StudentizedRange, QReadsAnyOtherAlphaAsOnePercent)
{
    EXPECT_DOUBLE_EQ(studentized_range_q(0.10, 12, 4), studentized_range_q(0.01, 12, 4));
}

struct DCase {
    double alpha;
    int v, p;
    double d;  // the formula in R
};

TEST(StudentizedRange, DuncanEveryBranch)
{
    const DCase cases[] = {
        // p = 2, v >= 3
        {0.10, 10, 2, 2.5614170000}, {0.05, 10, 2, 3.1453940000}, {0.01, 10, 2, 4.4819950000},
        // p = 3, v >= 3
        {0.10, 12, 3, 2.6420965278}, {0.05, 12, 3, 3.2216104167}, {0.01, 12, 3, 4.5049407407},
        // v = 3, p > 3
        {0.05, 3, 6, 4.5122666667}, {0.01, 3, 5, 8.3190407407},
        // v = 2 and v = 1: the tabled constants for every span
        {0.10, 2, 4, 4.13}, {0.05, 2, 7, 6.085}, {0.01, 2, 3, 14.04},
        {0.10, 1, 2, 8.929}, {0.05, 1, 5, 17.97}, {0.01, 1, 3, 90.03},
        // the surfaces below their break
        {0.10, 20, 5, 2.6976212735}, {0.05, 20, 5, 3.2557634330}, {0.01, 20, 5, 4.3985592541},
        // and from it on
        {0.10, 30, 25, 2.8776537037}, {0.05, 30, 20, 3.4711733133}, {0.01, 30, 16, 4.6015681019},
        // spans held at v, v + 2 and 2v
        {0.10, 6, 9, 2.9157307154}, {0.05, 6, 12, 3.6900471234}, {0.01, 5, 14, 6.0805200521},
        {0.05, 4, 4, 4.0317093750},
    };
    for (const DCase& c : cases)
        EXPECT_NEAR(duncan_range_d(c.alpha, c.v, c.p), c.d, 1e-9) << c.alpha << " " << c.v << " " << c.p;
}

TEST(StudentizedRange, DuncanSpanHeldFlatBeyondItsCap)
{
    // 0.05 holds the span at v + 2: spans 8 and 30 on 6 df are the same.
    EXPECT_DOUBLE_EQ(duncan_range_d(0.05, 6, 8), duncan_range_d(0.05, 6, 30));
    EXPECT_NE(duncan_range_d(0.05, 6, 7), duncan_range_d(0.05, 6, 8));
}

TEST(StudentizedRange, DuncanNearThePublishedTable)
{
    // Duncan's significant ranges at 20 df, spans 2 to 5.
    const double at05[] = {2.95, 3.10, 3.18, 3.25};
    const double at01[] = {4.02, 4.22, 4.33, 4.40};
    for (int p = 2; p <= 5; ++p) {
        EXPECT_NEAR(duncan_range_d(0.05, 20, p), at05[p - 2], 0.01 * at05[p - 2]) << p;
        EXPECT_NEAR(duncan_range_d(0.01, 20, p), at01[p - 2], 0.01 * at01[p - 2]) << p;
    }
}

} // namespace

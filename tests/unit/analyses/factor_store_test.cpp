// FACTOR's stored means: two responses written into the same appended cases
// (per effect its means, a standard-error case, a blank case), read back with
// the independent reader of the data file layout.
#include <gtest/gtest.h>

#include "analyses/factor/store_means.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/pair_reader.h"

namespace {

using namespace analyses::factor;

TEST(FactorStore, TwoResponsesShareTheAppendedCases)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "T", "var N 1.0 Replication\nvar N 1.0 Treatment\nvar N 4.1 y1\nvar N 4.1 y2\ndata\n"
                                         "1 1 1 10\n1 2 2 20\n1 3 3 30\n2 1 2 11\n2 2 4 23\n2 3 9 35\n");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    FactorRequest q;
    q.model = catalogue_model(7);
    q.factors = {{.number = 1, .lo = 1, .hi = 2, .description = "Replication"},
                 {.number = 2, .lo = 1, .hi = 3, .description = "Treatment"}};
    q.responses = {3, 4};
    q.response_descriptions = {"y1", "y2"};
    const std::vector<int> levels{2, 3};
    const std::vector<double> y1{1, 2, 3, 2, 4, 9}, y2{10, 20, 30, 11, 23, 35};
    const FactorResult r1 = analyse_factorial({.model = &q.model, .levels = levels, .y = y1, .x = {}, .missing = 0});
    const FactorResult r2 = analyse_factorial({.model = &q.model, .levels = levels, .y = y2, .x = {}, .missing = 0});
    EXPECT_EQ(stored_case_count(q), 9);
    ASSERT_TRUE(store_factor_means(*df, q, 0, r1, 7).ok());
    ASSERT_TRUE(store_factor_means(*df, q, 1, r2, 7).ok());
    ASSERT_EQ(datafile::closedfn(df), 0);

    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    ASSERT_EQ(p.ncases, 15);
    using pair_reader::number;
    // Replication means (cases 7, 8), its standard errors, a blank case.
    const double expected[9][4] = {{1, -1, 2, 20}, {2, -1, 5, 23}, {-1, -1, -2, -2}, {-1, -1, -1, -1},
                                   {-1, 1, 1.5, 10.5}, {-1, 2, 3, 21.5}, {-1, 3, 6, 32.5}, {-1, -1, -3, -3},
                                   {-1, -1, -1, -1}};
    for (int c = 0; c < 9; ++c)
        for (int k = 0; k < 4; ++k) {
            const std::optional<double> v = number(p, 6 + c, k);
            const double want = expected[c][k];
            if (want == -1) {
                EXPECT_FALSE(v.has_value()) << c << " " << k;
            } else if (want == -2 || want == -3) {
                const FactorResult& r = k == 2 ? r1 : r2;
                ASSERT_TRUE(v.has_value()) << c << " " << k;
                EXPECT_FLOAT_EQ(static_cast<float>(*v), static_cast<float>(r.sources[want == -2 ? 0 : 1].s));
            } else {
                ASSERT_TRUE(v.has_value()) << c << " " << k;
                EXPECT_FLOAT_EQ(static_cast<float>(*v), static_cast<float>(want)) << c << " " << k;
            }
        }
    // The data cases are untouched.
    EXPECT_EQ(number(p, 5, 2), std::optional<double>(9));
}

TEST(FactorStore, CountsTheCasesOfEveryEffect)
{
    FactorRequest q;
    q.model = catalogue_model(9);
    q.factors = {{.number = 1, .lo = 1, .hi = 6, .description = ""},
                 {.number = 2, .lo = 1, .hi = 3, .description = ""},
                 {.number = 3, .lo = 1, .hi = 4, .description = ""}};
    // R 6, A 3, B 4, AB 12, each with two more cases.
    EXPECT_EQ(stored_case_count(q), 6 + 3 + 4 + 12 + 4 * 2);
}

} // namespace

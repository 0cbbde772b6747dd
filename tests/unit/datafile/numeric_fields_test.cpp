// The decode path of a pass: variables looked up once, values from the bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "datafile/numeric_fields.h"
#include "tests/fixtures/fixture.h"

namespace {

TEST(NumericFields, ValuesAsGetvarGivesThemAndNoneForMissingTextOrNothing)
{
    fixtures::TempDir dir;
    // Records of 12 bytes. Case 3 holds the missing value stored as a
    // number; case 4 an exponent of 1 (zero) in A and in B the bytes
    // 20 20 20 21, which are not blank but a tiny number.
    fixtures::build_data_file(dir / "nf", "var N 5.1 A\nvar T 3 Tag\nvar N 5.1 B\ndata\n"
                                          "1.5 x -2\n. y 3e30\n-999999 z .\n7 w 7\n"
                                          "poke dat 37 00 00 00 01\npoke dat 44 20 20 20 21\n");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "nf"), 0);
    const std::vector<int> vars{1, 2, 3, 0, 4};
    const datafile::NumericFields fields(*df, vars);
    ASSERT_EQ(fields.size(), 5u);
    using V = std::optional<float>;
    const V none;
    const V expected[4][5] = {
        {1.5f, none, -2.0f, none, none},
        {none, none, 3e30f, none, none},
        {none, none, none, none, none},
        {0.0f, none, std::ldexp(1.0f + 0x202020 / 8388608.0f, 33 - 129), none, none},
    };
    for (int c = 1; c <= 4; ++c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        for (std::size_t i = 0; i < vars.size(); ++i)
            EXPECT_EQ(fields.value(i), expected[c - 1][i]) << "case " << c << " variable " << vars[i];
    }
}

TEST(NumericFields, TakesTheMissingValueOfItsPass)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "mv", "var N 5.1 A\ndata\n-1\n");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "mv"), 0);
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    const int vars[] = {1};
    const datafile::NumericFields usual(*df, vars);
    datafile::set_missing_value(-1.0f);
    const datafile::NumericFields minus_one(*df, vars);
    datafile::set_missing_value(datafile::kDefaultMissingValue);
    EXPECT_EQ(usual.value(0), std::optional<float>(-1.0f));
    EXPECT_FALSE(minus_one.value(0));
}

} // namespace

// The example file that ./run opens: the committed pair is what its table
// builds, and it holds the published trial (Clewer and Scarisbrick 2001,
// Example 10.1: variety means 6.5, 7.6, 6.6, 8.3 t/ha, grand mean 7.25).
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "tests/fixtures/fixture.h"

namespace {

const std::string kExample = std::string(VERDA_SOURCE_DIR) + "/examples/WHEAT";

TEST(ExampleData, CommittedPairMatchesItsTable)
{
    fixtures::TempDir dir;
    fixtures::build_data_file_from(dir / "WHEAT", kExample + ".tab");
    for (const char* ext : {".DAT", ".TXT"})
        EXPECT_EQ(fixtures::read_bytes(dir / "WHEAT" + ext), fixtures::read_bytes(kExample + ext)) << ext;
}

TEST(ExampleData, HoldsThePublishedTrial)
{
    fixtures::TempDir dir;
    fixtures::build_data_file_from(dir / "WHEAT", kExample + ".tab");
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "WHEAT"), 0);
    EXPECT_EQ(df->ncases(), 12);
    EXPECT_EQ(df->nvars(), 6);
    EXPECT_GT(df->free(), 40);
    double sum[5] = {};
    double total = 0;
    for (int c = 1; c <= df->ncases(); ++c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        datafile::VarValue variety, name, yield;
        ASSERT_EQ(datafile::getvar(*df, 4, variety), 0);
        ASSERT_EQ(datafile::getvar(*df, 5, name), 0);
        ASSERT_EQ(datafile::getvar(*df, 6, yield), 0);
        int v = static_cast<int>(variety.number);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        EXPECT_EQ(name.text, "V" + std::to_string(v));
        sum[v] += yield.number;
        total += yield.number;
    }
    const double means[] = {0, 6.5, 7.6, 6.6, 8.3};
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(sum[v] / 3, means[v], 1e-5) << v;
    EXPECT_NEAR(total / 12, 7.25, 1e-5);
}

} // namespace

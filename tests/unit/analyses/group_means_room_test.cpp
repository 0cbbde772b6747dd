// MEAN, NONORTHO and TABLES on a file seven cases short of the 32767 limit,
// with more rows of means than that: the append is refused before any case
// is written (MEAN, whose rows are the new cases, ends without a report;
// the other two report without storing), and every case stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "analyses/mean/mean.h"
#include "analyses/nonortho/nonortho.h"
#include "analyses/tables/tables.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/pair_reader.h"

namespace {

constexpr int kCases = datafile::kMaxCases - 7;

std::string table()
{
    // Group 1..8 (8 levels), block 1..2, a response.
    std::string t = "title Nearly full\nvar N 1.0 Group\nvar N 1.0 Block\nvar N 4.1 Yield\ndata\n";
    for (int c = 0; c < kCases; ++c)
        t += std::to_string(1 + c % 8) + " " + std::to_string(1 + c % 2) + " " + std::to_string(c % 50) + ".5\n";
    return t;
}

class GroupMeansRoom : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(table());
    }
    // Runs the entry on the keys; the screens shown.
    std::string run(int (*entry)(ui::Kit&, datafile::DataFile*), const std::string& keys, int& result)
    {
        ui::HeadlessSession s(keys);
        result = s.run([&](ui::Kit& kit) { return entry(kit, active.get()); });
        return screens(s);
    }
    void expect_unchanged()
    {
        EXPECT_EQ(active->ncases(), kCases);
        active.reset();
        const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
        ASSERT_EQ(p.ncases, kCases);
        EXPECT_EQ(pair_reader::number(p, kCases - 1, 2), std::optional<double>((kCases - 1) % 50 + 0.5));
    }
};

TEST_F(GroupMeansRoom, MeanEndsWithoutReportOrCase)
{
    int result = 0;
    const std::string screen = run(analyses::mean::mean_entry,
                                   "1{Enter}1{Enter}8{Enter}3{Enter}Y{Enter}N{Enter}{Snap}{Enter}", result);
    EXPECT_NE(screen.find("ERROR : No room in the data file for 8 more cases"), std::string::npos) << screen;
    EXPECT_EQ(result, 1);
    expect_unchanged();
}

TEST_F(GroupMeansRoom, NonorthoReportsWithoutStoring)
{
    int result = 0;
    const std::string screen = run(analyses::nonortho::nonortho_entry,
                                   "2{Enter}1{Enter}2{Enter}1{Enter}1{Enter}8{Enter}3{Enter}Y{Enter}"
                                   "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{Enter}{Snap}{Enter}",
                                   result);
    EXPECT_NE(screen.find("ERROR : No room in the data file for 8 more cases"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Output options"), std::string::npos) << screen;
    expect_unchanged();
}

TEST_F(GroupMeansRoom, TablesReportsWithoutStoring)
{
    // Group alone: 8 + 1 rows for 7 free cases.
    int result = 0;
    const std::string screen = run(analyses::tables::tables_entry,
                                   "Y{Enter}{Space}{Enter}{Down}{Down}{Space}{Enter}{Enter}{Enter}{Enter}{Enter}"
                                   "Y{Enter}{Snap}{Enter}",
                                   result);
    EXPECT_NE(screen.find("past 32767 cases"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Output options"), std::string::npos) << screen;
    expect_unchanged();
}

} // namespace

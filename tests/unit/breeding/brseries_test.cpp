// BRseries: BRBOOK's plot numbers, BRLIST's advance and the ranges BRBOOK
// stores. Expected numbers worked by hand from the numbering rule (a check
// plot at every number n with (n - lowest) mod c = 0, the entry moving past
// it).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "breeding/brseries/brbook_numbering.h"
#include "breeding/brseries/brlist_file.h"
#include "breeding/brseries/brseries.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/active_file_test.h"

namespace {

using namespace breeding::brseries;

TEST(BrbookNumbering, ChecksFallOnTheCycleAndEntriesMovePastThem)
{
    // One entry of 12 plots from 101, cycle 10: checks 101 and 111, the
    // entry 102 to 114.
    const Numbering one = number_plots({12}, 101, 10);
    EXPECT_EQ(one.first[0], 102);
    EXPECT_EQ(one.last[0], 114);
    EXPECT_EQ(one.last_number, 114);
    EXPECT_EQ(last_plot_number({12}, 101, 10), 114);

    // Several entries, one without plots: every book's rules hold.
    const std::vector<int> plots{3, 0, 7, 1, 12, 4};
    for (int cycle : {0, 2, 3, 7}) {
        const Numbering n = number_plots(plots, 50, cycle);
        std::set<int> seen;
        int previous_last = 0;
        for (const BookLine& l : n.lines) {
            EXPECT_TRUE(seen.insert(l.plot).second) << "plot " << l.plot << " twice";
            const bool on_cycle = cycle >= 2 && (l.plot - 50) % cycle == 0;
            EXPECT_EQ(l.check, on_cycle) << l.plot;
        }
        for (std::size_t e = 0; e < plots.size(); ++e) {
            if (plots[e] == 0) {
                EXPECT_EQ(n.first[e], 0);  // no range for an entry without plots
                continue;
            }
            EXPECT_LE(n.first[e], n.last[e]);
            EXPECT_GT(n.first[e], previous_last);
            previous_last = n.last[e];
        }
        EXPECT_EQ(n.last_number, last_plot_number(plots, 50, cycle));
    }
}

const char* kLastYear = R"(
size 100
var T 6 Last years experiment data file name
var N 4.0 Last years plot number
var N 4.0 Number of plots to be planted
var N 4.0 Lowest plot number (given by BRBOOK)
var N 4.0 Highest plot number (given by BRBOOK)
var T 7 Cross number
var N 4.0 Generation
var T 36 Parents
var T 6 Code
data
. . 2 102 103 A870001 1 Bonus/Sanilac WR
. . 2 104 105 A870002 . Seafarer/Bonus BR
)";

class Brseries : public ActiveFileTest {};

TEST_F(Brseries, AdvanceAppendsOneEntryPerSelectedPlotOfAnEntry)
{
    fixtures::build_data_file(dir / "LAST87", kLastYear);
    activate("size 100\ndata\n", "NEW88");
    // Plots 101 to 107 with cycle 5: 101 and 106 are checks, the others asked:
    // 102 two selections, 104 one, 107 one (in no entry: nothing added).
    ui::HeadlessSession s(dir / "LAST87" + "{Enter}101{Enter}107{Enter}5{Enter}2{Enter}0{Enter}1{Enter}0{Enter}1{Enter}");
    s.run([&](ui::Kit& kit) { return brlist_run(kit, *active); });
    ASSERT_TRUE(is_brlist_file(*active));
    ASSERT_EQ(active->ncases(), 2) << screens(s);
    ASSERT_EQ(datafile::getcase(*active, 1), 0);
    Entry a = read_entry(*active);
    EXPECT_EQ(a.source_file, "LAST87");
    EXPECT_EQ(a.source_plot, 102);
    EXPECT_EQ(a.plots, 2);
    EXPECT_EQ(a.cross, "A870001");
    EXPECT_EQ(a.generation, 2);
    EXPECT_FALSE(a.has_range);
    ASSERT_EQ(datafile::getcase(*active, 2), 0);
    Entry b = read_entry(*active);
    EXPECT_EQ(b.source_plot, 104);
    EXPECT_EQ(b.cross, "A870002");
    EXPECT_FALSE(b.has_generation);  // a missing generation stays missing
}

TEST_F(Brseries, BookStoresEachEntrysRangeAndRefusesACycleOfOne)
{
    activate(std::string(kLastYear), "BOOK");
    ui::HeadlessSession refused("{Enter}{Enter}1{Enter}{Enter}{Enter}{Enter}{Snap}");
    refused.run([&](ui::Kit& kit) { return brbook_run(kit, *active); });
    EXPECT_NE(screens(refused).find("A check variety cycle of 1 leaves no plot for the entries"), std::string::npos)
        << screens(refused);
    ui::HeadlessSession s("{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}");
    s.run([&](ui::Kit& kit) { return brbook_run(kit, *active); });
    // From 101 with cycle 3: 101 check, 102-103; 104 check, 105-106.
    ASSERT_EQ(datafile::getcase(*active, 1), 0);
    Entry a = read_entry(*active);
    EXPECT_EQ(a.lowest, 102);
    EXPECT_EQ(a.highest, 103);
    ASSERT_EQ(datafile::getcase(*active, 2), 0);
    Entry b = read_entry(*active);
    EXPECT_EQ(b.lowest, 105);
    EXPECT_EQ(b.highest, 106);
}

} // namespace

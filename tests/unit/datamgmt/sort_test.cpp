// SORT without the screen: the order of two rows, the Shell sort's tie
// order, the compressed transfer list, the key-table limit, and a sort of
// fixture files read back with the independent layout reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "datamgmt/sort/sort_keys.h"
#include "datamgmt/sort/sort_run.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/pair_reader.h"

namespace {

using datamgmt::sort::KeyTable;

TEST(SortKeys, TextsCompareAsUnsignedBytesAndNumbersWithTheMissingValueFirst)
{
    KeyTable t({true, false}, {true, true});
    const std::vector<std::pair<std::string, float>> rows{
        {"apple", 1}, {"Zebra", 1}, {"\x82t\xe9", 1}, {"apple", datafile::missing_value()}, {"", 5}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.add_row(static_cast<int>(i) + 1);
        t.add_text(rows[i].first);
        t.add_number(rows[i].second);
    }
    t.shell_sort();
    // "" < "Zebra" < "apple"(missing) < "apple"(1) < byte 0x82 (above ASCII).
    std::vector<int> order;
    for (int i = 0; i < t.rows(); ++i) order.push_back(t.case_at(i));
    EXPECT_EQ(order, (std::vector<int>{5, 2, 4, 1, 3}));
}

TEST(SortKeys, DescendingKeysAndTheFirstDifferingKeyDecides)
{
    KeyTable t({false, false}, {false, true});
    const float v[][2] = {{1, 9}, {2, 1}, {1, 3}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        t.add_row(i + 1);
        t.add_number(v[i][0]);
        t.add_number(v[i][1]);
    }
    EXPECT_TRUE(t.after(0, 1));   // 1 after 2 when descending
    EXPECT_FALSE(t.after(0, 0));  // equal rows are in order
    t.shell_sort();
    std::vector<int> order;
    for (int i = 0; i < t.rows(); ++i) order.push_back(t.case_at(i));
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
}

// The tie order of the gap sequence m/3+1, ..., 1, worked by hand on keys
// 1 1 0 0 (letters mark the rows): h = 2: pair (0,2) out of order, c goes
// down to 0; pair (1,3): d to 1 -> c d a b; h = 1: in order. So equal keys
// a, b keep their order here but c, d pass over a, b. With 0 0 0 1 1 0:
// h = 3: (2,5) equal, (1,4), (0,3) in order; h = 2: (3,5): f passes d and
// b -> a f c b e d... checked by the model in the e2e case (tie_order).
TEST(SortKeys, ShellSortMovesLaterRowsOverEqualOnes)
{
    std::vector<int> v{1, 1, 0, 0};
    std::vector<char> tag{'a', 'b', 'c', 'd'};
    std::vector<int> idx{0, 1, 2, 3};
    datamgmt::sort::shell_sort(idx, [&](int x, int y) { return v[static_cast<std::size_t>(x)] > v[static_cast<std::size_t>(y)]; });
    std::string got;
    for (int i : idx) got += tag[static_cast<std::size_t>(i)];
    EXPECT_EQ(got, "cdab");
    // A held row passes rows equal to it: 2 1a 1b -> h = 1: 1a below 2,
    // then 1b moves over 2 and over 1a.
    std::vector<int> w{2, 1, 1};
    std::vector<int> j{0, 1, 2};
    datamgmt::sort::shell_sort(j, [&](int x, int y) { return w[static_cast<std::size_t>(x)] > w[static_cast<std::size_t>(y)]; });
    EXPECT_EQ(j, (std::vector<int>{2, 1, 0}));
}

TEST(SortKeys, CompressedTransferList)
{
    using datamgmt::sort::compress_list;
    const std::string blank27(27, ' ');
    struct Case {
        std::vector<int> numbers;
        std::string shown;
    } cases[] = {
        {{1}, "1"},
        {{1, 2, 3, 5, 7, 8}, "1-3,5,7-8"},
        {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, "2,4,6,8,10,12,14,16,18,20"},
        // 27 positions exactly, then a number that would not fit.
        {{10, 12, 14, 16, 18, 20, 22, 24, 26}, "10,12,14,16,18,20,22,24,26"},
        {{10, 12, 14, 16, 18, 20, 22, 24, 26, 28}, "10,12,14,16,18,20,22,24,26"},
        {{100, 102, 104, 106, 108, 110, 112}, "100,102,104,106,108,110,112"},
        {{100, 102, 104, 106, 108, 110, 111, 112}, "100,102,104,106,108,110-112"},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 100, 101}, "1,3,5,7,9,11,13,15,17,19,21"},
    };
    for (const Case& c : cases) {
        std::string want = c.shown;
        want.resize(27, ' ');
        EXPECT_EQ(compress_list(c.numbers), want) << c.shown;
    }
    EXPECT_EQ(compress_list({}), blank27);
}

TEST(SortKeys, KeyTableLimitAtItsEdge)
{
    using datamgmt::sort::key_table_fits;
    EXPECT_TRUE(key_table_fits(2, 8191));   // 65528 bytes
    EXPECT_FALSE(key_table_fits(2, 8192));  // 65536
    EXPECT_TRUE(key_table_fits(1, 16383));  // 65532
    EXPECT_FALSE(key_table_fits(1, 16384));
    EXPECT_FALSE(key_table_fits(18, 32767));
}

class SortRun : public ::testing::Test {
protected:
    void TearDown() override
    {
        datafile::clear_selection();
        in.reset();
        out.reset();
    }
    void open(const std::string& table, const std::string& out_table = "")
    {
        fixtures::build_data_file(dir / "IN", table);
        ASSERT_EQ(datafile::initdfn(in, dir / "IN"), 0);
        if (!out_table.empty())
            fixtures::build_data_file(dir / "OUT", out_table);
        ASSERT_EQ(datafile::initdfn(out, dir / "OUT", 20, "Out"), 0);
    }
    fixtures::TempDir dir;
    datafile::DataFilePtr in, out;
};

const char* kSix =
    "title Six\nsize 14\nvar N 3.0 Plot\nvar T 6 Name\nvar N 5.1 Yield\n"
    "data\n1 b 5\n2 a 3\n3 c 4\n4 a 1\n5 b 2\n6 c 6\n";

TEST_F(SortRun, SelectedCasesOfTheRangeGoIntoNewVariablesAfterTheExistingOnes)
{
    open(kSix, "title Old\nsize 20\nvar N 3.0 Old\ndata\n");
    // Plot 2 is left out by the selection (kind 8: exclude case 2).
    datafile::set_selection({{0, 0, 0, 0.0, 0, ""}, {8, 2, 0, 0.0, 0, ""}});
    datamgmt::sort::SortRequest r{2, 5, {3, 1}, {{2, true}, {3, false}}, {}};
    const auto result = datamgmt::sort::run_sort(*in, out, r);
    ASSERT_TRUE(result.ok()) << result.text;
    EXPECT_EQ(result.written, 3);
    out.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "OUT");
    ASSERT_EQ(p.nvars, 3);
    EXPECT_EQ(p.vars[0].description, "Old");
    EXPECT_EQ(p.vars[1].description, "Yield");
    EXPECT_EQ(p.vars[2].description, "Plot");
    ASSERT_EQ(p.ncases, 3);
    // Cases 3, 4, 5 by name, then yield descending: a(4) b(5) c(3).
    const double plots[] = {4, 5, 3};
    for (int c = 0; c < 3; ++c) {
        EXPECT_FALSE(pair_reader::number(p, c, 0).has_value());
        EXPECT_EQ(pair_reader::number(p, c, 2).value(), plots[c]);
    }
}

TEST_F(SortRun, RefusalsWriteNothing)
{
    open(kSix);
    // No selected case in the range.
    datafile::set_selection({{6, 0, 0, 0.0, 0, ""}});
    auto r = datamgmt::sort::run_sort(*in, out, {1, 6, {1}, {{1, true}}, {}});
    EXPECT_TRUE(r.refused);
    EXPECT_STREQ(r.title, "SORT");
    datafile::clear_selection();
    // An empty range.
    r = datamgmt::sort::run_sort(*in, out, {1, 0, {1}, {{1, true}}, {}});
    EXPECT_TRUE(r.refused);
    EXPECT_STREQ(r.text, "Select fewer cases or keys to sort.");
    EXPECT_EQ(out->nvars(), 0);
    EXPECT_EQ(out->ncases(), 0);
}

TEST_F(SortRun, KeyTableOfTwoKeysOver8192CasesIsRefusedAnd8191Sorted)
{
    std::string table = "title Big\nsize 8\nvar N 5.0 A\nvar N 5.0 B\ndata\n";
    for (int i = 0; i < 8192; ++i) table += std::to_string(8192 - i) + " 1\n";
    open(table);
    auto r = datamgmt::sort::run_sort(*in, out, {1, 8192, {1}, {{1, true}, {2, true}}, {}});
    EXPECT_TRUE(r.refused);
    EXPECT_STREQ(r.title, "Insufficient Memory");
    EXPECT_STREQ(r.text, "Select fewer cases or keys to sort.");
    r = datamgmt::sort::run_sort(*in, out, {2, 8192, {1}, {{1, true}, {2, true}}, {}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.written, 8191);
    datafile::VarValue v;
    ASSERT_EQ(datafile::getcase(*out, 1), 0);
    ASSERT_EQ(datafile::getvar(*out, 1, v), 0);
    EXPECT_EQ(v.number, 1.0f);
    ASSERT_EQ(datafile::getcase(*out, 8191), 0);
    ASSERT_EQ(datafile::getvar(*out, 1, v), 0);
    EXPECT_EQ(v.number, 8191.0f);
}

// The output is rewritten beside the pair and put in place at the end: while
// the sorted cases are written its files on disk are as they were, so a kill
// then leaves them so.
TEST_F(SortRun, TheOutputOnDiskIsUnchangedUntilTheSortIsComplete)
{
    open(kSix, "title Old\nsize 20\nvar N 3.0 Old\ndata\n7\n8\n");
    const auto txt = fixtures::read_bytes(dir / "OUT.TXT"), dat = fixtures::read_bytes(dir / "OUT.DAT");
    int calls = 0;
    datamgmt::sort::SortRequest r{1, 6, {1}, {{3, true}}, [&](int n) {
                                      ++calls;
                                      EXPECT_EQ(n, calls);
                                      EXPECT_EQ(fixtures::read_bytes(dir / "OUT.TXT"), txt);
                                      EXPECT_EQ(fixtures::read_bytes(dir / "OUT.DAT"), dat);
                                  }};
    const auto result = datamgmt::sort::run_sort(*in, out, r);
    ASSERT_TRUE(result.ok()) << result.text;
    EXPECT_EQ(calls, 6);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->ncases(), 8);
    EXPECT_EQ(out->nvars(), 2);
    out.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "OUT");
    ASSERT_EQ(p.ncases, 8);
    EXPECT_EQ(pair_reader::number(p, 0, 0).value(), 7.0);  // the old cases first, new field blank
    EXPECT_FALSE(pair_reader::number(p, 1, 1).has_value());
    const double plots[] = {4, 5, 2, 3, 1, 6};  // by yield
    for (int c = 0; c < 6; ++c) EXPECT_EQ(pair_reader::number(p, c + 2, 1).value(), plots[c]);
}

// An output that would pass 32767 cases is left as it was, none of the sorted
// cases appended.
TEST_F(SortRun, AnOutputThatWouldOverflowIsLeftAsItWas)
{
    std::string table = "title Full\nsize 8\nvar N 3.0 Old\ndata\n";
    for (int i = 0; i < datafile::kMaxCases - 2; ++i) table += "1\n";
    open(kSix, table);
    const auto txt = fixtures::read_bytes(dir / "OUT.TXT"), dat = fixtures::read_bytes(dir / "OUT.DAT");
    const auto r = datamgmt::sort::run_sort(*in, out, {1, 6, {1}, {{1, true}}, {}});
    EXPECT_FALSE(r.ok());
    EXPECT_STREQ(r.text, "Blankcase while copying cases.");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->ncases(), datafile::kMaxCases - 2);
    EXPECT_EQ(out->nvars(), 1);
    EXPECT_EQ(fixtures::read_bytes(dir / "OUT.TXT"), txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "OUT.DAT"), dat);
}

TEST_F(SortRun, AFullOutputRecordFailsAtPutdef)
{
    open(kSix, "title Small\nsize 4\nvar N 3.0 Only\ndata\n");
    const auto r = datamgmt::sort::run_sort(*in, out, {1, 6, {1}, {{1, true}}, {}});
    EXPECT_FALSE(r.ok());
    EXPECT_STREQ(r.title, "File write ERROR");
    EXPECT_STREQ(r.text, "Putdef while copying cases.");
}

} // namespace

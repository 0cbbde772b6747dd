// ADDON's copy without the screen: self-append gives byte-equal records, a
// source case that cannot be read appends nothing, and at 32767 cases the
// refusal keeps every case before it. Files read back with the independent
// layout reader.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "datamgmt/addon/addon_copy.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/pair_reader.h"

namespace {

using datamgmt::addon::append_cases;
using datamgmt::addon::CopyOutcome;
using datamgmt::addon::identity_map;

class AddonCopy : public ::testing::Test {
protected:
    fixtures::TempDir dir;
    datafile::DataFilePtr df;
};

TEST_F(AddonCopy, SelfAppendCopiesRecordsByteForByte)
{
    fixtures::build_data_file(dir / "A", "title A\nsize 16\nvar N 3.0 Plot\nvar T 8 Name\n"
                                         "data\n1 \"full wid\"\n. .\n-2.5 \"a b\"\n");
    ASSERT_EQ(datafile::initdfn(df, dir / "A"), 0);
    int shown = 0;
    const CopyOutcome out = append_cases(*df, *df, identity_map(2), 1, 3, [&](int c) { shown = c; });
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.appended, 3);
    EXPECT_EQ(shown, 3);
    df.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "A");
    ASSERT_EQ(p.ncases, 6);
    ASSERT_EQ(p.cases.size(), 6u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p.cases[static_cast<std::size_t>(c + 3)], p.cases[static_cast<std::size_t>(c)]);
}

TEST_F(AddonCopy, UnreadableSourceCaseAppendsNothingForIt)
{
    fixtures::build_data_file(dir / "A", "title A\nvar N 3.0 Plot\ndata\n1\n");
    fixtures::build_data_file(dir / "B", "title B\nvar N 3.0 Plot\ndata\n7\n8\n9\nset marker 2 #\n");
    datafile::DataFilePtr src;
    ASSERT_EQ(datafile::initdfn(df, dir / "A"), 0);
    ASSERT_EQ(datafile::initdfn(src, dir / "B"), 0);
    const CopyOutcome out = append_cases(*df, *src, identity_map(1), 1, 3);
    EXPECT_STREQ(out.failed_call, "getcase");
    EXPECT_EQ(out.failed_at, 2);
    EXPECT_EQ(out.appended, 1);
    df.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "A");
    EXPECT_EQ(p.ncases, 2);
    EXPECT_EQ(p.cases.size(), 2u);
}

TEST_F(AddonCopy, CaseLimitRefusesTheNextCaseAndKeepsTheOnesBefore)
{
    // A one-byte record: 32766 cases are small enough to build here.
    std::string table = "title Full\nvar T 1 X\ndata\n";
    for (int c = 0; c < datafile::kMaxCases - 1; ++c) table += "a\n";
    fixtures::build_data_file(dir / "A", table);
    fixtures::build_data_file(dir / "B", "title B\nvar T 1 X\ndata\nb\nc\nd\n");
    datafile::DataFilePtr src;
    ASSERT_EQ(datafile::initdfn(df, dir / "A"), 0);
    ASSERT_EQ(datafile::initdfn(src, dir / "B"), 0);
    const CopyOutcome out = append_cases(*df, *src, identity_map(1), 1, 3);
    EXPECT_STREQ(out.failed_call, "blankcase");
    EXPECT_EQ(out.failed_at, 2);
    EXPECT_EQ(out.appended, 1);
    EXPECT_EQ(df->ncases(), datafile::kMaxCases);
    df.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "A");
    EXPECT_EQ(p.ncases, datafile::kMaxCases);
    ASSERT_EQ(p.cases.size(), static_cast<std::size_t>(datafile::kMaxCases));
    EXPECT_EQ(p.cases.back()[1], 'b');
}

} // namespace

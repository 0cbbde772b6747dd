// TRANSPOS's change log without the screen: the record texts (expected
// values from Python's "%-12.4f" of the float32 values), the replay into a
// destination read back with the independent layout reader, a failed Save
// that can be repeated after more records, and logs cut short.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "datamgmt/transpos/change_log.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/pair_reader.h"

namespace {

using datafile::VarValue;
using namespace datamgmt::transpos;

TEST(TransposLog, RecordsAsLaidOut)
{
    // Python: '%-12.4f' % f32(x) for 1.234567, -20.5, the missing value,
    // 123456.78 (its float32 123456.78125 ends in a half: rounded away from
    // zero, as the program's formatter does, where Python gives ...7812).
    EXPECT_EQ(case_record(3, {{2, VarValue::of_number(1.234567f)}, {1, VarValue::of_text("G h")}}),
              "2\n3\n2\n2\n1.2346      \n1\nG h\n");
    EXPECT_EQ(fill_record(4, 1, 3,
                          {VarValue::of_number(-20.5f), VarValue::of_number(datafile::missing_value()),
                           VarValue::of_number(123456.78f)}),
              "1\n4\n1\n3\n-20.5000    \n-999999.0000\n123456.7813 \n");
    EXPECT_EQ(case_record(1, {}), "2\n1\n0\n");
}

class TransposReplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::build_data_file(dir / "D", "title D\nsize 12\nvar N 5.2 X\nvar T 6 Name\ndata\n1 a\n");
        ASSERT_EQ(datafile::initdfn(dest, dir / "D"), 0);
    }
    fixtures::TempDir dir;
    datafile::DataFilePtr dest;
};

TEST_F(TransposReplay, CaseAndFillRecordsAppendAndOverwrite)
{
    const std::string log = case_record(2, {{1, VarValue::of_number(1.2346f)}, {2, VarValue::of_text("longer text")}}) +
                            fill_record(1, 1, 3, {VarValue::of_number(5.0f), VarValue::of_number(6.0f),
                                                  VarValue::of_number(datafile::missing_value())}) +
                            "9\n" + fill_record(2, 3, 3, {VarValue::of_text("")});
    ASSERT_TRUE(replay(log, *dest).ok());
    dest.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "D");
    ASSERT_EQ(p.ncases, 3);
    ASSERT_EQ(p.cases.size(), 3u);
    const std::string name2(p.cases[1].begin() + 5, p.cases[1].begin() + 11);
    EXPECT_EQ(name2, "longer");  // cut to the width
    EXPECT_EQ(std::string(p.cases[2].begin() + 1, p.cases[2].begin() + 5), "    ");  // missing: blanks
    datafile::DataFilePtr again;
    ASSERT_EQ(datafile::initdfn(again, dir / "D"), 0);
    VarValue v;
    ASSERT_EQ(datafile::getcase(*again, 2), 0);
    ASSERT_EQ(datafile::getvar(*again, 1, v), 0);
    EXPECT_EQ(v.number, 6.0f);
}

TEST_F(TransposReplay, LogsCutShortOrOldEndRecords)
{
    EXPECT_EQ(replay("2\n2\n1\n1\n", *dest).kind, ReplayOutcome::Kind::unreadable_log);
    EXPECT_EQ(replay("1\n1\n1\n2\n5\n", *dest).kind, ReplayOutcome::Kind::unreadable_log);
    EXPECT_EQ(replay("2\nx\n", *dest).kind, ReplayOutcome::Kind::unreadable_log);
    // A good record before the one cut short is not stored either: the
    // pair is rewritten only after the whole log was read.
    EXPECT_EQ(replay(case_record(3, {{1, VarValue::of_number(5.0f)}}) + "2\n2\n1\n1\n", *dest).kind,
              ReplayOutcome::Kind::unreadable_log);
    EXPECT_EQ(dest->ncases(), 1);
    // An end record of an older log stops the replay: nothing after it is stored.
    ASSERT_TRUE(replay("0\n" + case_record(5, {}), *dest).ok());
    EXPECT_EQ(dest->ncases(), 1);
}

TEST_F(TransposReplay, AFailedSaveIsRepeatedWithEveryRecordApplied)
{
    const std::string path = dir / "ZZZTRANS";
    ChangeLog log(path);
    ASSERT_TRUE(log.create());
    ASSERT_TRUE(log.append(fill_record(1, 1, 2, {VarValue::of_number(7.0f), VarValue::of_number(8.0f)})));
    // The destination's case 1 cannot be read: the save fails at once.
    dest.reset();
    auto dat = fixtures::read_bytes(dir / "D.DAT");
    dat[0] = '#';
    fixtures::write_bytes(dir / "D.DAT", dat);
    ASSERT_EQ(datafile::initdfn(dest, dir / "D"), 0);
    std::string text;
    ASSERT_TRUE(log.read(text));
    const ReplayOutcome failed = replay(text, *dest);
    EXPECT_EQ(failed.kind, ReplayOutcome::Kind::unreadable_case);
    EXPECT_EQ(failed.case_number, 1);
    // More is logged after the failure, then the file is mended and saved.
    ASSERT_TRUE(log.append(case_record(3, {{2, VarValue::of_text("z")}})));
    dest.reset();
    dat[0] = '*';
    fixtures::write_bytes(dir / "D.DAT", dat);
    ASSERT_EQ(datafile::initdfn(dest, dir / "D"), 0);
    ASSERT_TRUE(log.read(text));
    EXPECT_EQ(text, fill_record(1, 1, 2, {VarValue::of_number(7.0f), VarValue::of_number(8.0f)}) +
                        case_record(3, {{2, VarValue::of_text("z")}}));
    ASSERT_TRUE(replay(text, *dest).ok());
    EXPECT_EQ(dest->ncases(), 3);
    VarValue v;
    ASSERT_EQ(datafile::getcase(*dest, 2), 0);
    ASSERT_EQ(datafile::getvar(*dest, 1, v), 0);
    EXPECT_EQ(v.number, 8.0f);
    log.discard();
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

TEST(TransposLogFile, DirectoryInTheWayIsRefused)
{
    fixtures::TempDir dir;
    ASSERT_EQ(::mkdir((dir / "ZZZTRANS").c_str(), 0755), 0);
    ChangeLog log(dir / "ZZZTRANS");
    EXPECT_FALSE(log.create());
    EXPECT_FALSE(log.is_open());
    EXPECT_FALSE(log.append("2\n1\n0\n"));
}

} // namespace

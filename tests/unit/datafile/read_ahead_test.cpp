// Cases read in order come from a block read ahead: no write may leave a
// stale record in it. Every test first reads in order, so that the cases
// looked at afterwards are in a block when the write happens.
#include <gtest/gtest.h>

#include <random>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::DataFilePtr;
using datafile::VarInfo;
using datafile::VarValue;
using Bytes = std::vector<std::uint8_t>;

float number_of(datafile::DataFile& df, int c, int var = 1)
{
    EXPECT_EQ(datafile::getcase(df, c), 0) << c;
    VarValue v;
    EXPECT_EQ(datafile::getvar(df, var, v), 0);
    return v.number;
}

void read_in_order(datafile::DataFile& df, int first, int last)
{
    for (int c = first; c <= last; ++c)
        ASSERT_EQ(datafile::getcase(df, c), 0) << c;
}

class ReadAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string table = "size 12\nvar N 5.1 X\nvar T 4 Tag\ndata\n";
        for (int c = 1; c <= 40; ++c)
            table += std::to_string(c) + " t" + std::to_string(c) + "\n";
        fixtures::build_data_file(dir / "ra", table);
        ASSERT_EQ(datafile::initdfn(df, dir / "ra"), 0);
        read_in_order(*df, 1, 3);
    }
    fixtures::TempDir dir;
    DataFilePtr df;
};

TEST_F(ReadAhead, AWriteIsSeenInTheCaseAndLeavesItsNeighbours)
{
    ASSERT_EQ(datafile::getcase(*df, 5), 0);
    ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(-5.0f)), 0);
    ASSERT_EQ(datafile::putcase(*df, 5), 0);
    // The same case again at once, and in a pass that runs over it.
    EXPECT_EQ(number_of(*df, 5), -5.0f);
    for (int c = 4; c <= 6; ++c)
        EXPECT_EQ(number_of(*df, c), c == 5 ? -5.0f : static_cast<float>(c)) << c;
    // A case rewritten from another's buffer (as moving cases does).
    ASSERT_EQ(datafile::getcase(*df, 7), 0);
    ASSERT_EQ(datafile::putcase(*df, 8), 0);
    EXPECT_EQ(number_of(*df, 8), 7.0f);
    EXPECT_EQ(number_of(*df, 9), 9.0f);
    VarValue tag;
    ASSERT_EQ(datafile::getcase(*df, 8), 0);
    ASSERT_EQ(datafile::getvar(*df, 2, tag), 0);
    EXPECT_EQ(tag.text, "t7");
}

TEST_F(ReadAhead, AnAppendedCaseReadsAsWritten)
{
    read_in_order(*df, 4, 40);
    ASSERT_EQ(datafile::blankcase(*df), 0);
    EXPECT_EQ(number_of(*df, 41), datafile::missing_value());
    ASSERT_EQ(datafile::blankcase(*df), 0);
    ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(42.0f)), 0);
    ASSERT_EQ(datafile::putcase(*df, df->curcase()), 0);
    read_in_order(*df, 1, 40);
    EXPECT_EQ(number_of(*df, 41), datafile::missing_value());
    EXPECT_EQ(number_of(*df, 42), 42.0f);
}

TEST(ReadAheadBeyondTheCount, AnAppendOverOldBytesReadsBlank)
{
    // NAME.DAT holds a record past the header's count (a file cut short by
    // its header): a block read takes it in, the append must replace it.
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "x", "var N 1 X\ndata\n1\n2\n3\nset cases 2\n");
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "x"), 0);
    read_in_order(*df, 1, 2);
    ASSERT_EQ(datafile::blankcase(*df), 0);
    EXPECT_EQ(number_of(*df, 3), datafile::missing_value());
}

TEST_F(ReadAhead, ANewVariableIsBlankInEveryCase)
{
    // Junk in the free space of a case in the block: the new field is blanked.
    ASSERT_EQ(datafile::getcase(*df, 3), 0);
    df->casebuf()[10] = 'J';
    ASSERT_EQ(datafile::putcase(*df, 3), 0);
    VarInfo info;
    info.description = "Y";
    ASSERT_EQ(datafile::putdef(*df, info), 0);
    // On from the last case read, then from the start.
    for (int c = 4; c <= 43; ++c)
        EXPECT_EQ(number_of(*df, (c - 1) % 40 + 1, 3), datafile::missing_value()) << c;
    EXPECT_EQ(number_of(*df, 3, 1), 3.0f);
}

TEST_F(ReadAhead, AReopenedFileReadsTheDisk)
{
    // Changed behind the open file, then reopened (as a restore does).
    Bytes dat = fixtures::read_bytes(dir / "RA.DAT");
    const std::size_t reclen = static_cast<std::size_t>(df->reclen());
    dat[2 * reclen + 1] = dat[2 * reclen + 2] = dat[2 * reclen + 3] = dat[2 * reclen + 4] = ' ';
    fixtures::write_bytes(dir / "RA.DAT", dat);
    ASSERT_EQ(datafile::reloaddfn(df), 0);
    read_in_order(*df, 1, 2);
    EXPECT_EQ(number_of(*df, 3), datafile::missing_value());
    datafile::closedfn(df);
    dat[2 * reclen + 4] = 0;
    fixtures::write_bytes(dir / "RA.DAT", dat);
    ASSERT_EQ(datafile::initdfn(df, dir / "ra"), 0);
    read_in_order(*df, 1, 2);
    EXPECT_EQ(number_of(*df, 3), 0.0f);
}

TEST_F(ReadAhead, ARenamedFileKeepsItsBlockInStep)
{
    ASSERT_EQ(datafile::renamedfn(*df, dir / "moved"), 0);
    ASSERT_EQ(datafile::getcase(*df, 4), 0);
    ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(-4.0f)), 0);
    ASSERT_EQ(datafile::putcase(*df, 4), 0);
    for (int c = 3; c <= 5; ++c)
        EXPECT_EQ(number_of(*df, c), c == 4 ? -4.0f : static_cast<float>(c)) << c;
    datafile::closedfn(df);
    ASSERT_EQ(datafile::initdfn(df, dir / "moved"), 0);
    EXPECT_EQ(number_of(*df, 4), -4.0f);
}

// Random reads in and out of order, writes and appends on a file of several
// blocks, against a copy of every record kept in memory.
TEST(ReadAheadModel, EveryReadMatchesWhatWasWritten)
{
    fixtures::TempDir dir;
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "m", 300, "Model"), 0);
    VarInfo info;
    ASSERT_EQ(datafile::putdef(*df, info), 0);
    const std::size_t reclen = static_cast<std::size_t>(df->reclen());
    std::vector<Bytes> model;
    std::mt19937 rng(7);
    auto append = [&](float x) {
        ASSERT_EQ(datafile::blankcase(*df), 0);
        ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(x)), 0);
        df->casebuf()[5 + model.size() % 290] = static_cast<std::uint8_t>('a' + model.size() % 26);
        ASSERT_EQ(datafile::putcase(*df, df->curcase()), 0);
        model.emplace_back(df->casebuf().begin(), df->casebuf().end());
    };
    for (int c = 1; c <= 1500; ++c)
        append(static_cast<float>(c));
    int at = 1;
    for (int step = 0; step < 20000; ++step) {
        const unsigned what = rng() % 100;
        if (what < 3)
            at = 1 + static_cast<int>(rng() % model.size());       // a jump
        else if (what < 4 && model.size() < 1800)
            append(static_cast<float>(step));
        if (datafile::getcase(*df, at) != 0)
            FAIL() << "getcase " << at;
        ASSERT_EQ(Bytes(df->casebuf().begin(), df->casebuf().end()), model[static_cast<std::size_t>(at - 1)])
            << "case " << at << " at step " << step;
        if (what >= 90) {
            // Rewrite this case, or copy it over a nearby one.
            const int to = what >= 95 ? at : std::min<int>(static_cast<int>(model.size()), at + 1 + what % 3);
            df->casebuf()[1 + rng() % (reclen - 1)] = static_cast<std::uint8_t>('A' + rng() % 26);
            ASSERT_EQ(datafile::putcase(*df, to), 0);
            model[static_cast<std::size_t>(to - 1)].assign(df->casebuf().begin(), df->casebuf().end());
        }
        at = at < static_cast<int>(model.size()) ? at + 1 : 1;
    }
    Bytes all;
    for (const Bytes& r : model)
        all.insert(all.end(), r.begin(), r.end());
    EXPECT_EQ(fixtures::read_bytes(dir / "M.DAT"), all);
}

} // namespace

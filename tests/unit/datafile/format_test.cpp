// The bytes of both files, against layouts written out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::DataFilePtr;
using datafile::VarValue;
using fixtures::read_bytes;
using Bytes = std::vector<std::uint8_t>;

Bytes le16(int v) { return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)}; }

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes text(const std::string& s, std::size_t width, std::uint8_t pad)
{
    Bytes b(s.begin(), s.end());
    b.resize(width, pad);
    return b;
}

TEST(Format, NewFileIsHeaderAndTitleOnly)
{
    fixtures::TempDir dir;
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "new", 100, "A title"), 0);
    EXPECT_EQ(df->name(), dir / "NEW");
    datafile::closedfn(df);

    const Bytes expected = concat({le16(100), le16(0), le16(0),
                                   Bytes{'3', '.', '0', '0', '/', 'E', 'M', 0}, Bytes(57, 0),
                                   text("A title", 65, ' '), Bytes(6, 0)});
    EXPECT_EQ(read_bytes(dir / "NEW.TXT"), expected);
    EXPECT_EQ(read_bytes(dir / "NEW.DAT").size(), 0u);
}

TEST(Format, RecordLayoutAndDefinitions)
{
    fixtures::TempDir dir;
    const std::string long_desc(65, 'D');
    fixtures::build_data_file(dir / "lay", "title T\nsize 100\n"
                                           "var N 5.1 Yield\n"
                                           "var T 10:8 " + long_desc + "\n"
                                           "data\n1 AB\n-2 .\n0 \"  lead\"\n");
    const Bytes txt = read_bytes(dir / "LAY.TXT");
    ASSERT_EQ(txt.size(), 142u + 2 * 71);
    EXPECT_EQ(Bytes(txt.begin(), txt.begin() + 6), concat({le16(100), le16(3), le16(2)}));
    // A new definition is NUL-padded; a 65-character description fills its field.
    EXPECT_EQ(Bytes(txt.begin() + 142, txt.begin() + 213),
              concat({text("Yield", 65, 0), le16(4), le16(5), le16(1)}));
    EXPECT_EQ(Bytes(txt.begin() + 213, txt.end()),
              concat({text(long_desc, 65, 0), le16(-10), le16(8), le16(0)}));

    const Bytes dat = read_bytes(dir / "LAY.DAT");
    const Bytes blanks86(86, ' ');
    const Bytes expected = concat({
        Bytes{'*', 0x00, 0x00, 0x00, 0x81}, text("AB", 10, ' '), blanks86,
        Bytes{'*', 0x00, 0x00, 0x80, 0x82}, Bytes(10, ' '), blanks86,
        Bytes{'*', 0x00, 0x00, 0x00, 0x00}, text("  lead", 10, ' '), blanks86,
    });
    ASSERT_EQ(dat, expected);

    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "lay"), 0);
    EXPECT_EQ(df->reclen(), 101);
    EXPECT_EQ(df->var_offset(1), 1);
    EXPECT_EQ(df->var_offset(2), 5);
    EXPECT_EQ(df->free(), 86);
    ASSERT_EQ(datafile::getcase(*df, 3), 0);
    VarValue v;
    ASSERT_EQ(datafile::getvar(*df, 2, v), 0);
    EXPECT_EQ(v.text, "  lead");  // leading blanks kept, trailing ones dropped
    datafile::VarInfo info;
    ASSERT_EQ(datafile::gettxt(*df, 2, info), 0);
    EXPECT_EQ(info.description, long_desc);
    EXPECT_EQ(info.width, 10);
    EXPECT_EQ(info.left, 8);
}

// A pair laid out byte by byte (tests/fixtures/data/legacy.*, lower-case
// names as copied from a DOS disk, blank-padded descriptions, junk in the
// unused header and title bytes) opens and reads unchanged.
TEST(Format, LegacyPairOpensUnchanged)
{
    fixtures::TempDir dir;
    for (const char* f : {"legacy.txt", "legacy.dat"})
        std::filesystem::copy_file(std::string(VERDA_FIXTURE_DIR) + "/data/" + f, dir / f);
    const Bytes txt_before = read_bytes(dir / "legacy.txt");
    const Bytes dat_before = read_bytes(dir / "legacy.dat");

    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "Legacy"), 0) << datafile::last_error_text();
    EXPECT_EQ(df->title(), "Legacy trial from a DOS disk");
    EXPECT_EQ(df->txt_path(), dir / "legacy.txt");
    ASSERT_EQ(df->nvars(), 3);
    EXPECT_EQ(df->ncases(), 3);
    EXPECT_EQ(df->free(), 8);
    EXPECT_EQ(df->var(2)->description, "Yield kg");
    EXPECT_EQ(df->var(3)->type, 'T');

    struct Row { float plot, yield; const char* variety; };
    const Row rows[] = {{1.0f, -2.0f, "Sanilac"}, {2.0f, datafile::missing_value(), "Bonus"},
                        {3.0f, 0.0f, ""}};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(datafile::getcase(*df, n), 0);
        VarValue a, b, c;
        datafile::getvar(*df, 1, a);
        datafile::getvar(*df, 2, b);
        datafile::getvar(*df, 3, c);
        EXPECT_EQ(a.number, rows[n - 1].plot);
        EXPECT_EQ(b.number, rows[n - 1].yield);
        EXPECT_EQ(c.text, rows[n - 1].variety);
        // Writing back what was read changes no byte.
        ASSERT_EQ(datafile::putvar(*df, 1, a), 0);
        ASSERT_EQ(datafile::putvar(*df, 2, b), 0);
        ASSERT_EQ(datafile::putvar(*df, 3, c), 0);
        ASSERT_EQ(datafile::putcase(*df, n), 0);
    }
    VarValue raw;
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    ASSERT_EQ(datafile::getrawvar(*df, 3, raw), 0);
    EXPECT_EQ(raw.text, "Sanilac ");
    datafile::closedfn(df);
    EXPECT_EQ(read_bytes(dir / "legacy.txt"), txt_before);
    EXPECT_EQ(read_bytes(dir / "legacy.dat"), dat_before);
}

TEST(Format, MissingAndBlankLookingNumbers)
{
    fixtures::TempDir dir;
    // Case 2's field is poked to 20 20 20 20 (about 7.9e-30): it reads as missing.
    fixtures::build_data_file(dir / "m", "var N 5.1 X\ndata\n.\n1\npoke dat 6 20 20 20 20\n");
    EXPECT_EQ(read_bytes(dir / "M.DAT"), (Bytes{'*', ' ', ' ', ' ', ' ', '*', ' ', ' ', ' ', ' '}));
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "m"), 0);
    for (int n = 1; n <= 2; ++n) {
        VarValue v;
        ASSERT_EQ(datafile::getcase(*df, n), 0);
        ASSERT_EQ(datafile::getvar(*df, 1, v), 0);
        EXPECT_EQ(v.number, datafile::missing_value()) << n;
    }
}

} // namespace

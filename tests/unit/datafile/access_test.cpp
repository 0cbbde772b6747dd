// The case and variable operations on an open file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::DataFilePtr;
using datafile::VarInfo;
using datafile::VarValue;
using Bytes = std::vector<std::uint8_t>;

const char* kTable = "title Access\nsize 20\n"
                     "var N 5.1 Yield\n"
                     "var T 6 Variety\n"
                     "data\n"
                     "1.5 Alpha\n"
                     ". \"AB\"\n"
                     "3 .\n";

class Access : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::build_data_file(dir / "acc", kTable);
        ASSERT_EQ(datafile::initdfn(df, dir / "acc"), 0);
    }
    Bytes dat() const { return fixtures::read_bytes(dir / "ACC.DAT"); }
    Bytes txt() const { return fixtures::read_bytes(dir / "ACC.TXT"); }
    fixtures::TempDir dir;
    DataFilePtr df;
};

TEST_F(Access, OutOfRangeNumbersAre22AndLeaveTheBuffer)
{
    ASSERT_EQ(datafile::getcase(*df, 2), 0);
    const Bytes before(df->casebuf().begin(), df->casebuf().end());
    for (int n : {0, -1, 4}) {
        datafile::set_error_number(0);
        EXPECT_EQ(datafile::getcase(*df, n), 22) << n;
        EXPECT_EQ(datafile::error_number(), 22);
        EXPECT_EQ(datafile::putcase(*df, n), 22) << n;
    }
    EXPECT_EQ(Bytes(df->casebuf().begin(), df->casebuf().end()), before);
    VarValue v;
    VarInfo info;
    for (int var : {0, 3}) {
        EXPECT_EQ(datafile::getvar(*df, var, v), 22);
        EXPECT_EQ(datafile::getrawvar(*df, var, v), 22);
        EXPECT_EQ(datafile::putvar(*df, var, v), 22);
        EXPECT_EQ(datafile::putrawvar(*df, var, v), 22);
        EXPECT_EQ(datafile::gettxt(*df, var, info), 22);
        EXPECT_EQ(datafile::puttxt(*df, var, info), 22);
    }
    EXPECT_EQ(df->curcase(), 1);
}

TEST_F(Access, GetvarTrimsAndGetrawvarKeepsTheWidth)
{
    ASSERT_EQ(datafile::getcase(*df, 2), 0);
    VarValue v;
    ASSERT_EQ(datafile::getvar(*df, 2, v), 0);
    EXPECT_EQ(v.type, 'T');
    EXPECT_EQ(v.width, 6);
    EXPECT_EQ(v.text, "AB");
    ASSERT_EQ(datafile::getrawvar(*df, 2, v), 0);
    EXPECT_EQ(v.text, "AB    ");
    ASSERT_EQ(datafile::getvar(*df, 1, v), 0);
    EXPECT_EQ(v.type, 'N');
    EXPECT_EQ(v.number, datafile::missing_value());
}

TEST_F(Access, PutvarStoresByTheVariablesType)
{
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    VarValue num = VarValue::of_text("ignored");
    num.number = -2.0f;
    ASSERT_EQ(datafile::putvar(*df, 1, num), 0);
    EXPECT_EQ(num.type, 'N');  // the caller's record takes the variable's type and width
    EXPECT_EQ(num.width, 4);
    ASSERT_EQ(datafile::putvar(*df, 2, VarValue::of_text("Longer than six")), 0);
    ASSERT_EQ(datafile::putcase(*df, 3), 0);
    EXPECT_EQ(df->curcase(), 2);
    const Bytes d = dat();
    EXPECT_EQ(Bytes(d.begin() + 42, d.begin() + 53),
              (Bytes{'*', 0x00, 0x00, 0x80, 0x82, 'L', 'o', 'n', 'g', 'e', 'r'}));

    // The missing value is written as blanks; so is a short text's remainder.
    ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(datafile::missing_value())), 0);
    ASSERT_EQ(datafile::putvar(*df, 2, VarValue::of_text("x")), 0);
    ASSERT_EQ(datafile::putcase(*df, 3), 0);
    const Bytes e = dat();
    EXPECT_EQ(Bytes(e.begin() + 42, e.begin() + 53),
              (Bytes{'*', ' ', ' ', ' ', ' ', 'x', ' ', ' ', ' ', ' ', ' '}));
}

TEST_F(Access, PutrawvarCopiesTheWholeWidth)
{
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    ASSERT_EQ(datafile::putrawvar(*df, 2, VarValue::of_text(std::string("a\0b c ", 6))), 0);
    VarValue v;
    ASSERT_EQ(datafile::getrawvar(*df, 2, v), 0);
    EXPECT_EQ(v.text, std::string("a\0b c ", 6));
    ASSERT_EQ(datafile::putrawvar(*df, 2, VarValue::of_text("ab")), 0);
    ASSERT_EQ(datafile::getrawvar(*df, 2, v), 0);
    EXPECT_EQ(v.text, "ab    ");
}

TEST_F(Access, UnstorableNumberIsAnErrorAndKeepsTheField)
{
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    for (float bad : {INFINITY, NAN, 1.0e38f * 10.0f}) {
        EXPECT_EQ(datafile::putvar(*df, 1, VarValue::of_number(bad)), -1);
        EXPECT_EQ(datafile::last_error_text(), "Number too large to store in a data file");
        VarValue v;
        datafile::getvar(*df, 1, v);
        EXPECT_EQ(v.number, 1.5f);
    }
}

TEST_F(Access, BadMarkerAndShortRecordAreReported)
{
    fixtures::TempDir d2;
    fixtures::build_data_file(d2 / "m", std::string(kTable) + "set marker 2 #\ncut dat 55\n");
    DataFilePtr m;
    ASSERT_EQ(datafile::initdfn(m, d2 / "m"), 0);
    EXPECT_EQ(datafile::getcase(*m, 1), 0);
    EXPECT_EQ(datafile::getcase(*m, 2), -1);
    EXPECT_EQ(datafile::last_error_text(), "Invalid VERDA file structure detected");
    EXPECT_EQ(datafile::getcase(*m, 3), -1);
    EXPECT_NE(datafile::last_error_text().find("ends inside case 3"), std::string::npos);
}

TEST_F(Access, BlankcaseAppendsAndUpdatesTheHeaderAtOnce)
{
    ASSERT_EQ(datafile::blankcase(*df), 0);
    EXPECT_EQ(df->ncases(), 4);
    EXPECT_EQ(df->curcase(), 4);
    // The header already counts the case before it is filled.
    EXPECT_EQ(txt()[2], 4);
    Bytes blank(21, ' ');
    blank[0] = '*';
    Bytes d = dat();
    ASSERT_EQ(d.size(), 84u);
    EXPECT_EQ(Bytes(d.begin() + 63, d.end()), blank);
    EXPECT_EQ(Bytes(df->casebuf().begin(), df->casebuf().end()), blank);

    ASSERT_EQ(datafile::putvar(*df, 1, VarValue::of_number(7.0f)), 0);
    ASSERT_EQ(datafile::putvar(*df, 2, VarValue::of_text("New")), 0);
    ASSERT_EQ(datafile::putcase(*df, df->curcase()), 0);
    datafile::closedfn(df);
    ASSERT_EQ(datafile::initdfn(df, dir / "acc"), 0);
    ASSERT_EQ(datafile::getcase(*df, 4), 0);
    VarValue v;
    datafile::getvar(*df, 1, v);
    EXPECT_EQ(v.number, 7.0f);
    datafile::getvar(*df, 2, v);
    EXPECT_EQ(v.text, "New");
}

TEST(Blankcase, RefusesThe32768thCase)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "full", "var N 1 X\nset cases 32767\n");
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "full"), 0);
    ASSERT_EQ(df->ncases(), 32767);
    EXPECT_EQ(datafile::blankcase(*df), -1);
    EXPECT_NE(datafile::last_error_text().find("32767 cases"), std::string::npos);
    EXPECT_EQ(df->ncases(), 32767);
    EXPECT_EQ(fixtures::read_bytes(dir / "FULL.DAT").size(), 0u);
}

TEST_F(Access, PutdefAppendsAndBlanksEveryCase)
{
    // Put junk into case 2's free space: putdef must blank the new field.
    fixtures::TempDir unused;
    ASSERT_EQ(datafile::getcase(*df, 2), 0);
    df->casebuf()[11] = 'J';
    ASSERT_EQ(datafile::putcase(*df, 2), 0);

    const std::size_t txt_before = txt().size();
    VarInfo info;
    info.type = 'N';
    info.width = 12;
    info.description = "Height";
    info.left = 4;
    info.right = 2;
    ASSERT_EQ(datafile::putdef(*df, info), 0);
    EXPECT_EQ(info.number, 3);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(df->nvars(), 3);
    EXPECT_EQ(df->var_offset(3), 11);
    EXPECT_EQ(df->free(), 6);
    const Bytes t = txt();
    ASSERT_EQ(t.size(), txt_before + 71);
    EXPECT_EQ(t[4], 3);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(datafile::getcase(*df, n), 0);
        VarValue v;
        ASSERT_EQ(datafile::getvar(*df, 3, v), 0);
        EXPECT_EQ(v.number, datafile::missing_value()) << n;
    }
    VarInfo text;
    text.type = 'T';
    text.width = 6;
    text.description = "Note  ";
    ASSERT_EQ(datafile::putdef(*df, text), 0);
    ASSERT_EQ(datafile::gettxt(*df, 4, text), 0);
    EXPECT_EQ(text.description, "Note");
    EXPECT_EQ(df->free(), 0);
    ASSERT_EQ(datafile::getcase(*df, 2), 0);
    VarValue v;
    ASSERT_EQ(datafile::getvar(*df, 4, v), 0);
    EXPECT_EQ(v.text, "");
    datafile::closedfn(df);
    ASSERT_EQ(datafile::initdfn(df, dir / "acc"), 0);
    EXPECT_EQ(df->nvars(), 4);
    EXPECT_EQ(df->var(4)->width, 6);
}

TEST(Putdef, RefusesWhatDoesNotFit)
{
    struct Case {
        char type;
        int width;
        const char* text;
    };
    // 3 bytes free: a numeric variable never fits, whatever width is given.
    const Case cases[] = {
        {'N', 1, "No more room in data file for the new variable"},
        {'N', 4, "No more room in data file for the new variable"},
        {'T', 4, "No more room in data file for the new variable"},
        {'T', 0, "A text variable must be 1 to 65 characters wide"},
        {'T', 66, "A text variable must be 1 to 65 characters wide"},
    };
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "p", "size 7\nvar N 1 X\ndata\n1\n");
    const auto txt = fixtures::read_bytes(dir / "P.TXT");
    const auto dat = fixtures::read_bytes(dir / "P.DAT");
    DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "p"), 0);
    ASSERT_EQ(df->free(), 3);
    for (const auto& c : cases) {
        VarInfo info;
        info.type = c.type;
        info.width = static_cast<std::int16_t>(c.width);
        EXPECT_EQ(datafile::putdef(*df, info), -1);
        EXPECT_EQ(datafile::error_number(), -1);
        EXPECT_EQ(datafile::last_error_text(), c.text);
    }
    VarInfo fits;
    fits.type = 'T';
    fits.width = 3;
    EXPECT_EQ(datafile::putdef(*df, fits), 0);
    datafile::closedfn(df);
    EXPECT_EQ(fixtures::read_bytes(dir / "P.TXT").size(), txt.size() + 71);
    EXPECT_EQ(fixtures::read_bytes(dir / "P.DAT"), dat);  // the free space was blank already
}

TEST_F(Access, PuttxtRewritesTitleAndDefinitionBlankPadded)
{
    VarInfo info;
    info.description = "Variety (cultivar)";
    info.left = 4;
    info.right = 9;
    info.width = 60;  // type and width stay the variable's own
    info.type = 'N';
    ASSERT_EQ(datafile::puttxt(*df, 2, info), 0);
    const Bytes t = txt();
    Bytes title(t.begin() + 71, t.begin() + 136);
    EXPECT_EQ(std::string(title.begin(), title.end()), "Access" + std::string(59, ' '));
    const Bytes def(t.begin() + 213, t.begin() + 284);
    std::string desc = "Variety (cultivar)";
    desc.resize(65, ' ');
    EXPECT_EQ(std::string(def.begin(), def.begin() + 65), desc);
    EXPECT_EQ(Bytes(def.begin() + 65, def.end()), (Bytes{0xFA, 0xFF, 4, 0, 9, 0}));
    VarInfo back;
    ASSERT_EQ(datafile::gettxt(*df, 2, back), 0);
    EXPECT_EQ(back.description, "Variety (cultivar)");
    EXPECT_EQ(back.type, 'T');
    EXPECT_EQ(back.width, 6);
}

TEST_F(Access, CheckdfnComparesTheLayout)
{
    const std::int16_t widths[] = {4, 6};
    EXPECT_EQ(datafile::checkdfn(df.get(), widths, "NT", 21, 2, 2), 0);
    EXPECT_EQ(datafile::checkdfn(nullptr, widths, "NT", 0, 0, 0), 1);
    EXPECT_EQ(datafile::checkdfn(df.get(), widths, "NT", 22, 2, 2), 1);
    EXPECT_EQ(datafile::checkdfn(df.get(), widths, "NT", 21, 3, 2), 1);
    EXPECT_EQ(datafile::checkdfn(df.get(), widths, "NN", 21, 2, 2), 1);
    const std::int16_t other[] = {4, 5};
    EXPECT_EQ(datafile::checkdfn(df.get(), other, "NT", 21, 2, 2), 1);
    EXPECT_EQ(datafile::checkdfn(df.get(), other, "NT", 21, 2, 1), 0);
    EXPECT_EQ(datafile::checkdfn(df.get(), widths, "NT", 0, 0, 3), 1);
}

TEST_F(Access, FileinfoFilestatusRemovedfn)
{
    std::string title;
    int size = 0, ncases = 0, nvars = 0;
    EXPECT_EQ(datafile::fileinfo(dir / "acc", title, size, ncases, nvars), 201);
    EXPECT_EQ(datafile::filestatus(dir / "acc"), 2);
    EXPECT_EQ(datafile::removedfn(dir / "acc"), 1);
    datafile::closedfn(df);
    EXPECT_EQ(datafile::filestatus(dir / "acc"), 1);
    ASSERT_EQ(datafile::fileinfo(dir / "ACC", title, size, ncases, nvars), 0);
    EXPECT_EQ(title, "Access");
    EXPECT_EQ(size, 20);
    EXPECT_EQ(ncases, 3);
    EXPECT_EQ(nvars, 2);
    EXPECT_EQ(datafile::fileinfo(dir / "nothere", title, size, ncases, nvars), ENOENT);
    EXPECT_EQ(datafile::removedfn(dir / "acc"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "ACC.TXT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "ACC.DAT"));
    EXPECT_EQ(datafile::removedfn(dir / "acc"), 1);
}

TEST_F(Access, RenamedfnMovesThePairAndTheOpenName)
{
    fixtures::build_data_file(dir / "taken", "var N 1 X\n");
    EXPECT_EQ(datafile::renamedfn(*df, dir / "taken"), EEXIST);
    EXPECT_TRUE(std::filesystem::exists(dir / "ACC.TXT"));
    ASSERT_EQ(datafile::renamedfn(*df, dir / "moved"), 0);
    EXPECT_EQ(df->name(), dir / "MOVED");
    EXPECT_TRUE(std::filesystem::exists(dir / "MOVED.TXT"));
    EXPECT_TRUE(std::filesystem::exists(dir / "MOVED.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir / "ACC.TXT"));
    DataFilePtr again;
    EXPECT_EQ(datafile::initdfn(again, dir / "moved"), 201);
    EXPECT_EQ(datafile::initdfn(again, dir / "acc"), ENOENT);
    ASSERT_EQ(datafile::getcase(*df, 1), 0);  // the open handles follow the files
    ASSERT_EQ(datafile::blankcase(*df), 0);
    EXPECT_EQ(fixtures::read_bytes(dir / "MOVED.TXT")[2], 4);
}

TEST(ErrorNumber, IsNotTheLibrarysErrno)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "e", "var N 1 X\ndata\n1\n");
    DataFilePtr df;
    datafile::set_error_number(0);
    errno = EIO;  // left behind by something else: must not show up as ours
    ASSERT_EQ(datafile::initdfn(df, dir / "e"), 0);
    ASSERT_EQ(datafile::getcase(*df, 1), 0);
    EXPECT_EQ(datafile::error_number(), 0);
    EXPECT_EQ(datafile::error_message(201), "Data file already open");
    EXPECT_EQ(datafile::error_message(ENOENT), "No such file or directory");
    datafile::fail_with_text("some text");
    EXPECT_EQ(datafile::error_message(-1), "some text");
}

} // namespace

// An error box after a failed call shows that call's reason. Each failure
// below follows an earlier failure whose text was consumed without a box.
TEST_F(Access, AFailureNeverReportsAnEarlierFailuresText)
{
    VarValue huge;
    huge.number = 1e300;
    VarInfo wide;
    wide.type = 'T';
    wide.width = 66;
    DataFilePtr missing;
    const struct {
        const char* what;
        std::function<int()> call;
        std::string reason;
    } cases[] = {
        {"getcase out of range", [&] { return datafile::getcase(*df, 9); }, "Invalid argument"},
        {"putvar too large", [&] { return datafile::putvar(*df, 1, huge); },
         "Number too large to store in a data file"},
        {"putdef too wide", [&] { return datafile::putdef(*df, wide); },
         "A text variable must be 1 to 65 characters wide"},
        {"initdfn missing", [&] { return datafile::initdfn(missing, dir / "none"); },
         "No such file or directory"},
        {"errno left at 0", [] {
             errno = 0;
             return datafile::set_error_from_errno();
         },
         "Unknown Error"},
    };
    for (const auto& c : cases) {
        datafile::fail_with_text("STALE");
        datafile::set_error_number(0);  // consumed by a caller, no box shown
        EXPECT_NE(c.call(), 0) << c.what;
        const int code = datafile::error_number();
        EXPECT_EQ(code > 0 ? datafile::error_message(code) : datafile::last_error_text(), c.reason) << c.what;
    }
}

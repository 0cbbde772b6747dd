// Formula files: the bytes a save writes, what a load keeps of a file from
// elsewhere (CR line ends, long lines, characters outside the alphabet, a
// short file), where they are looked for, and files that are no formula
// files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "datamgmt/calc/fnc_file.h"
#include "tests/fixtures/fixture.h"
#include "ui/files/file_names.h"

namespace {

using namespace datamgmt::calc;

std::string bytes(const std::string& path)
{
    const auto b = fixtures::read_bytes(path);
    return std::string(b.begin(), b.end());
}

TEST(CalcFnc, SaveWritesSixRowsWithoutTrailingBlanks)
{
    fixtures::TempDir dir;
    FormulaRows rows{"SQRT(V1)   ", "", "  *V2", "", "", "   "};
    ASSERT_EQ(save_fnc(dir / "A.FNC", rows), 0);
    EXPECT_EQ(bytes(dir / "A.FNC"), "SQRT(V1)\n\n  *V2\n\n\n\n");
}

TEST(CalcFnc, LoadKeepsSixRowsOf72AndBlanksWhatNoFormulaHolds)
{
    fixtures::TempDir dir;
    const std::string long_row(80, '1');
    std::string text = "V1+V2\r\n" + long_row + "\nA$B\t\n4\n5\n6\n7 is past the sixth row\n";
    fixtures::write_bytes(dir / "B.FNC", std::vector<std::uint8_t>(text.begin(), text.end()));
    FormulaRows rows{"old"};
    int fd = -1;
    ASSERT_EQ(open_fnc(dir / "B.FNC", fd), 0);
    ASSERT_EQ(load_fnc(fd, rows), 0);
    EXPECT_EQ(rows[0], "V1+V2 ");
    EXPECT_EQ(rows[1], std::string(72, '1'));
    EXPECT_EQ(rows[2], "A B ");
    EXPECT_EQ(rows[5], "6");

    // A file of two lines fills two rows, the rest empty.
    fixtures::write_bytes(dir / "C.FNC", {'1', '\n', '2'});
    ASSERT_EQ(open_fnc(dir / "C.FNC", fd), 0);
    ASSERT_EQ(load_fnc(fd, rows), 0);
    EXPECT_EQ(rows[0], "1");
    EXPECT_EQ(rows[1], "2");
    EXPECT_EQ(rows[2], "");
}

TEST(CalcFnc, NamesAndPlaces)
{
    EXPECT_EQ(fnc_name("  root  more"), "root.FNC");
    EXPECT_FALSE(fnc_name("    ").has_value());
    fixtures::TempDir dir;
    ASSERT_EQ(ui::set_default_path(dir.path() + "/"), 0);
    fixtures::write_bytes(dir / "Mixed.fnc", {'1', '\n'});
    const std::vector<std::string> load = fnc_places("mixed.FNC", false);
    ASSERT_FALSE(load.empty());
    // Found whatever the case of its name; the current directory first.
    EXPECT_EQ(load.back(), dir / "Mixed.fnc");
    const std::vector<std::string> save = fnc_places("new.FNC", true);
    EXPECT_EQ(save.front(), dir / "NEW.FNC");
    EXPECT_EQ(fnc_places("sub/x.FNC", true), (std::vector<std::string>{dir / "sub/X.FNC"}));
    EXPECT_TRUE(fnc_places("bad*name.FNC", true).empty());
    ui::set_default_path();
}

TEST(CalcFnc, ADirectoryOrAFifoIsNoFormulaFile)
{
    fixtures::TempDir dir;
    ASSERT_EQ(::mkdir((dir / "D.FNC").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir / "F.FNC").c_str(), 0600), 0);
    int fd = -1;
    EXPECT_NE(open_fnc(dir / "D.FNC", fd), 0);
    EXPECT_NE(open_fnc(dir / "F.FNC", fd), 0);
    EXPECT_NE(save_fnc(dir / "F.FNC", FormulaRows{}), 0);
}

} // namespace

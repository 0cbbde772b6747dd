// Typed file names made into full paths, and the default directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ui/config/config.h"
#include "ui/files/file_names.h"

namespace {

class FileNames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ui::set_default_path("/d/trials"), 0); }
    void TearDown() override { config::current().default_path.clear(); }
};

struct NameCase {
    const char* typed;
    bool wildcards;
    bool keep_extension;
    const char* expected;   // nullptr: not valid
};

TEST_F(FileNames, PrefspecTable) {
    const NameCase cases[] = {
        // bare names land in the default directory, the own name in upper case
        {"report.txt", false, true, "/d/trials/REPORT.TXT"},
        {"report.txt", false, false, "/d/trials/REPORT"},
        {"  report.txt  ", false, true, "/d/trials/REPORT.TXT"},
        {"a$b&c#d%e'f(g)h-i_j@k^l{m}n~o`p!q", false, true, "/d/trials/A$B&C#D%E'F(G)H-I_J@K^L{M}N~O`P!Q"},
        // relative directories from the default directory; their case is kept
        {"Sub/trial.dat", false, true, "/d/trials/Sub/TRIAL.DAT"},
        {"Sub\\trial.dat", false, true, "/d/trials/Sub/TRIAL.DAT"},
        {"../other/x.dat", false, true, "/d/other/X.DAT"},
        {"./x", false, true, "/d/trials/X"},
        {"../../../x", false, true, "/X"},
        {".config/v.cfg", false, true, "/d/trials/.config/V.CFG"},
        {"run.2024/v", false, true, "/d/trials/run.2024/V"},
        {"/abs/Path/y.txt", false, true, "/abs/Path/Y.TXT"},
        {"\\abs\\y.txt", false, true, "/abs/Y.TXT"},
        {"/abs/./b/../y", false, true, "/abs/Y"},
        // wildcards only where asked for, and only in the own name
        {"*.dat", false, true, nullptr},
        {"tr?al", false, true, nullptr},
        {"*.dat", true, true, "/d/trials/*.DAT"},
        {"sub/tr?al.*", true, false, "/d/trials/sub/TR?AL"},
        {"*/x.dat", true, true, nullptr},
        // drive prefixes and DOS forms that are not names
        {"A:REPORT.TXT", false, true, nullptr},
        {"C:\\DATA\\X.DAT", false, true, nullptr},
        {"c:x", false, true, nullptr},
        {"report.text", false, true, nullptr},
        {"report.", false, true, nullptr},
        {".dat", false, true, nullptr},
        {"a.b.c", false, true, nullptr},
        {"", false, true, nullptr},
        {"sub/", false, true, nullptr},
        {"..", false, true, nullptr},
        {"a//b.dat", false, true, nullptr},
        {".../x", false, true, nullptr},
        // blanks and shell metacharacters stay out
        {"my report.txt", false, true, nullptr},
        {"x;rm", false, true, nullptr},
        {"$(id)", false, true, "/d/trials/$(ID)"},     // DOS allows these; a name never reaches a shell
        {"a|b", false, true, nullptr},
        {"a>b", false, true, nullptr},
        {"a\"b", false, true, nullptr},
        {"my dir/x", false, true, nullptr},
        {"\xe9t\xe9", false, true, nullptr},
    };
    for (const NameCase& c : cases) {
        std::optional<std::string> got = ui::prefspec(c.typed, c.wildcards, c.keep_extension);
        if (c.expected) {
            EXPECT_EQ(got.value_or("(invalid)"), c.expected) << c.typed;
        } else {
            EXPECT_FALSE(got.has_value()) << c.typed << " gave " << *got;
        }
    }
}

TEST_F(FileNames, SplitAndBaseName) {
    ui::FileSpec s;
    ASSERT_TRUE(ui::split_filespec("  sub/dir/Trial.dat", s, false));
    EXPECT_EQ(s.directory, "sub/dir/");
    EXPECT_EQ(s.name, "Trial");
    EXPECT_EQ(s.extension, ".dat");
    EXPECT_EQ(ui::base_name("/A/TRIAL.DAT"), "TRIAL");
    EXPECT_EQ(ui::base_name("sub\\x.y"), "x");
    EXPECT_EQ(ui::base_name("TRIAL"), "TRIAL");
    EXPECT_EQ(ui::base_name("/d/*.DAT"), "*");
    EXPECT_TRUE(ui::valid_wild_chars("A*?"));
    EXPECT_FALSE(ui::valid_name_chars("A*"));
    EXPECT_FALSE(ui::valid_name_chars("A B"));
}

TEST(SideFileName, ReplacesOnlyTheOwnNamesExtension) {
    const struct { const char* path; const char* want; } cases[] = {
        {"/a/Trial.dat", "/a/TRIAL.OUT"},
        {"/my.dir/sub.x/data.DAT", "/my.dir/sub.x/DATA.OUT"},  // dots in the directories stay
        {"/a.b/NOEXT", "/a.b/NOEXT.OUT"},
        {"rel.d/x.y.z", "rel.d/X.Y.OUT"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::side_file_name(c.path, ".OUT"), c.want) << c.path;
}

TEST_F(FileNames, DefaultDirectory) {
    std::string cwd = std::filesystem::current_path().string();
    if (cwd != "/") cwd += '/';

    EXPECT_EQ(ui::default_directory(), "/d/trials/");
    EXPECT_EQ(ui::qualify_directory("../Mixed.Case\\Dir"), "/d/Mixed.Case/Dir/");   // nothing upper-cased
    EXPECT_EQ(ui::qualify_directory(""), "/d/trials/");
    EXPECT_FALSE(ui::qualify_directory("A:\\DATA").has_value());
    EXPECT_EQ(ui::set_default_path("B:\\"), 1);
    EXPECT_EQ(ui::default_directory(), "/d/trials/");                                 // unchanged

    struct Case {
        const char* configured;
        int result;
        std::string expected;
    } cases[] = {
        {"", 0, cwd},
        {"rel/dir", 0, cwd + "rel/dir/"},
        {"\\srv\\data", 0, "/srv/data/"},
        {"  /srv/data/  ", 0, "/srv/data/"},
        {"C:\\VERDA\\DATA\\", 1, cwd},                 // a DOS drive: the current directory
        {"/srv/my data", 1, cwd},
    };
    for (const Case& c : cases) {
        config::current().default_path = c.configured;
        EXPECT_EQ(ui::set_default_path(), c.result) << c.configured;
        EXPECT_EQ(config::current().default_path, c.expected) << c.configured;
        EXPECT_EQ(ui::default_directory(), c.expected) << c.configured;
    }
}

} // namespace

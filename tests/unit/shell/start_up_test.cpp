// The command line, and the start-up wiring: palette, beeps, missing value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafile/missing_value.h"
#include "shell/command_line.h"
#include "shell/start_up.h"
#include "stats/fatal_exit.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/fatal_exit.h"
#include "ui/kit/headless_session.h"

namespace {

struct ArgCase {
    std::vector<std::string> args;
    bool monochrome;
    const char* file;
};

TEST(CommandLine, SwitchesAndFileArgument)
{
    const ArgCase cases[] = {
        {{"/m", "FOO"}, true, "FOO"},
        {{"FOO", "-M"}, true, "FOO"},
        {{"/M", "FOO"}, true, "FOO"},
        {{"-m"}, true, ""},
        {{"/x", "FOO"}, false, "FOO"},
        {{"-x", "FOO"}, false, "FOO"},
        {{"A", "B"}, false, "B"},
        {{"/data/trial", "-q"}, false, "/data/trial"},   // a longer "/..." is a path
        {{"/m/trial"}, false, "/m/trial"},
        {{"", "FOO", ""}, false, "FOO"},
        {{"--keys=K", "--screen=S", "FOO"}, false, "FOO"},
    };
    for (const ArgCase& c : cases) {
        shell::CommandLine cl = shell::parse_command_line(c.args);
        EXPECT_EQ(cl.monochrome, c.monochrome) << c.args[0];
        EXPECT_EQ(cl.file, c.file) << c.args[0];
        EXPECT_EQ(cl.error, "") << c.args[0];
    }
    shell::CommandLine cl = shell::parse_command_line({"--keys=K", "--screen=S"});
    EXPECT_EQ(cl.keys_path, "K");
    EXPECT_EQ(cl.screen_path, "S");
    EXPECT_TRUE(shell::parse_command_line({"--help"}).help);
    EXPECT_TRUE(shell::parse_command_line({"--version"}).version);
}

TEST(CommandLine, BadLongOptions)
{
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--bogus"}, {"--keys="}, {"--keys"}, {"--screen=S"}, {"--keys", "K"}}) {
        EXPECT_NE(shell::parse_command_line(args).error, "") << args[0];
    }
}

// Runs the program to the menu and quits; returns the kit's palette.
std::array<std::uint8_t, 16> palette_after_start(bool monochrome)
{
    // Enter closes the box about the missing VERDA.CFG (none in the test's
    // folder); then quit.
    ui::HeadlessSession s("{Enter}{Esc}Y{Enter}");
    shell::CommandLine cl;
    cl.monochrome = monochrome;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return shell::run_verda(kit, cl); }), 0);
    EXPECT_EQ(s.kit().beep_count(), 1);
    return s.kit().palette();
}

TEST(StartUp, PaletteFromSwitch)
{
    unsetenv("VERDACOLORS");
    unsetenv("NO_COLOR");
    auto colour = palette_after_start(false);
    EXPECT_EQ(std::vector<int>(colour.begin(), colour.begin() + 7),
              (std::vector<int>{0x02, 0x20, 0x04, 0x30, 0x03, 0x0A, 0}));
    auto mono = palette_after_start(true);
    EXPECT_EQ(std::vector<int>(mono.begin(), mono.begin() + 7),
              (std::vector<int>{0x07, 0x70, 0x07, 0x70, 0x07, 0x70, 0}));
    setenv("VERDACOLORS", "1F", 1);
    auto user = palette_after_start(false);
    EXPECT_EQ(user[0], 0x1F);
    EXPECT_EQ(user[1], 0x70);
    unsetenv("VERDACOLORS");
    EXPECT_EQ(datafile::missing_value(), -999999.0f);
}

// A VERDA.CFG copied from a DOS disk may be spelt in lower case: it is read
// all the same (three beeps, missing value -5), and no box appears.
TEST(StartUp, ReadsConfigurationWhateverTheCaseOfItsName)
{
    fixtures::TempDir dir;
    std::ofstream(dir / "verda.cfg", std::ios::binary)
        << "IBM PC AT\r\n\r\n1\r\n12\r\n1\r\n7\r\n3\r\nEpson\r\n1\r\n"
           "1\r\n15\r\n1\r\n18\r\n1\r\n14\r\n1\r\n20\r\n1\r\n12\r\nC\r\n"
           "-32767      \r\n-5          \r\n";
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    ui::HeadlessSession s("{Esc}Y{Enter}");
    shell::CommandLine cl;
    int status = s.run([&](ui::Kit& kit) { return shell::run_verda(kit, cl); });
    std::filesystem::current_path(before);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(s.kit().beep_count(), 3);
    EXPECT_EQ(datafile::missing_value(), -5.0f);
    datafile::set_missing_value(-999999.0f);
}

} // namespace

namespace {

int throws_stats_fatal(ui::Kit&, datafile::DataFile*)
{
    throw stats::FatalExit("argument p=              0 in GAUSIN illegal\n");
}

TEST(StartUp, ProbabilityFatalExitEndsLikeAnyFatalExit)
{
    auto mine = shell::catalogue();
    mine[36].entry = throws_stats_fatal;  // PROBABIL runs without a file
    ui::HeadlessSession s("{Enter}37{Enter}");
    shell::CommandLine cl;
    try {
        s.run([&](ui::Kit& kit) { return shell::run_verda(kit, cl, mine); });
        FAIL() << "no fatal exit";
    } catch (const ui::FatalExit& e) {
        EXPECT_EQ(e.message(), "argument p=              0 in GAUSIN illegal\nPlease contact VERDA office");
    }
}

} // namespace

// The main menu's keys, through the real menu on the headless kit: a table
// of (start item, keys, chosen item, beeps). Items are 0-based indices
// (item number - 1).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "shell/catalogue.h"
#include "shell/main_menu.h"
#include "ui/kit/headless_session.h"

namespace {

struct KeyCase {
    int start;
    const char* keys;
    int chosen;  // -1: quit
    int beeps;
};

// A row of the menu box without its frame and trailing blanks.
std::string inner(const std::string& row)
{
    const std::string bar = "\u2551";
    std::string r = row;
    if (r.rfind(bar, 0) == 0) r.erase(0, bar.size());
    if (r.size() >= bar.size() && r.compare(r.size() - bar.size(), bar.size(), bar) == 0)
        r.erase(r.size() - bar.size());
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

constexpr int STAT = 44, SEDIT = 40, SELECT = 41, FILES = 19;

const KeyCase kCases[] = {
    {FILES, "{Enter}", FILES, 0},
    // Columns: Right/Tab +10, Left/Backspace -10, wrapping.
    {STAT, "{Right}{Enter}", 4, 0},         // item 45 -> item 5
    {2, "{Left}{Enter}", 42, 0},            // item 3 -> item 43
    {2, "{Tab}{Enter}", 12, 0},
    {2, "{BS}{Enter}", 42, 0},
    {49, "{Right}{Enter}", 9, 0},
    // Rows: Up/Down/Space, wrapping between 0 and 49.
    {0, "{Up}{Enter}", 49, 0},
    {49, "{Down}{Enter}", 0, 0},
    {49, "{Space}{Enter}", 0, 0},
    {9, "{Down}{Enter}", 10, 0},
    {25, "{Home}{Enter}", 0, 0},
    {25, "{End}{Enter}", 49, 0},
    {25, "{PgUp}{Enter}", 20, 0},
    {25, "{PgDn}{Enter}", 29, 0},
    {20, "{PgUp}{PgDn}{Enter}", 29, 0},
    // Typed numbers.
    {FILES, "23{Enter}", 22, 0},            // item 23 is HIERARCH
    {FILES, "57{Enter}", 6, 0},             // 57 > 50: item 7 (ASEDIT)
    {FILES, "50{Enter}", 49, 0},
    {FILES, "60{Enter}", 0, 0},             // 60 > 50 and the second digit 0: item 1
    {FILES, "10{Enter}", 9, 0},
    {FILES, "7{Enter}", 6, 0},
    {FILES, "0{Enter}", FILES, 1},          // a first 0 beeps and changes nothing
    {FILES, "05{Enter}", 4, 1},             // ... and leaves no pending digit
    {FILES, "2{Down}3{Enter}", 2, 0},       // another key clears the pending digit
    {FILES, "234{Enter}", 3, 0},            // after two digits a third starts afresh
    {FILES, "2{F1}3{Enter}", 2, 1},         // so does a key that beeps
    {FILES, "2{Click 79 13}3{Enter}", 22, 1},  // but not a click outside the grid
    // Letters: the next name with that initial, wrapping past item 50.
    {STAT, "S{Enter}", SEDIT, 0},
    {SEDIT, "S{Enter}", SELECT, 0},
    {STAT, "s{Enter}", SEDIT, 0},
    {FILES, "h{Enter}", 22, 0},
    {22, "H{Enter}", 23, 0},
    {23, "H{Enter}", 22, 0},
    {25, "L{Enter}", 24, 0},                // LP: the only other L is LATINSQ, before it
    {FILES, "W{Enter}", FILES, 1},          // no name starts with W
    {FILES, "2W3{Enter}", 2, 1},            // a letter clears the pending digit
    // Mouse: chosen at once; each column owns 15 screen columns from its name.
    {FILES, "{Click 4 13}", 0, 0},
    {FILES, "{Click 18 13}", 0, 0},         // blanks right of column 1 belong to it
    {FILES, "{Click 19 14}", 11, 0},
    {FILES, "{Click 0 22}", 9, 0},          // columns 0-3 give the first column
    {FILES, "{RClick 78 22}", 49, 0},
    {FILES, "{Click 79 13}{Enter}", FILES, 1},
    {FILES, "{Click 30 12}{Enter}", FILES, 1},
    {FILES, "{Click 30 23}{Enter}", FILES, 1},
    // Quitting.
    {FILES, "{Esc}", -1, 0},
    {FILES, "Q", -1, 0},
    {FILES, "q", -1, 0},
    {5, "{Down}{Esc}", -1, 0},
    // Anything else beeps.
    {FILES, "{F1}{Del}+{Enter}", FILES, 3},
};

TEST(MainMenu, KeyTable)
{
    for (const KeyCase& c : kCases) {
        ui::HeadlessSession s(c.keys);
        shell::MenuStatus status;
        int got = s.run([&](ui::Kit& kit) { return shell::main_menu(kit, status, c.start); });
        EXPECT_EQ(got, c.chosen) << "start " << c.start << " keys " << c.keys;
        EXPECT_EQ(s.beeps(), c.beeps) << "start " << c.start << " keys " << c.keys;
        EXPECT_EQ(s.keys_left(), 0u) << "start " << c.start << " keys " << c.keys;
    }
}

TEST(MainMenu, ShowsGridHelpAndStatus)
{
    ui::HeadlessSession s("{Down}{Snap}{Enter}");
    shell::MenuStatus status{"ON ", "/DATA/WHEAT", "/DATA/"};
    int got = s.run([&](ui::Kit& kit) { return shell::main_menu(kit, status, 43); });
    EXPECT_EQ(got, 44);
    // Items run down the columns: "%2d. %9.9s" at column 4 + 15 c, row 13 + r.
    EXPECT_EQ(inner(s.row(13)),
              "    1. ACSERIES   11. CONFIG     21. FREQ       31. NEIGHBOR   41. SEDIT");
    EXPECT_EQ(inner(s.row(22)),
              "   10. CHISQR     20. FILES      30. MULTIREG   40. REGR       50. VARSERIES");
    // The help box shows the highlighted item (STAT, after Down from STABIL).
    EXPECT_EQ(inner(s.row(2)).rfind("  STAT     - Computes number of observations", 0), 0u);
    EXPECT_EQ(inner(s.row(9)), "  Selection: ON");
    EXPECT_EQ(inner(s.row(10)), "  Data File: /DATA/WHEAT");
    EXPECT_EQ(inner(s.row(11)), "  Def. Path: /DATA/");
    EXPECT_NE(s.row(0).find(" VERDA-C "), std::string::npos);
}

TEST(MainMenu, HelpBoxForgetsLongerTexts)
{
    // ACSERIES has six help lines, ADDON one: the other five rows go blank.
    ui::HeadlessSession s("{Down}{Enter}");
    shell::MenuStatus status;
    s.run([&](ui::Kit& kit) { return shell::main_menu(kit, status, 0); });
    EXPECT_EQ(inner(s.row(2)), "  ADDON    - Adds similar files end-on-end.");
    for (int r = 3; r <= 7; ++r) EXPECT_EQ(inner(s.row(r)), "") << r;
}

TEST(Catalogue, NoFileTableAndArguments)
{
    // The indices that run without an active file, and those that get the
    // main loop's handle to replace.
    const int no_file[] = {0, 5, 6, 7, 9, 10, 11, 17, 19, 32, 36, 38, 40, 41, 42, 49};
    const int address[] = {0, 5, 6, 7, 17, 19, 40, 42, 49};
    const auto& cat = shell::catalogue();
    for (int i = 0; i < shell::kSubprogramCount; ++i) {
        bool nf = std::find(std::begin(no_file), std::end(no_file), i) != std::end(no_file);
        bool ad = std::find(std::begin(address), std::end(address), i) != std::end(address);
        EXPECT_EQ(cat[i].needs_file, !nf) << cat[i].name;
        EXPECT_EQ(cat[i].argument == shell::Argument::address, ad) << cat[i].name;
        auto help = shell::help_lines(i);
        ASSERT_FALSE(help.empty());
        EXPECT_EQ(std::string(help[0]).rfind(std::string(cat[i].name), 0), 0u) << cat[i].name;
    }
    EXPECT_EQ(cat[19].name, "FILES");
    EXPECT_EQ(cat[22].name, "HIERARCH");
    EXPECT_EQ(shell::help_lines(0).size(), 6u);
    EXPECT_EQ(shell::help_lines(49).size(), 6u);
    EXPECT_EQ(std::string(shell::help_lines(49)[1]), "       NAME  - Creates a file for use in PLAN.");
}

// The help lines joined with single blanks (leading blanks dropped).
std::string joined_help(int index)
{
    std::string out;
    for (const char* line : shell::help_lines(index)) {
        std::string l(line);
        if (!out.empty()) {
            l.erase(0, l.find_first_not_of(' '));
            out += ' ';
        }
        out += l;
    }
    return out;
}

TEST(Catalogue, HelpTextsKeepTheirLinesAndDoubleBlanks)
{
    // Lines per item as the catalogue gives them.
    const int lines[shell::kSubprogramCount] = {6, 1, 4, 5, 5, 3, 1, 5, 4, 5, 1, 5, 3, 4, 6, 6, 3,
                                                6, 4, 1, 6, 6, 4, 6, 4, 1, 5, 3, 6, 6, 3, 6, 5, 4,
                                                6, 2, 6, 6, 5, 6, 6, 5, 2, 6, 5, 2, 1, 1, 4, 6};
    for (int i = 0; i < shell::kSubprogramCount; ++i)
        EXPECT_EQ(shell::help_lines(i).size(), static_cast<std::size_t>(lines[i])) << i + 1;
    // A line break never falls where the text has two blanks between sentences.
    const std::pair<int, const char*> texts[] = {
        {4, "ANOVA-2  - Computes a two-way analysis of variance (with or without missing "
            "variables).  Depending on how you respond to prompts, the analysis may be viewed on "
            "the screen, printed or stored in a disk file.  In addition, the means over the "
            "second group variable may be added to the end of the active data file."},
        {15, "CURVES   - Print one or more curves on the same figure.  Each curve represents the "
             "values of one variable, with successive data sets on different lines.  A "
             "line-printer plot of the variables chosen is produced, using ASCII symbols or "
             "characters to represent the data points plotted.  More than one variable can be "
             "\"plotted\" against the same axes.  The output will be in compressed print mode."},
        {21, "FREQ     - Computes frequencies and plots histograms.  Creates one- and two-way "
             "frequency tables.  Depending on how you respond to the prompts, one-way frequency "
             "tables which may include histograms and two-way frequency tables of groups or "
             "quantitative variables will be created.  These tables may be displayed on the "
             "screen, printed, or stored in a disk file."},
        {38, "PROBIT   - Calculates the slope, intercept, variance of slope, Chi-square, "
             "probability, Log ED50 , variance of LogED50, and ED50 for your data.  Lethal "
             "(Effective) dose at the 50 percent rate is calculated.  The PROBIT subprogram is "
             "based on the method of Finney. This subprogram can be used to determine the "
             "effective dose or rate of a treatment on reponding units (organisms)."},
    };
    for (auto [number, text] : texts) EXPECT_EQ(joined_help(number - 1), text) << number;
}

} // namespace

// SEDIT driven by key scripts on real files: a file made from nothing, cases
// typed in and found on disk (read with the independent reader of the byte
// layout); the window's write-back on every way out; inserting and removing
// cases; the cell rules.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/missing_value.h"
#include "datamgmt/sedit/case_ops.h"
#include "datamgmt/sedit/case_window.h"
#include "datamgmt/sedit/sedit.h"
#include "ui/config/config.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/pair_reader.h"
#include "ui/files/file_names.h"
#include "ui/kit/headless_session.h"
#include "ui/kit/kit.h"
#include "ui/term/headless.h"

namespace {

using pair_reader::number;
using pair_reader::text;

class Sedit : public ActiveFileTest {
protected:
    int run(ui::HeadlessSession& s)
    {
        return s.run([&](ui::Kit& kit) { return datamgmt::sedit::sedit_entry(kit, active); });
    }
};

// A table of n cases of one numeric variable (5.1) holding the case number,
// and a text variable.
std::string numbered(int n)
{
    std::string t = "title Numbered\nsize 12\nvar N 5.1 Plot\nvar T 6 Name\ndata\n";
    for (int i = 1; i <= n; ++i) t += std::to_string(i) + " n" + std::to_string(i) + "\n";
    return t;
}

TEST_F(Sedit, NewFileFromNothingTypedInAndFoundOnDisk)
{
    const std::string keys =
        // File, for Writing: name, title, record size 20.
        "{Enter}{Enter}trial{Enter}Wheat 1989{Enter}{C-L}20{Enter}"
        // Options, Define: a number (7.1), a text of 8; then Esc.
        "OD{Snap}Yield{Enter}{Enter}{Enter}{Enter}{Enter}"
        "Variety{Enter} {Enter}8{Enter}8{Enter}{Enter}{Esc}"
        // Insert cases 1-3.
        "I{Enter}3{Enter}{Snap}{Enter}Q"
        // Edit: yields down the first column (Enter on the last case wraps
        // to case 1), then the names to the right.
        "E{Snap}2.5{Enter}3.25{Enter}-4{Enter}{Tab}Sonora{Down}Lerma{Down}abc{Esc}Q";
    ui::HeadlessSession s(keys);
    EXPECT_EQ(run(s), 0);
    ASSERT_TRUE(active) << screens(s);
    EXPECT_EQ(active->name(), dir / "TRIAL");
    EXPECT_NE(s.snapshots().at(0).find("DEFINE variable 1 [20 bytes free] (Press ESC to Abort)"), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find(" 3 cases (1-3) inserted in " + (dir / "TRIAL") + " "), std::string::npos);
    EXPECT_NE(s.snapshots().at(2).find("Press ESC to end EDIT, F1 for Help"), std::string::npos);

    // The layout read from the bytes.
    const pair_reader::Pair p = pair_reader::read_pair(dir / "TRIAL");
    EXPECT_EQ(p.record_size, 20);
    EXPECT_EQ(p.ncases, 3);
    EXPECT_EQ(p.nvars, 2);
    EXPECT_EQ(p.title, "Wheat 1989");
    EXPECT_EQ(p.txt_bytes, 142u + 2 * 71u);  // header, title, two definitions
    EXPECT_EQ(p.dat_bytes, 3u * 21u);
    ASSERT_EQ(p.vars.size(), 2u);
    EXPECT_EQ(p.vars[0].description, "Yield");
    EXPECT_EQ(p.vars[0].signed_width, 4);
    EXPECT_EQ(p.vars[0].left, 7);
    EXPECT_EQ(p.vars[0].right, 1);
    EXPECT_EQ(p.vars[1].description, "Variety");
    EXPECT_EQ(p.vars[1].signed_width, -8);
    EXPECT_EQ(p.vars[1].left, 8);
    EXPECT_EQ(p.vars[1].right, 0);
    for (const auto& c : p.cases) EXPECT_EQ(c[0], '*');
    EXPECT_EQ(number(p, 0, 0), 2.5);
    EXPECT_EQ(number(p, 1, 0), 3.25);
    EXPECT_EQ(number(p, 2, 0), -4.0);
    EXPECT_EQ(text(p, 0, 1), "Sonora  ");
    EXPECT_EQ(text(p, 1, 1), "Lerma   ");
    EXPECT_EQ(text(p, 2, 1), "abc     ");
    // Free space after the fields stays blank.
    EXPECT_EQ(std::string(p.cases[0].begin() + 13, p.cases[0].end()), std::string(8, ' '));
    // 2.5 in MBF: 00 00 20 82.
    EXPECT_EQ(p.cases[0][1], 0x00);
    EXPECT_EQ(p.cases[0][3], 0x20);
    EXPECT_EQ(p.cases[0][4], 0x82);

    // After a restart the same file opens with the same values.
    active.reset();
    datafile::DataFilePtr again;
    ASSERT_EQ(datafile::initdfn(again, dir / "trial"), 0);
    ASSERT_EQ(datafile::getcase(*again, 3), 0);
    datafile::VarValue v;
    ASSERT_EQ(datafile::getvar(*again, 2, v), 0);
    EXPECT_EQ(v.text, "abc");
}

// Edits far beyond the first window of 30 cases, then each way out.
TEST_F(Sedit, EditsBeyondTheFirstScreenfulSurviveEveryExit)
{
    const char* exits[] = {
        "{Esc}Q",       // leave the grid, Quit the menu
        "{Esc}{Esc}",   // leave the grid, Esc on the menu
        "{Esc}",        // leave the grid; the script ends in the menu
        "",             // the script ends inside the grid
    };
    for (const char* exit : exits) {
        activate(numbered(60));
        // Options, Goto case 45 (variable 1); then edit: 45 becomes 450, the
        // next case down 460; PgUp to case 25 and a change there; Ctrl-End
        // to the last cell (case 60, the name).
        const std::string keys = std::string("OG{C-L}45{Enter}{Enter}QE") + "450{Enter}460{Enter}{PgUp}250{Enter}" +
                                 "{C-End}zz{Enter}" + exit;
        ui::HeadlessSession s(keys);
        run(s);
        active.reset();
        const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
        ASSERT_EQ(p.ncases, 60) << exit;
        EXPECT_EQ(number(p, 44, 0), 450.0) << "exit " << exit;
        EXPECT_EQ(number(p, 45, 0), 460.0) << "exit " << exit;
        EXPECT_EQ(number(p, 26, 0), 250.0) << "exit " << exit;
        EXPECT_EQ(text(p, 59, 1), "zz    ") << "exit " << exit;
        EXPECT_EQ(number(p, 0, 0), 1.0);
        EXPECT_EQ(number(p, 46, 0), 47.0);
    }
}

// A hang-up or a kill ends the program where it waits for a key, without
// unwinding: every value stored by leaving its cell is on disk by then. The
// child runs SEDIT on a thread of its own, so the end of the script is an
// exception that nothing catches: std::terminate without unwinding, as a
// signal would end it.
TEST_F(Sedit, StoredValuesSurviveAnEndWithoutUnwinding)
{
    activate(numbered(40));
    active.reset();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::set_terminate([] { ::_exit(7); });
        std::thread t([&] {
            auto backend = std::make_unique<ui::term::HeadlessBackend>(
                ui::term::parse_key_script("E42{Enter}43{Enter}{C-End}{S-Tab}99{Enter}"), std::string());
            backend->set_quiet(true);
            auto kit = ui::kit_start(std::move(backend));
            datafile::DataFilePtr df;
            if (datafile::initdfn(df, dir / "T") != 0)
                ::_exit(1);
            datamgmt::sedit::sedit_entry(*kit, df);
        });
        t.join();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);  // ended by the uncaught end of the script
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    EXPECT_EQ(number(p, 0, 0), 42.0);
    EXPECT_EQ(number(p, 1, 0), 43.0);
    EXPECT_EQ(number(p, 39, 0), 99.0);
    EXPECT_EQ(number(p, 2, 0), 3.0);
}

// A stop signal while a cell is half typed: the key wait throws Interrupted,
// the run unwinds, and the text typed into the cell not yet left is stored
// with the rest (text and number cells; a cell only entered stays as it was).
class StoppedAfterScript : public ui::term::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    bool read_input(ui::term::InputEvent& event, int timeout_ms) override
    {
        if (remaining() == 0)
            throw ui::term::Interrupted(SIGTERM);
        return HeadlessBackend::read_input(event, timeout_ms);
    }
};

TEST_F(Sedit, AHalfTypedCellIsStoredWhenASignalStopsTheRun)
{
    const char* keys[] = {"E42{Enter}43", "E{Tab}xy", "E{Down}{Right}"};
    for (const char* k : keys) {
        activate(numbered(3));
        auto backend = std::make_unique<StoppedAfterScript>(ui::term::parse_key_script(k), std::string());
        backend->set_quiet(true);
        auto kit = ui::kit_start(std::move(backend));
        EXPECT_THROW(datamgmt::sedit::sedit_entry(*kit, active), ui::term::Interrupted) << k;
        kit.reset();
        active.reset();
        const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
        const std::string which = k;
        EXPECT_EQ(number(p, 0, 0), which == "E42{Enter}43" ? 42.0 : 1.0) << k;
        EXPECT_EQ(number(p, 1, 0), which == "E42{Enter}43" ? 43.0 : 2.0) << k;
        EXPECT_EQ(text(p, 0, 1), which == "E{Tab}xy" ? "xy    " : "n1    ") << k;
        EXPECT_EQ(text(p, 1, 1), "n2    ") << k;
    }
}

TEST_F(Sedit, ACaseChangeInTextIsStoredAndBadNumbersAreNot)
{
    activate("title T\nsize 12\nvar N 5.1 Plot\nvar T 6 Name\ndata\n1 abc\n2 x\n");
    // Case 1: "abc" -> "ABC"; the number of case 2: "x1" is no number, then
    // cleared (missing).
    ui::HeadlessSession s("E{Tab}ABC{Enter}{S-Tab}x1{Enter}{Up}{Down}{C-L}{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    active.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    EXPECT_EQ(text(p, 0, 1), "ABC   ");
    EXPECT_EQ(number(p, 0, 0), 1.0);
    EXPECT_EQ(number(p, 1, 0), std::nullopt);
}

// Numbers beyond what MBF holds (2^127 and more, also beyond the float and
// the double range) leave the cell as it was and say why.
TEST_F(Sedit, NumbersTheFileCannotHoldAreRefusedAndSaySo)
{
    for (const char* typed : {"1e39", "-3e38", "1.8e38", "1e400"}) {
        activate(numbered(2));
        ui::HeadlessSession s(std::string("E") + typed + "{Enter}{Snap}{Enter}{Esc}Q");
        EXPECT_EQ(run(s), 0) << typed;
        ASSERT_FALSE(s.snapshots().empty()) << typed;
        EXPECT_NE(s.snapshots().at(0).find("Number too large to store in a data file"), std::string::npos)
            << typed << screens(s);
        active.reset();
        const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
        EXPECT_EQ(number(p, 0, 0), 1.0) << typed;
        EXPECT_EQ(number(p, 1, 0), 2.0) << typed;
    }
}

TEST_F(Sedit, DownOnTheLastCaseAppendsAndEnterWraps)
{
    activate(numbered(2));
    // Down, Down: onto a new third case; 7, Enter there wraps to case 1.
    ui::HeadlessSession s("E{Down}{Down}{Snap}7{Enter}8{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    active.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    ASSERT_EQ(p.ncases, 3);
    EXPECT_EQ(number(p, 2, 0), 7.0);
    EXPECT_EQ(number(p, 0, 0), 8.0);
    EXPECT_EQ(number(p, 1, 0), 2.0);
    EXPECT_EQ(text(p, 2, 1), "      ");
    EXPECT_NE(s.snapshots().at(0).find("3 cases  2 variables selected"), std::string::npos);
}

TEST_F(Sedit, InsertAndRemoveCases)
{
    activate(numbered(5));
    ui::HeadlessSession ins("OI{C-L}3{Enter}{C-L}4{Enter}{Enter}QQ");
    EXPECT_EQ(run(ins), 0);
    ASSERT_EQ(active->ncases(), 7);
    active.reset();
    pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    const double want[] = {1, 2, -1, -1, 3, 4, 5};
    for (int c = 0; c < 7; ++c)
        if (want[c] < 0)
            EXPECT_EQ(number(p, c, 0), std::nullopt) << c;
        else
            EXPECT_EQ(number(p, c, 0), want[c]) << c;

    ASSERT_EQ(datafile::initdfn(active, dir / "T"), 0);
    // Errors keep the form: last before first, then 2-3.
    ui::HeadlessSession rem("OR{C-L}3{Enter}{C-L}2{Enter}{Snap}{Enter}{C-L}2{Enter}{C-L}3{Enter}{Snap}{Enter}QQ");
    EXPECT_EQ(run(rem), 0);
    EXPECT_NE(rem.snapshots().at(0).find(" Remove Cases : Last case must be greater than the first "),
              std::string::npos);
    EXPECT_NE(rem.snapshots().at(1).find(" 2 cases (2-3) removed from " + (dir / "T") + " "), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 5);
    active.reset();
    p = pair_reader::read_pair(dir / "T");
    EXPECT_EQ(p.ncases, 5);
    EXPECT_EQ(p.dat_bytes, 5u * 13u);
    const double left[] = {1, -1, 3, 4, 5};
    for (int c = 0; c < 5; ++c)
        if (left[c] < 0)
            EXPECT_EQ(number(p, c, 0), std::nullopt) << c;
        else
            EXPECT_EQ(number(p, c, 0), left[c]) << c;
}

TEST_F(Sedit, RemovingTheLastCasesKeepsTheViewInsideTheFile)
{
    activate(numbered(40));
    // Go to case 38, remove 30-40, then edit: the grid starts inside the
    // 29 cases left and a change lands on a case that exists.
    ui::HeadlessSession s("OG{C-L}38{Enter}{Enter}R{C-L}30{Enter}{C-L}40{Enter}{Enter}QE{Snap}99{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 29);
    active.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    EXPECT_EQ(p.dat_bytes, 29u * 13u);
    EXPECT_EQ(number(p, 28, 0), 99.0);
}

TEST_F(Sedit, InsertRefusesMoreThanTheCaseLimit)
{
    activate(numbered(3));
    ui::HeadlessSession s("OI{C-L}1{Enter}{C-L}32767{Enter}{Snap}{Enter}{Esc}{Enter}QQ");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("at most 32767 cases"), std::string::npos);
    EXPECT_EQ(active->ncases(), 3);
}

TEST_F(Sedit, CellLayoutAndHelp)
{
    activate("title T\nsize 12\nvar N 7.1 A\nvar N 5.1 B\nvar N 5.1 C\ndata\n12.5 1 2\n");
    // Variables: only 1 and 3 (N removes all highlights, then space on the
    // first and third entries).
    ui::HeadlessSession s("E{Snap}{Esc}OVN {Down}{Down} {Enter}QE{Tab}{F1}{Snap}{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    const std::string& grid = s.snapshots().at(0);
    // 12.5 left-aligned in a column of width 9 that starts at column 6.
    const auto row = grid.find("    1 12.5      1.0");
    EXPECT_NE(row, std::string::npos) << grid;
    const std::string& help = s.snapshots().at(1);
    EXPECT_NE(help.find("TYPE (NUMERIC) SIZE (4) DISPLAY (5.1) VARIABLE (3) CASE (1)"), std::string::npos) << help;
}

TEST_F(Sedit, PagingThroughVariables)
{
    // 20 numbers of width 9: seven columns a page (the last ends at 75).
    std::string table = "title Wide\nsize 80\n";
    for (int v = 1; v <= 20; ++v) table += "var N 7.1 V" + std::to_string(v) + "\n";
    table += "data\n";
    for (int c = 0; c < 2; ++c) {
        for (int v = 1; v <= 20; ++v) table += "0 ";
        table += "\n";
    }
    activate(table);
    // End: the page from variable 8; Home: back to variable 1; Ctrl-End:
    // the last page ends with variable 20 (the last cell); Tab on the last
    // cell of the last case appends case 3 and goes to variable 1; Ctrl-Home.
    // Enter moves Up after the first Up.
    ui::HeadlessSession s("E{End}1{Enter}{Home}{Up}2{Enter}{C-End}3{Enter}{C-End}{Tab}4{Enter}{C-Home}{Tab}5{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    active.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    ASSERT_EQ(p.ncases, 3);
    EXPECT_EQ(number(p, 0, 7), 1.0);   // case 1, variable 8
    EXPECT_EQ(number(p, 0, 0), 2.0);   // case 1, variable 1 (Up from case 2)
    EXPECT_EQ(number(p, 1, 19), 3.0);  // case 2, variable 20
    EXPECT_EQ(number(p, 2, 0), 4.0);   // the appended case 3, variable 1
    EXPECT_EQ(number(p, 0, 1), 5.0);   // case 1, variable 2
}

TEST_F(Sedit, NewtxtRewritesTitleAndDescription)
{
    activate(numbered(3));
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    // The first variable: file title, description, right digits 2.
    ui::HeadlessSession s("ON{Enter}{Snap}{C-L}Sown 1990{Enter}{C-L}Plot number{Enter}{Enter}{C-L}2{Enter}{Esc}QQ");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("Enter NEWTXT for variable 1 (Press ESC to Abort)"), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->title(), "Sown 1990");
    active.reset();
    const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
    EXPECT_EQ(p.title, "Sown 1990");
    EXPECT_EQ(p.vars[0].description, "Plot number");
    EXPECT_EQ(p.vars[0].left, 5);
    EXPECT_EQ(p.vars[0].right, 2);
    EXPECT_EQ(p.vars[1].description, "Name");
    EXPECT_EQ(p.ncases, 3);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
}

// One typed value, one cell: each key sequence, typed from the first cell,
// changes exactly the cells it names (read back from the bytes); every other
// cell of every case keeps its value.
TEST_F(Sedit, EachKeySequenceChangesOnlyItsCells)
{
    // Cells 3, 3, 4, 5 and 60 wide: the 60-wide text starts the second page.
    const std::string table = "title Cells\nsize 80\n"
                              "var N 1.1 A\nvar N 1.0 B\nvar T 4 C\nvar N 3.1 D\nvar T 60 E\ndata\n"
                              "1.5 0.5 ab 10 e1\n2.5 7 cd 20 e2\n3.5 8 ef 30 e3\n";
    using Value = std::variant<double, std::string>;
    struct Change {
        int case_number, var;
        Value value;
    };
    struct Case {
        const char* keys;
        std::vector<Change> changes;
        int ncases = 3;
        int beeps = 0;
    };
    const double long_fraction = static_cast<float>(0.1234567890123456789012345678901234567);
    const std::vector<Case> cases = {
        // A number longer than its cell is kept whole.
        {"12.5{Enter}", {{1, 1, 12.5}}},
        {"{Right}123.25{Enter}", {{1, 2, 123.25}}},
        {"0.1234567890123456789012345678901234567890123{Enter}", {{1, 1, long_fraction}}, 3, 5},
        // Arrows leave the cell, never move inside it.
        {"{Right}{Right}10.5{Enter}", {{1, 3, std::string("10.5")}}},
        {"12{Right}3{Enter}", {{1, 1, 12.0}, {1, 2, 3.0}}},
        {"1{Left}{Right}{Right}2{Enter}", {{1, 1, 1.0}, {1, 3, std::string("2")}}},
        // At the edges: Left on the first column and Up on the first case stay.
        {"{Left}7{Enter}", {{1, 1, 7.0}}},
        {"{Up}7{Enter}", {{1, 1, 7.0}}},
        // B of case 1 shows 1 and holds 0.5: typing 1 stores 1; passing stores nothing.
        {"{Right}1{Enter}", {{1, 2, 1.0}}},
        {"{Right}{Enter}{Up}{Right}{Left}{Esc}", {}},
        // Backspace edits inside the cell.
        {"{Right}1{BS}2{Enter}", {{1, 2, 2.0}}},
        // Text is held to the variable's width; the rest beeps.
        {"{Right}{Right}abcdefg{Enter}", {{1, 3, std::string("abcd")}}, 3, 3},
        // Home and End page through the variables.
        {"{End}xyz{Enter}", {{1, 5, std::string("xyz")}}},
        {"{End}{Home}4{Enter}", {{1, 1, 4.0}}},
        // Tab past the last variable goes to the next case.
        {"{Tab}{Tab}{Tab}{Tab}{Tab}8{Enter}", {{2, 1, 8.0}}},
        // The last case: Enter wraps to case 1, Down appends a case.
        {"{Down}{Down}4{Enter}6{Enter}", {{3, 1, 4.0}, {1, 1, 6.0}}},
        {"{Down}{Down}4{Down}5{Enter}", {{3, 1, 4.0}, {4, 1, 5.0}}, 4},
        {"{C-End}last{Enter}", {{3, 5, std::string("last")}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        activate(table);
        const pair_reader::Pair before = pair_reader::read_pair(dir / "T");
        ui::HeadlessSession s(std::string("E") + k.keys + "{Esc}Q");
        EXPECT_EQ(run(s), 0) << k.keys << screens(s);
        EXPECT_EQ(s.beeps(), k.beeps) << k.keys;
        active.reset();
        const pair_reader::Pair p = pair_reader::read_pair(dir / "T");
        ASSERT_EQ(p.ncases, k.ncases) << k.keys;
        for (int c = 1; c <= p.ncases; ++c)
            for (int v = 1; v <= p.nvars; ++v) {
                const bool text_var = p.vars[static_cast<std::size_t>(v - 1)].signed_width < 0;
                auto cell = [&](const pair_reader::Pair& q) -> std::optional<Value> {
                    if (c > q.ncases)
                        return std::nullopt;  // an appended case starts blank
                    if (text_var)
                        return Value(pair_reader::trimmed(text(q, c - 1, v - 1)));
                    const auto n = number(q, c - 1, v - 1);
                    return n ? std::optional<Value>(*n) : std::nullopt;
                };
                std::optional<Value> want = cell(before);
                if (c > before.ncases && text_var)
                    want = Value(std::string());
                for (const Change& ch : k.changes)
                    if (ch.case_number == c && ch.var == v)
                        want = ch.value;
                EXPECT_EQ(cell(p), want) << k.keys << ": case " << c << ", variable " << v;
            }
    }
}

// Edit on a file the grid cannot show says what is missing and where to add it.
TEST_F(Sedit, EditWithoutCasesOrVariablesSaysWhatToDo)
{
    const std::pair<const char*, const char*> files[] = {
        {"title T\nsize 12\n", " Add variables with Options, Define "},
        {"title T\nsize 12\nvar N 5.1 Plot\n", " Add cases with Options, Insert_Cases "},
    };
    for (const auto& [table, hint] : files) {
        activate(table);
        ui::HeadlessSession s("E{Snap}{Enter}Q");
        EXPECT_EQ(run(s), 0);
        const std::string& screen = s.snapshots().at(0);
        EXPECT_NE(screen.find(" EDIT : Requires an VERDA data file with defined variables and cases "), std::string::npos)
            << screen;
        EXPECT_NE(screen.find(hint), std::string::npos) << screen;
        active.reset();
    }
}

TEST(CaseWindow, LoadsAroundTheCaseAndFlushesOnlyChanges)
{
    fixtures::TempDir dir;
    fixtures::build_data_file(dir / "W", numbered(100));
    datafile::DataFilePtr df;
    ASSERT_EQ(datafile::initdfn(df, dir / "W"), 0);
    datamgmt::sedit::CaseWindow w;
    ASSERT_EQ(w.select(*df, 50), 0);
    EXPECT_EQ(w.first(), 45);
    EXPECT_EQ(w.last(), 74);
    ASSERT_EQ(w.select(*df, 98), 0);
    EXPECT_EQ(w.first(), 93);
    EXPECT_EQ(w.last(), 100);
    datafile::VarValue v = datafile::VarValue::of_number(-5.0f);
    ASSERT_EQ(datafile::putvar(*df, 1, v), 0);
    w.mark_changed(*df, 98);
    EXPECT_EQ(w.changed(), 1);
    // Nothing on disk yet.
    EXPECT_EQ(number(pair_reader::read_pair(dir / "W"), 97, 0), 98.0);
    ASSERT_EQ(w.select(*df, 3), 0);  // loading elsewhere flushes
    EXPECT_EQ(w.changed(), 0);
    EXPECT_EQ(number(pair_reader::read_pair(dir / "W"), 97, 0), -5.0);
    EXPECT_EQ(w.load(*df, 101), 22);
}

} // namespace

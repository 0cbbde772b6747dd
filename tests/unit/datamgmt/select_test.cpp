// SELECT on real files, driven by key scripts: reading selection files,
// the editor's limit and its ways out, saving (also when the write fails),
// renaming, and the statements judged by getcase.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

#include "datafile/data_file.h"
#include "datafile/selection.h"
#include "datamgmt/select/sel_file.h"
#include "datamgmt/select/select.h"
#include "datamgmt/select/statement.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

std::string text_of(const std::string& path)
{
    const auto bytes = fixtures::read_bytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void write_text(const std::string& path, const std::string& text)
{
    fixtures::write_bytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

class Select : public ActiveFileTest {
protected:
    void TearDown() override
    {
        datafile::clear_selection();
        ActiveFileTest::TearDown();
    }
    int run(ui::HeadlessSession& s)
    {
        return s.run([&](ui::Kit& kit) { return datamgmt::select::select_entry(kit, active.get()); });
    }
    // Canonical texts of the active selection.
    static std::vector<std::string> active_lines()
    {
        std::vector<std::string> out;
        for (const auto& c : datafile::selection_criteria()) out.push_back(datamgmt::select::canonical_text(c));
        return out;
    }
};

TEST_F(Select, FilesAreReadWholeLineByLine)
{
    using datamgmt::select::compile_file;
    const std::string comment = "#" + std::string(71, 'c');  // a canonical comment of 72 characters
    write_text(dir / "A.SEL", comment + "\r\nA 5\r\n" + "A 7" + std::string(80, ' ') + "x\n" + "D 3");
    auto c = compile_file(dir / "A.SEL");
    ASSERT_EQ(c.status, 0) << c.message;
    ASSERT_EQ(c.criteria.size(), 4u);
    EXPECT_EQ(datamgmt::select::canonical_text(c.criteria[0]), comment);
    EXPECT_EQ(c.criteria[2].first, 7);  // what follows the 72nd character is not read
    EXPECT_EQ(c.criteria[3].kind, 8);   // a last line without its end

    write_text(dir / "B.SEL", "A ALL\n\nD 2\n");
    c = compile_file(dir / "B.SEL");
    EXPECT_EQ(c.status, -1);
    EXPECT_EQ(c.error_line, 2);
    EXPECT_EQ(c.message, "A blank line is not a selection statement!");
    EXPECT_TRUE(c.criteria.empty());

    EXPECT_EQ(compile_file(dir / "MISSING.SEL").status, ENOENT);
    EXPECT_EQ(compile_file(dir.path()).status, EISDIR);  // only regular files
}

TEST_F(Select, ABadLineLeavesNoSelectionActive)
{
    write_text(dir / "GOOD.SEL", "A ALL\n");
    write_text(dir / "BAD.SEL", "D 1\nA V1 = \"abc\n");
    ui::HeadlessSession s("Agood{Enter}{Snap}Abad{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("Selection: ON"), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("ERROR: Line 2: There is no ending quote!"), std::string::npos);
    EXPECT_FALSE(datafile::selection_active());
}

TEST_F(Select, AMissingFileIsAskedForAgain)
{
    write_text(dir / "HERE.SEL", "A 3\n");
    write_text(dir / ".SEL", "D ALL\n");  // a blank name is no name, whatever lies on the disk
    ui::HeadlessSession s("Anothere{Enter}{Snap}{Enter}{C-l}{Enter}{Snap}{Enter}here{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("ERROR: File not found.  Please enter another name."), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("ERROR: File not found.  Please enter another name."), std::string::npos);
    EXPECT_EQ(active_lines(), std::vector<std::string>{"Activate 3"});
    EXPECT_EQ(datafile::selection_file_name(), dir / "HERE.SEL");
}

TEST_F(Select, F1ListsTheSelectionFiles)
{
    ui::HeadlessSession none("A{F1}{Snap}{Enter}{Esc}Q");
    EXPECT_EQ(run(none), 0);
    EXPECT_NE(none.snapshots().at(0).find("No files found"), std::string::npos);

    write_text(dir / "A.SEL", "A 1\n");
    write_text(dir / "b.sel", "A 2\n");  // matched whatever the case of its extension
    write_text(dir / "C.TXT", "A 3\n");
    ui::HeadlessSession s("A{F1}{Snap}{Down}{Enter}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    const std::string& list = s.snapshots().at(0);
    EXPECT_NE(list.find("SELECTION FILES"), std::string::npos);
    EXPECT_NE(list.find("A.SEL"), std::string::npos);
    EXPECT_NE(list.find("b.sel"), std::string::npos);
    EXPECT_EQ(list.find("C.TXT"), std::string::npos);
    EXPECT_EQ(active_lines(), std::vector<std::string>{"Activate 2"});
}

TEST_F(Select, AHandMadeFileOfMoreThanAHundredStatementsIsHeldWhole)
{
    std::string text;
    for (int i = 1; i <= 105; ++i) text += "A " + std::to_string(i) + "\n";
    write_text(dir / "BIG.SEL", text);
    // Edit: the file is held; Add is refused at once; Delete one line, save.
    ui::HeadlessSession s("Ebig{Enter}A{Snap}{Enter}{End}DQY{Enter}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("You have reached the limit on the number of statements in a file"),
              std::string::npos);
    const auto lines = active_lines();
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines.back(), "Activate 104");
    EXPECT_EQ(datamgmt::select::compile_file(dir / "BIG.SEL").criteria.size(), 104u);
}

TEST_F(Select, AddStopsAtAHundred)
{
    std::string text;
    for (int i = 1; i <= 98; ++i) text += "A " + std::to_string(i) + "\n";
    write_text(dir / "S.SEL", text);
    ui::HeadlessSession s("Es{Enter}{End}AA 99{Enter}A 100{Enter}{Snap}{Enter}QN{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("You have reached the limit"), std::string::npos);
    EXPECT_EQ(active_lines().size(), 100u);  // No: activated as edited
    EXPECT_EQ(active_lines().back(), "Activate 100");
    EXPECT_EQ(datamgmt::select::compile_file(dir / "S.SEL").criteria.size(), 98u);  // and not saved
}

TEST_F(Select, LeavingTheEditor)
{
    const std::string before = "A ALL\n";
    struct Row {
        const char* keys;
        bool active;      // a selection is active afterwards
        bool saved;       // the file holds the edit
    } rows[] = {
        {"Es{Enter}AD 2{Enter}{Esc}QY{Enter}{Enter}Q", true, true},
        {"Es{Enter}AD 2{Enter}{Esc}QN{Enter}Q", true, false},
        {"Es{Enter}AD 2{Enter}{Esc}Q{Esc}Q", false, false},
        {"Es{Enter}{Esc}Q", false, false},  // nothing changed: no selection afterwards
    };
    for (const Row& r : rows) {
        write_text(dir / "S.SEL", before);
        datafile::clear_selection();
        ui::HeadlessSession s(r.keys);
        EXPECT_EQ(run(s), 0);
        EXPECT_EQ(datafile::selection_active(), r.active) << r.keys;
        if (r.active) {
            EXPECT_EQ(active_lines(), (std::vector<std::string>{"Activate ALL", "Deactivate 2"}));
        }
        const std::string saved = std::string("Activate ALL") + std::string(59, ' ') + "\n" + "Deactivate 2" +
                                  std::string(59, ' ') + "\n";
        EXPECT_EQ(text_of(dir / "S.SEL"), r.saved ? saved : before) << r.keys;
    }
}

TEST_F(Select, AFailedSaveKeepsTheOldFileAndTheEdits)
{
    write_text(dir / "S.SEL", "A ALL\n");
    // A file size limit makes the write of the new file fail.
    struct sigaction ignore {}, old_action {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    ui::HeadlessSession s("Es{Enter}AD 2{Enter}D 3{Enter}{Esc}QY{Enter}{Snap}{Enter}{Snap}");
    const int rc = run(s);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_action, nullptr);
    EXPECT_EQ(rc, ui::HeadlessSession::ran_out);
    EXPECT_NE(s.snapshots().at(0).find("ERROR: Failure while writing file, the file is as it was"),
              std::string::npos);
    // Back in the editor with the three lines.
    EXPECT_NE(s.snapshots().at(1).find("3. Deactivate 3"), std::string::npos);
    EXPECT_EQ(text_of(dir / "S.SEL"), "A ALL\n");
}

TEST_F(Select, RenameNeverReplacesAFile)
{
    write_text(dir / "S.SEL", "A ALL\n");
    write_text(dir / "TAKEN.SEL", "D ALL\n");
    ui::HeadlessSession s("Es{Enter}R{C-l}taken{Enter}{Snap}{Enter}{C-l}-x{Enter}{Snap}{Enter}"
                          "{C-l}newname123{Enter}QY{Enter}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("ERROR: A file of that name already exists."), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("ERROR: That's not a filename!"), std::string::npos);
    EXPECT_EQ(text_of(dir / "TAKEN.SEL"), "D ALL\n");
    EXPECT_EQ(text_of(dir / "S.SEL"), "A ALL\n");
    // Cut to 8 characters, in the default path.
    EXPECT_EQ(text_of(dir / "NEWNAME1.SEL"), "Activate ALL" + std::string(59, ' ') + "\n");
    EXPECT_EQ(datafile::selection_file_name(), dir / "NEWNAME1.SEL");
}

TEST_F(Select, TestNeedsASelectionAndForVariablesAFile)
{
    ui::HeadlessSession s("T{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("ERROR: You must have selection on to run the test"), std::string::npos);
    write_text(dir / "V.SEL", "A V1 > 2\n");
    ui::HeadlessSession s2("Av{Enter}T{Snap}{Enter}Q");
    EXPECT_EQ(run(s2), 0);
    EXPECT_NE(s2.snapshots().at(0).find("ERROR: You do not have an active data file"), std::string::npos);
}

// Statements as typed, judged by getcase on a small file. Expected flags:
// the case forms from R, which((1:12 %% x) == y); the comparisons worked out
// by hand on the table (0.1 taken in single precision on both sides).
TEST_F(Select, StatementsJudgedByGetcase)
{
    activate("var N 5.2 A\nvar T 8 Name\ndata\n"
             "0.1 Sanilac\n0.2 S\n.   .\n0.3 San\n1 Bonus\n0.1 Sa\n"
             "2 x\n3 y\n. San\n0.1 Zed\n5 b\n6 SAN\n");
    const struct {
        std::vector<const char*> statements;
        const char* flags;  // cases 1..12
    } rows[] = {
        {{"D ALL", "A 4N+1"}, "100010001000"},
        {{"D ALL", "A 5N"}, "000010000100"},
        {{"D ALL", "A 6n-3"}, "001000001000"},
        {{"D 3n"}, "110110110110"},
        {{"D ALL", "A 120 TO 7"}, "000000111111"},
        {{"D ALL", "A 7 to 7"}, "000000100000"},
        {{"D V1 = MISSING"}, "110111110111"},
        {{"D ALL", "A V1 < MISSING"}, "001000001000"},  // stored as equality
        {{"D ALL", "A V1 = 0.1"}, "100001000100"},      // single precision on both sides
        {{"D ALL", "A V1 > 0.1"}, "010110110011"},       // a missing value is never greater
        {{"D ALL", "A V2 = \"San\""}, "110101001000"},  // over the shorter length: Sanilac, S, San, Sa, San
        {{"D ALL", "A V2 = \"Sanilac\""}, "110101001000"},
        {{"D ALL", "A V2 > 5"}, "000000000000"},        // numeric test on a text variable
        {{"A V2 = \"x\"", "D ALL"}, "000000000000"},    // the last statement decides
        {{"D ALL", "A V1 <> V1", "# note", "A 12"}, "000000000001"},
    };
    for (const auto& r : rows) {
        std::vector<datafile::Criterion> criteria;
        for (const char* st : r.statements) criteria.push_back(*datamgmt::select::parse_statement(st).criterion);
        datafile::set_selection(criteria);
        std::string flags;
        for (int n = 1; n <= active->ncases(); ++n) {
            ASSERT_EQ(datafile::getcase(*active, n), 0);
            flags += static_cast<char>('0' + datafile::case_selected());
        }
        EXPECT_EQ(flags, r.flags) << r.statements.back();
    }
}

} // namespace

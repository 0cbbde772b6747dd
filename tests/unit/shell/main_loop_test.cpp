// The main loop with a catalogue of test entries: the refusals, the two
// kinds of argument, the quit question, and the file a subprogram makes
// active.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "datafile/data_file.h"
#include "shell/main_loop.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

// What the test entries saw (entries are plain functions).
struct Seen {
    int handle_calls = 0;
    datafile::DataFile* handle_arg = nullptr;
    int address_calls = 0;
    int mode = -1;
    std::string open_next;  // the address entry opens this file when set
};
Seen seen;

int handle_entry(ui::Kit&, datafile::DataFile* df)
{
    ++seen.handle_calls;
    seen.handle_arg = df;
    return 7;  // ignored
}

int address_entry(ui::Kit&, datafile::DataFilePtr& active)
{
    ++seen.address_calls;
    if (!seen.open_next.empty()) {
        datafile::closedfn(active);
        EXPECT_EQ(datafile::initdfn(active, seen.open_next), 0);
    }
    return 0;
}

int mode_entry(ui::Kit&, datafile::DataFilePtr&, int mode)
{
    seen.mode = mode;
    return 0;
}

// Index 0 needs a file; 1 runs without; 2 takes the address; 3 has a mode; 4
// is not built. The names are those of the menu's first items.
std::array<shell::Subprogram, shell::kSubprogramCount> test_catalogue()
{
    std::array<shell::Subprogram, shell::kSubprogramCount> c = shell::catalogue();
    c[0] = {"ACSERIES", true, shell::Argument::handle, handle_entry};
    c[1] = {"ADDON", false, shell::Argument::handle, handle_entry};
    c[2] = {"ANOVA-1", false, shell::Argument::address, address_entry};
    c[3] = {"ANOVA-2", false, shell::Argument::address, shell::Entry(mode_entry, 1)};
    c[4] = {"ANOVALAT", false, shell::Argument::handle, shell::not_built};
    return c;
}

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override { seen = Seen{}; }
    std::string make(const std::string& name, const std::string& table)
    {
        fixtures::build_data_file(dir / name, table);
        return dir / name;
    }
    fixtures::TempDir dir;
};

const char* kTwoCases = "title T\nvar N 5.1 Yield\ndata\n1\n2\n";
const char* kNoCases = "title T\nvar N 5.1 Yield\n";
// Two cases whose header then claims no variables.
const char* kNoVars = "title T\nvar N 5.1 Yield\ndata\n1\n2\nset vars 0\n";

// Runs the loop on the keys; returns the loop's result.
int run(ui::HeadlessSession& s, shell::Session& session)
{
    auto cat = test_catalogue();
    return s.run([&](ui::Kit& kit) { return shell::run_main_loop(kit, session, cat); });
}

TEST_F(MainLoop, RefusesWithoutActiveFile)
{
    ui::HeadlessSession s("{Home}{Enter}{Snap}{Enter}{Esc}Y{Enter}");
    shell::Session session;
    EXPECT_EQ(run(s, session), 0);
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("ERROR: You do not have an active data file yet."),
              std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("Press <ENTER> to continue"), std::string::npos);
    EXPECT_EQ(seen.handle_calls, 0);
}

TEST_F(MainLoop, RefusesFilesWithoutCasesOrVariables)
{
    for (auto [table, message] : {std::pair{kNoCases, "ERROR: Your file does not have any cases."},
                                  std::pair{kNoVars, "ERROR: Your file does not have any variables."}}) {
        shell::Session session;
        ASSERT_EQ(datafile::initdfn(session.active, make("F", table)), 0);
        // Refused on item 1; item 2 (no file needed) still runs with the handle.
        ui::HeadlessSession s("{Home}{Enter}{Snap}{Enter}{Down}{Enter}{Esc}Y{Enter}");
        EXPECT_EQ(run(s, session), 0);
        ASSERT_EQ(s.snapshots().size(), 1u);
        EXPECT_NE(s.snapshots()[0].find(message), std::string::npos) << message;
        EXPECT_EQ(seen.handle_calls, 1);
        EXPECT_FALSE(session.active) << "quitting closes the active file";
        seen = Seen{};
    }
}

TEST_F(MainLoop, PassesHandleAndRunsEachTime)
{
    shell::Session session;
    ASSERT_EQ(datafile::initdfn(session.active, make("F", kTwoCases)), 0);
    datafile::DataFile* df = session.active.get();
    ui::HeadlessSession s("{Home}{Enter}{Enter}{Esc}Y{Enter}");
    EXPECT_EQ(run(s, session), 0);
    EXPECT_EQ(seen.handle_calls, 2);
    EXPECT_EQ(seen.handle_arg, df);
}

TEST_F(MainLoop, AddressEntryMakesAnotherFileActive)
{
    std::string b = make("B", kTwoCases);
    seen.open_next = b;
    shell::Session session;
    ASSERT_EQ(datafile::initdfn(session.active, make("A", kTwoCases)), 0);
    ui::HeadlessSession s("{Home}{Down}{Down}{Enter}{Snap}{Esc}Y{Enter}");
    EXPECT_EQ(run(s, session), 0);
    EXPECT_EQ(seen.address_calls, 1);
    ASSERT_EQ(s.snapshots().size(), 1u);
    // The menu after the call shows the new file, and keeps the item highlighted.
    EXPECT_NE(s.snapshots()[0].find("Data File: " + datafile::normalize_base_name(b)),
              std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("ANOVA-1  - Calculates"), std::string::npos);
}

TEST_F(MainLoop, ModeEntryAndNotBuiltNotice)
{
    shell::Session session;
    ui::HeadlessSession s("4{Enter}{Snap}{Enter}5{Enter}{Snap}{Enter}{Esc}Y{Enter}");
    EXPECT_EQ(run(s, session), 0);
    EXPECT_EQ(seen.mode, 1);
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[1].find("ANOVALAT is not available yet."), std::string::npos);
    EXPECT_EQ(s.snapshots()[1].find("ERROR"), std::string::npos);
}

TEST_F(MainLoop, QuitQuestion)
{
    // No and Esc bring the menu back with FILES highlighted; Yes ends with 0.
    for (const char* answer : {"N{Enter}", "{Esc}"}) {
        shell::Session session;
        session.selection = 3;
        ui::HeadlessSession s(std::string("q{Snap}") + answer + "{Snap}{Enter}");
        EXPECT_EQ(run(s, session), ui::HeadlessSession::ran_out) << answer;
        ASSERT_GE(s.snapshots().size(), 2u);  // and the screen when the keys ran out
        EXPECT_NE(s.snapshots()[0].find("Are you sure you want to quit :"), std::string::npos);
        EXPECT_NE(s.snapshots()[1].find("FILES    - Performs file utility"), std::string::npos);
        EXPECT_EQ(session.selection, shell::kFilesIndex);
    }
}

} // namespace

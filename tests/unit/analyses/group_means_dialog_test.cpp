// The refusals of the MEAN, NONORTHO and TABLES dialogues, driven headless
// through their entries: each message shown, and the panel asked again
// (the script then runs out in it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analyses/mean/mean.h"
#include "analyses/nonortho/nonortho.h"
#include "analyses/tables/tables.h"
#include "tests/fixtures/active_file_test.h"

namespace {

const char* kTable = R"(
title Dialogue refusals
var N 1.0 Group
var N 1.0 Block
var N 4.1 Yield
var T 6 Name
data
1 1 2.5 a
2 2 3.5 b
3 1 4.5 c
)";

class GroupMeansDialog : public ActiveFileTest {
protected:
    void SetUp() override
    {
        ActiveFileTest::SetUp();
        activate(kTable);
    }
};

TEST_F(GroupMeansDialog, EachRefusalIsToldAndAskedAgain)
{
    using Entry = int (*)(ui::Kit&, datafile::DataFile*);
    struct Case {
        Entry entry;
        const char* keys;
        const char* message;
    };
    const Case cases[] = {
        {analyses::mean::mean_entry, "4{Enter}1{Enter}3{Enter}", "ERROR : Number 4 is a TEXT variable"},
        {analyses::mean::mean_entry, "1{Enter}3{Enter}3{Enter}", "ERROR : Entered level variables incorrectly"},
        {analyses::mean::mean_entry, "1{Enter}1{Enter}3{Enter}3,1{Enter}", "ERROR : Number 1 is your group number"},
        {analyses::mean::mean_entry, "1{Enter}1{Enter}3{Enter}3,4{Enter}", "ERROR : Number 4 is a TEXT variable"},
        {analyses::nonortho::nonortho_entry, "1{Enter}1{Enter}3{Enter}1{Enter}1{Enter}2{Enter}",
         "ERROR : You may not use the same variable for both groups"},
        {analyses::nonortho::nonortho_entry, "1{Enter}2{Enter}2{Enter}", "ERROR : Entered level variables incorrectly"},
        {analyses::nonortho::nonortho_entry, "1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}2{Enter}3,1{Enter}",
         "ERROR : Number 1 is your first group number"},
        {analyses::nonortho::nonortho_entry, "1{Enter}1{Enter}3{Enter}2{Enter}1{Enter}2{Enter}2,3{Enter}",
         "ERROR : Number 2 is your second group number"},
        {analyses::tables::tables_entry, "Y{Enter}{Space}{Enter}{Space}{Enter}",
         "ERROR: Group Variables and Data Variables overlap!"},
        {analyses::tables::tables_entry, "Y{Enter}{Down}{Down}{Down}{Space}{Enter}",
         "ERROR: Variable 4 is a text variable"},
    };
    for (const Case& c : cases) {
        ui::HeadlessSession s(std::string(c.keys) + "{Snap}{Enter}");
        const int result = s.run([&](ui::Kit& kit) { return c.entry(kit, active.get()); });
        const std::string screen = screens(s);
        EXPECT_NE(screen.find(c.message), std::string::npos) << c.keys << "\n" << screen;
        EXPECT_EQ(result, ui::HeadlessSession::ran_out) << c.keys;
    }
}

TEST_F(GroupMeansDialog, TablesWithNothingWantedEndsWithoutReport)
{
    ui::HeadlessSession s("Y{Enter}{Space}{Enter}{Down}{Down}{Space}{Enter}N{Enter}N{Enter}N{Enter}N{Enter}{Snap}{Enter}");
    const int result = s.run([&](ui::Kit& kit) { return analyses::tables::tables_entry(kit, active.get()); });
    const std::string screen = screens(s);
    EXPECT_NE(screen.find("Well, if you don't want to compute anything, you don't need this program!"),
              std::string::npos)
        << screen;
    EXPECT_EQ(result, 1);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename().string().rfind("ZZZPRINT", 0), 0u) << e.path();
}

} // namespace

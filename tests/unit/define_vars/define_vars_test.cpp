// The define-variables dialog on real data files: what the form hands to
// putdef lands in the file (read back after reopening), and the failures.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "ui/define_vars/getdef.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

class DefineVars : public ::testing::Test {
protected:
    // Builds the file and opens it.
    void open(const char* table)
    {
        fixtures::build_data_file(dir / "T", table);
        ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    }
    void reopen()
    {
        datafile::closedfn(df);
        ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
    }
    int run_getdef(ui::HeadlessSession& s)
    {
        return s.run([&](ui::Kit& kit) { return ui::getdef(kit, *df); });
    }
    fixtures::TempDir dir;
    datafile::DataFilePtr df;
};

// Three numeric variables, 40 bytes free, two cases.
const char* kThreeVars =
    "title Trial\nsize 52\nvar N 5.1 Block\nvar N 5.1 Variety\nvar N 7.2 Yield\n"
    "data\n1 1 2.5\n1 2 3.5\n";

TEST_F(DefineVars, NumericVariableWithoutQuestionOnEmptyFile)
{
    open("title Empty\nsize 20\n");
    // No question: the form opens at once. Size 12 for a number is stored as 4.
    ui::HeadlessSession s("{Snap}Grain yield{Enter}{Enter}12{Enter}{Enter}{Enter}");
    EXPECT_EQ(run_getdef(s), 0);
    ASSERT_FALSE(s.snapshots().empty());
    EXPECT_NE(s.snapshots()[0].find("DEFINE variable 1 [20 bytes free]"), std::string::npos);
    EXPECT_EQ(s.snapshots()[0].find("establish"), std::string::npos);
    reopen();
    ASSERT_EQ(df->nvars(), 1);
    const datafile::VarInfo* v = df->var(1);
    EXPECT_EQ(v->description, "Grain yield");
    EXPECT_EQ(v->type, 'N');
    EXPECT_EQ(v->width, 4);
    EXPECT_EQ(v->left, 7);
    EXPECT_EQ(v->right, 1);
    EXPECT_EQ(df->free(), 16);
}

TEST_F(DefineVars, CallersTitleTailAndSizeRange)
{
    open("title Small\nsize 3\n");
    // Size starts at 3 and takes 1..3: 9 is refused with the range (Enter
    // closes the message, 2 replaces the 9) and 2 is taken. A text
    // variable gets 0 digits right of the point whatever was typed.
    const ui::DefineOptions options{.title_tail = " (Press ESC to Abort)", .size = 3, .size_low = 1, .size_high = 3};
    ui::HeadlessSession s("{Snap}Tag{Enter}{Space}{Enter}9{Enter}{Snap}{Enter}2{Enter}{Enter}5{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::defvar(kit, *df, options); }), 0);
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("DEFINE variable 1 [3 bytes free] (Press ESC to Abort)"), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("Size 9 "), std::string::npos);  // refused, still there
    EXPECT_NE(s.snapshots()[1].find(" Enter a whole number from 1 to 3. "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("[beeps: 1]"), std::string::npos);
    reopen();
    ASSERT_EQ(df->nvars(), 1);
    EXPECT_EQ(df->var(1)->type, 'T');
    EXPECT_EQ(df->var(1)->width, 2);
    EXPECT_EQ(df->var(1)->right, 0);
}

TEST_F(DefineVars, TextVariableAfterQuestion)
{
    open(kThreeVars);
    // Yes to the question; SPACEBAR turns NUMERIC into TEXT; size 12 becomes
    // the text width.
    ui::HeadlessSession s(
        "{Snap}Y{Enter}{Snap}Variety name{Enter}{Space}{Enter}12{Enter}10{Enter}0{Enter}");
    EXPECT_EQ(run_getdef(s), 0);
    ASSERT_GE(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("Do you want to establish new variables"), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("DEFINE variable 4 [40 bytes free]"), std::string::npos);
    reopen();
    ASSERT_EQ(df->nvars(), 4);
    const datafile::VarInfo* v = df->var(4);
    EXPECT_EQ(v->description, "Variety name");
    EXPECT_EQ(v->type, 'T');
    EXPECT_EQ(v->width, 12);
    EXPECT_EQ(v->left, 10);
    EXPECT_EQ(v->right, 0);
    EXPECT_EQ(df->free(), 28);
    // The existing cases hold an empty text in the new variable, and keep the rest.
    for (int c = 1; c <= 2; ++c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        datafile::VarValue val;
        ASSERT_EQ(datafile::getvar(*df, 4, val), 0);
        EXPECT_EQ(val.text, "");
        ASSERT_EQ(datafile::getvar(*df, 3, val), 0);
        EXPECT_FLOAT_EQ(val.number, c == 1 ? 2.5f : 3.5f);
    }
}

TEST_F(DefineVars, NoRoomFails)
{
    // One numeric variable in a record of 7 bytes: 3 free, a number needs 4.
    open("title Full\nsize 7\nvar N 5.1 Yield\ndata\n1\n");
    ui::HeadlessSession s("Y{Enter}Extra{Enter}{Enter}{Enter}{Enter}{Enter}{Snap}{Enter}");
    EXPECT_EQ(run_getdef(s), 1);
    ASSERT_FALSE(s.snapshots().empty());
    EXPECT_NE(s.snapshots()[0].find("Define Failed"), std::string::npos);
    EXPECT_NE(s.snapshots()[0].find("Reason : No more room in data file for the new variable"),
              std::string::npos);
    EXPECT_EQ(s.keys_left(), 0u);
    reopen();
    EXPECT_EQ(df->nvars(), 1);
}

TEST_F(DefineVars, TextOfWidthZeroFails)
{
    open("title Empty\nsize 20\n");
    ui::HeadlessSession s("Name{Enter}{Space}{Enter}0{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(run_getdef(s), 1);
    reopen();
    EXPECT_EQ(df->nvars(), 0);
}

TEST_F(DefineVars, NoEscAndHelp)
{
    open(kThreeVars);
    {
        // No: nothing asked further, nothing defined.
        ui::HeadlessSession s("N{Enter}");
        EXPECT_EQ(run_getdef(s), 0);
        EXPECT_EQ(s.keys_left(), 0u);
    }
    {
        // Esc on the question opens the form like Yes; Esc in the form defines
        // nothing. F1 on the left field shows its help box.
        ui::HeadlessSession s("{Esc}Abc{Enter}{Enter}{Enter}{F1}{Snap}{Enter}{Esc}");
        EXPECT_EQ(run_getdef(s), 0);
        EXPECT_EQ(s.keys_left(), 0u);
        ASSERT_FALSE(s.snapshots().empty());
        EXPECT_NE(s.snapshots()[0].find("HELP (press SPACEBAR to continue)"), std::string::npos);
        EXPECT_NE(s.snapshots()[0].find("For TEXT variables, this is the number of characters to be displayed."),
                  std::string::npos);
    }
    {
        // defvar asks nothing.
        ui::HeadlessSession s("{Esc}");
        EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::defvar(kit, *df); }), 0);
    }
    reopen();
    EXPECT_EQ(df->nvars(), 3);
}

} // namespace

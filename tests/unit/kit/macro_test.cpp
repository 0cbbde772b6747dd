// Keyboard macros recorded and replayed through the kit's key reading.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/kit/headless_session.h"
#include "ui/macro/macro.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

class Macros : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(::testing::TempDir()) / ("verda_macros_" + std::to_string(getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        set_macro_directory(dir_.string());
    }
    void TearDown() override
    {
        set_macro_directory("");
        fs::remove_all(dir_);
    }
    std::string macro_file(char digit) const
    {
        std::ifstream in(dir_ / (std::string("MACRO") + digit + ".DEF"));
        if (!in) return "<missing>";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write_macro(char digit, const std::string& text) const
    {
        std::ofstream(dir_ / (std::string("MACRO") + digit + ".DEF")) << text;
    }
    // Reads key codes until the script runs out.
    static std::vector<int> read_all(HeadlessSession& s)
    {
        std::vector<int> codes;
        s.run([&](Kit& kit) {
            for (;;) codes.push_back(read_key(kit));
            return 0;
        });
        return codes;
    }
    fs::path dir_;
};

constexpr int ch(char c) { return static_cast<unsigned char>(c) * 256; }

} // namespace

TEST_F(Macros, EnterOnAnEmptyNumberRecordsMacro0)
{
    HeadlessSession s("{A-D}{Snap}{Enter}ab{A-5}{A-D}{Snap}{Enter}");
    std::vector<int> codes = read_all(s);
    EXPECT_EQ(codes, (std::vector<int>{ch('a'), ch('b')}));
    // The closing Alt-D is the last line; Alt-5 was written like any key.
    EXPECT_EQ(macro_file('0'), "97\n98\n31744\n8192\n");
    ASSERT_GE(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("Enter the number of the macro which you wish to define (0-9):"),
              std::string::npos);
    EXPECT_NE(s.snapshots()[0].find(" Macro Define "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("Terminating definition.  To invoke it, press ALT-0."), std::string::npos);
    EXPECT_EQ(macro_state(), MacroState::idle);
}

TEST_F(Macros, ReplayedAltDStartsNoRecording)
{
    write_macro('0', "97\n98\n31744\n8192\n");
    HeadlessSession s("{A-0}z");
    std::vector<int> codes = read_all(s);
    // a and b replayed; Alt-5 and Alt-D swallowed; then the typed z.
    EXPECT_EQ(codes, (std::vector<int>{ch('a'), ch('b'), ch('z')}));
    EXPECT_EQ(macro_state(), MacroState::idle);
    EXPECT_EQ(macro_file('0'), "97\n98\n31744\n8192\n");
}

TEST_F(Macros, ReplayRunsTheRecordedDialog)
{
    // Recorded keys go through the same translation as typed ones: an edit
    // field fed from a macro sees "hi" and Enter.
    write_macro('7', "104\n105\n13\n");
    HeadlessSession s("{A-7}");
    Field f = make_field({.column = 0, .row = 0, .width = 5, .height = 1, .flags = 0x4040});
    EXPECT_EQ(s.run([&](Kit& kit) { return edit_field(kit, f, 0); }), key::enter);
    EXPECT_EQ(f.text(), "hi   ");
}

TEST_F(Macros, NumberTypedAndCancel)
{
    HeadlessSession s("{A-D}7{Enter}x{A-D}{Enter}{A-D}{Esc}{Snap}{Enter}");
    std::vector<int> codes = read_all(s);
    EXPECT_EQ(codes, (std::vector<int>{ch('x')}));
    EXPECT_EQ(macro_file('7'), "120\n8192\n");
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("Macro definition cancelled."), std::string::npos);
}

TEST_F(Macros, MissingAndDamagedFiles)
{
    HeadlessSession s("{A-3}{Snap}{Enter}");
    read_all(s);
    ASSERT_GE(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find(" I could not find that definition file. : No such file or directory "),
              std::string::npos);
    EXPECT_EQ(macro_state(), MacroState::idle);

    write_macro('4', "97\nnot a number\n98\n");
    HeadlessSession d("{A-4}q");
    EXPECT_EQ(read_all(d), (std::vector<int>{ch('a'), ch('q')}));
}

TEST_F(Macros, OnlyRegularFilesAreMacroFiles)
{
    // A FIFO or a directory in a macro file's place is refused with its
    // reason, for replay and for recording, instead of hanging.
    ASSERT_EQ(::mkfifo((dir_ / "MACRO5.DEF").c_str(), 0600), 0);
    fs::create_directory(dir_ / "MACRO6.DEF");
    HeadlessSession s("{A-5}{Snap}{Enter}{A-6}{Snap}{Enter}{A-D}5{Enter}{Snap}{Enter}");
    read_all(s);
    ASSERT_GE(s.snapshots().size(), 3u);
    EXPECT_NE(s.snapshots()[0].find(" I could not find that definition file. : Not a regular file "),
              std::string::npos)
        << s.snapshots()[0];
    EXPECT_NE(s.snapshots()[1].find(" I could not find that definition file. : Is a directory "), std::string::npos);
    EXPECT_NE(s.snapshots()[2].find(" Could not open that definition file. : Not a regular file"), std::string::npos)
        << s.snapshots()[2];
    EXPECT_EQ(macro_state(), MacroState::idle);
}

TEST_F(Macros, ALineLongerThanAnyKeyEndsTheReplay)
{
    // Its rest would otherwise replay as another key.
    write_macro('8', "97\n" + std::string(70, '0') + "98\n99\n");
    HeadlessSession s("{A-8}q");
    EXPECT_EQ(read_all(s), (std::vector<int>{ch('a'), ch('q')}));
}

TEST_F(Macros, FindsAFileWhateverTheCaseOfItsName)
{
    std::ofstream(dir_ / "macro2.def") << "65\n";
    HeadlessSession s("{A-2}");
    EXPECT_EQ(read_all(s), (std::vector<int>{ch('A')}));
}

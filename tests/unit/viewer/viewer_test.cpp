// The text viewer and editor: keys in, file text out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/kit/headless_session.h"
#include "ui/viewer/text_editor.h"
#include "ui/viewer/viewer.h"

namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir()
    {
        std::string templ = (fs::temp_directory_path() / "viewer-XXXXXX").string();
        path_ = ::mkdtemp(templ.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the viewer on a file holding text; returns what the file holds afterwards.
struct ViewerRun {
    int result = 0;
    std::string after;
    int beeps = 0;
    std::string screen;
};

ViewerRun run_viewer(const std::string& text, const std::string& keys, int mode)
{
    TempDir dir;
    const std::string path = dir.file("ZZZPRINT");
    write_file(path, text);
    ui::OutFile handle;
    handle.spec = path;
    handle.stream = std::fopen(path.c_str(), "r+");
    ui::HeadlessSession s(keys);
    ViewerRun r;
    r.result = s.run([&](ui::Kit& kit) { return ui::view_text(kit, handle, mode); });
    r.after = read_file(path);
    r.beeps = s.beeps();
    r.screen = s.screen();
    return r;
}

std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST(Editor, KeysGiveTheFileAfterF10)
{
    struct Case {
        const char* what;
        std::string before;
        std::string keys;
        std::string after;
    };
    const Case cases[] = {
        {"x at column 10 of an empty line", "\n", rep('-', 0) + "{Right}{Right}{Right}{Right}{Right}"
                                                  "{Right}{Right}{Right}{Right}{Right}x{F10}",
         rep(' ', 10) + "x \n"},
        {"Del keeps the length", "abc\n", "{Right}{Del}{F10}", "ac \n"},
        {"Backspace", "abc\n", "{Right}{Right}{BS}{F10}", "ac \n"},
        {"Backspace at column 0 is Del", "abc\n", "{BS}{F10}", "bc \n"},
        {"Ins", "abc\n", "{Ins}{F10}", " abc\n"},
        {"Ins beyond the end pads", "ab\n", "{Right}{Right}{Right}{Right}{Ins}{F10}", "ab   \n"},
        {"overtype", "abc\n", "{Right}XY{F10}", "aXY\n"},
        {"Ctrl-End blanks to the end", "abcdef\n", "{Right}{Right}{C-End}{F10}", "ab    \n"},
        {"Ctrl-L as Ctrl-End", "abcdef\n", "{Right}{Right}{Right}{Right}{C-l}{F10}", "abcd  \n"},
        {"Ctrl-Right after the last non-blank", "ab  \n", "{C-Right}x{F10}", "abx \n"},
        {"Tab to column 7", "\n", "{Tab}x{F10}", rep(' ', 7) + "x \n"},
        {"Enter inserts below", "ab\ncd\n", "{Enter}z{F10}", "ab\nz \ncd\n"},
        {"F3 commas to blanks", "a,b,,c\nd,\n", "{F3}{F10}", "a b  c\nd \n"},
        {"F4 column of commas", "1 2\n10 20\n", "{Right}{F4}{F10}", "1, 2\n1,0 20\n"},
        {"F4 pads short lines", "abcd\n\n", "{Right}{Right}{Right}{F4}{F10}", "abc,d\n   ,\n"},
        {"F5 middle line", "a\nb\nc\n", "{Down}{F5}{F10}", "a\nc\n"},
        {"F5 last line moves up", "a\nb\n", "{Down}{F5}x{F10}", "x\n"},
        {"F5 on the only line leaves one empty line", "abc\n", "{F5}{F10}", "\n"},
        {"F5 twice on the only line", "abc\n", "{F5}{F5}x{F10}", "x \n"},
        {"Esc writes nothing", "abc\n", "xyz{Esc}", "abc\n"},
        {"no final line end gets one", "abc", "{F10}", "abc\n"},
        {"empty file is one empty line", "", "q{F10}", "q \n"},
        {"control and CP437 bytes kept", "a\r\n\xb3\x0c\n", "{F10}", "a\r\n\xb3\x0c\n"},
        {"edit in the second piece of a long line", rep('a', 300) + "\n", "{Down}b{F10}",
         rep('a', 255) + "b" + rep('a', 44) + "\n"},
        {"deleting a piece keeps the line ends right", rep('a', 300) + "\nz\n", "{Down}{F5}{F10}",
         rep('a', 255) + "\nz\n"},
        {"Enter after a piece ends the file line there", rep('a', 300) + "\n", "{Enter}{F10}",
         rep('a', 255) + "\n" + rep('a', 45) + "\n"},
    };
    for (const Case& c : cases) {
        ViewerRun r = run_viewer(c.before, c.keys, ui::view_mode::edit);
        EXPECT_EQ(r.result, 0) << c.what;
        EXPECT_EQ(r.after, c.after) << c.what;
    }
}

TEST(Editor, LongLinesSurviveAnUnchangedSaveByteForByte)
{
    const std::string text = "head\n" + rep('x', 300) + "\n" + rep('y', 255) + "\n" + rep('z', 510) + "\ntail\n";
    ViewerRun r = run_viewer(text, "{F10}", ui::view_mode::edit);
    EXPECT_EQ(r.after, text);
}

TEST(Editor, A300CharacterLineShowsAsTwoLines)
{
    ViewerRun r = run_viewer(rep('a', 300) + "\nnext\n", "{Snap}{Esc}", ui::view_mode::view);
    std::istringstream rows(r.screen);
    std::string row[25];
    for (auto& line : row) std::getline(rows, line);
    EXPECT_NE(row[0].find(" View ASCII File "), std::string::npos);
    EXPECT_NE(row[1].find("Press <F1> for instructs."), std::string::npos);
    EXPECT_EQ(row[4], rep('a', 80));
    EXPECT_EQ(row[5], rep('a', 45));
    EXPECT_EQ(row[6], "next");
}

TEST(Editor, ViewModeChangesNothing)
{
    ViewerRun r = run_viewer("abc\n", "xyz{Del}{F5}{Enter}{F3}{F10}", ui::view_mode::view);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.after, "abc\n");
}

TEST(Editor, Limit4095Lines)
{
    std::string lines;
    for (int i = 0; i < 4095; ++i) lines += "l" + std::to_string(i) + "\n";
    ViewerRun ok = run_viewer(lines, "{C-PgDn}{Snap}{Esc}", ui::view_mode::view);
    EXPECT_EQ(ok.result, 0);
    EXPECT_NE(ok.screen.find("l4094"), std::string::npos);

    ViewerRun over = run_viewer(lines + "one more\n", "{Enter}", ui::view_mode::edit);
    EXPECT_EQ(over.result, 1);
    EXPECT_EQ(over.after, lines + "one more\n");

    // Enter at 4095 lines beeps and adds nothing.
    ViewerRun full = run_viewer(lines, "{Enter}{F10}", ui::view_mode::edit);
    EXPECT_EQ(full.after, lines);
    EXPECT_GE(full.beeps, 1);
}

TEST(Editor, TooManyLinesShowsTheBox)
{
    std::string lines;
    for (int i = 0; i < 4096; ++i) lines += "x\n";
    TempDir dir;
    const std::string path = dir.file("T");
    write_file(path, lines);
    ui::OutFile handle;
    handle.spec = path;
    handle.stream = std::fopen(path.c_str(), "r");
    ui::HeadlessSession s("{Snap}{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::view_text(kit, handle, ui::view_mode::view); }), 1);
    ASSERT_FALSE(s.snapshots().empty());
    EXPECT_NE(s.snapshots()[0].find("Exceeded number of storage lines 4095."), std::string::npos);
}

TEST(Editor, FailedSaveKeepsTheFileAndAValidStream)
{
    TempDir dir;
    fs::create_directory(dir.file("sub"));
    const std::string path = dir.file("sub/R.TXT");
    write_file(path, "abc\n");
    ui::OutFile handle;
    handle.spec = path;
    handle.stream = std::fopen(path.c_str(), "r+");
    // The directory disappears under the open file: no temporary file can be made.
    fs::remove_all(dir.file("sub"));
    ui::HeadlessSession s("x{F10}{Snap}{Enter}{Esc}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::view_text(kit, handle, ui::view_mode::edit); }), 0);
    ASSERT_FALSE(s.snapshots().empty());
    EXPECT_NE(s.snapshots()[0].find("Couldn't save the edited text"), std::string::npos);
    ASSERT_NE(handle.stream, nullptr);
    std::rewind(handle.stream);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 4, handle.stream), 4u);
    EXPECT_EQ(std::string(buf), "abc\n");
}

TEST(Editor, SavedStreamIsTheNewFile)
{
    TempDir dir;
    const std::string path = dir.file("R");
    write_file(path, "abc\n");
    ui::OutFile handle;
    handle.spec = path;
    handle.stream = std::fopen(path.c_str(), "r");
    ui::HeadlessSession s("Z{F10}");
    s.run([&](ui::Kit& kit) { return ui::view_text(kit, handle, ui::view_mode::edit); });
    ASSERT_NE(handle.stream, nullptr);
    EXPECT_EQ(std::fputs("more\n", handle.stream) >= 0, true);
    std::fflush(handle.stream);
    EXPECT_EQ(read_file(path), "Zbc\nmore\n");
}

// Cursor movement on a store, without the screen.
TEST(EditorCursor, PagesAndEdges)
{
    ui::TextStore store;
    std::string text;
    for (int i = 0; i < 5; ++i) text += "line\n";
    store.load_text(text);
    ui::TextEditor ed(store, true);
    using R = ui::TextEditor::Result;
    EXPECT_EQ(ed.apply(ui::key::up), R::beep);
    EXPECT_EQ(ed.apply(ui::key::left), R::beep);
    ed.apply(ui::key::end);  // a page that is not full: to the last line
    EXPECT_EQ(ed.line(), 4);
    EXPECT_EQ(ed.row(), 4);
    EXPECT_EQ(ed.apply(ui::key::down), R::beep);
    ed.apply(ui::key::home);
    EXPECT_EQ(ed.line(), 0);

    ui::TextStore big;
    std::string many;
    for (int i = 0; i < 50; ++i) many += "x\n";
    big.load_text(many);
    ui::TextEditor pg(big, false);
    pg.apply(ui::key::down);
    pg.apply(ui::key::down);
    pg.apply(ui::key::page_down);
    EXPECT_EQ(pg.line(), 22);
    EXPECT_EQ(pg.row(), 2);
    pg.apply(ui::key::page_down);  // only 10 lines below the page
    EXPECT_EQ(pg.top(), 30);
    EXPECT_EQ(pg.line(), 32);
    pg.apply(ui::key::page_up);
    EXPECT_EQ(pg.top(), 10);
    pg.apply(ui::key::page_up);  // only 10 lines above the page
    EXPECT_EQ(pg.top(), 0);
    EXPECT_EQ(pg.line(), 2);
    pg.apply(ui::key::page_up);  // the first page: the cursor keeps its row
    EXPECT_EQ(pg.line(), 2);
    pg.apply(ui::key::ctrl_page_down);
    EXPECT_EQ(pg.line(), 49);
    EXPECT_EQ(pg.row(), 19);
    EXPECT_EQ(pg.column(), 1);
    pg.apply(ui::key::ctrl_home);
    EXPECT_EQ(pg.line(), 0);
    EXPECT_EQ(pg.column(), 0);
}

TEST(EditorCursor, SidewaysScrollAndTheLineLimit)
{
    ui::TextStore store;
    store.load_text("\n");
    ui::TextEditor ed(store, true);
    for (int i = 0; i < 79; ++i) ed.apply(ui::key::right);
    EXPECT_EQ(ed.screen_column(), 79);
    ed.apply(ui::key::right);
    EXPECT_EQ(ed.column(), 80);
    EXPECT_EQ(ed.offset(), 1);
    for (int i = 0; i < 200; ++i) ed.apply(ui::key::right);
    EXPECT_EQ(ed.column(), 254);
    EXPECT_EQ(ed.apply(ui::key::right), ui::TextEditor::Result::beep);
    ed.apply(ui::key::of_char('q'));
    EXPECT_EQ(store.lines[0].text.size(), 255u);
    EXPECT_EQ(store.lines[0].text[254], 'q');
    EXPECT_EQ(ed.apply(ui::key::ins), ui::TextEditor::Result::beep);
    EXPECT_EQ(ed.apply(ui::key::tab), ui::TextEditor::Result::beep);
    ed.apply(ui::key::ctrl_left);
    EXPECT_EQ(ed.offset(), 0);
    ed.apply(ui::key::ctrl_right);
    EXPECT_EQ(ed.column(), 254);
    EXPECT_EQ(ed.offset(), 254 - 79);
}

} // namespace

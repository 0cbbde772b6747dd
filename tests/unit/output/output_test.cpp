// The output pipeline: report file, output options with keys, printer sink.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ui/config/config.h"
#include "ui/files/file_names.h"
#include "ui/kit/headless_session.h"
#include "ui/output/output.h"
#include "ui/output/printer_sink.h"
#include "ui/output/report.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh default directory and printer file for each test.
class Output : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = config::current();
        std::string templ = (fs::temp_directory_path() / "output-XXXXXX").string();
        dir_ = ::mkdtemp(templ.data());
        ASSERT_EQ(ui::set_default_path(dir_.string()), 0);
        printer_ = file("PRINTER.OUT");
        ::setenv("VERDAPRINTER", printer_.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VERDAPRINTER");
        config::current() = saved_;
        ui::set_default_path();
        fs::remove_all(dir_);
    }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    // Opens ZZZPRINT, writes text and runs the output options with keys.
    int options(const std::string& text, int action, const std::string& keys, ui::HeadlessSession& s)
    {
        std::unique_ptr<ui::OutFile> out;
        EXPECT_EQ(ui::open_output(out, nullptr, 0), 0);
        EXPECT_EQ(ui::write_output(*out, text), 0);
        s.set_keys(keys);
        int rc = s.run([&](ui::Kit& kit) { return ui::output_options(kit, out, action); });
        EXPECT_EQ(out, nullptr);
        return rc;
    }
    bool snapped(const ui::HeadlessSession& s, const std::string& text) const
    {
        for (const std::string& snap : s.snapshots())
            if (snap.find(text) != std::string::npos) return true;
        return false;
    }

    config::Config saved_;
    fs::path dir_;
    std::string printer_;
};

TEST_F(Output, OpenOutputNamesAndModes)
{
    std::unique_ptr<ui::OutFile> out;
    EXPECT_EQ(ui::open_output(out, nullptr, 0), 0);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->spec, file("ZZZPRINT"));
    EXPECT_EQ(ui::write_outputf(*out, "%5.2f|%s\n", 0.125, "x"), 0);
    out.reset();
    EXPECT_EQ(read_file(file("ZZZPRINT")), " 0.13|x\n");

    EXPECT_EQ(ui::open_output(out, "A:REPORT", 0), 1);
    EXPECT_EQ(ui::open_output(out, "BAD*", 0), 1);
    EXPECT_EQ(ui::open_output(out, "report.txt", 3), 2);
    EXPECT_EQ(ui::open_output(out, "MISSING", 2), ENOENT);
    EXPECT_EQ(ui::open_output(out, "report.txt", 1), 0);
    EXPECT_EQ(out->spec, file("REPORT.TXT"));
}

TEST_F(Output, SaveUnderANewNameEndsTheOptions)
{
    ui::HeadlessSession s("");
    // A CP437 report is saved as UTF-8, printer codes unchanged.
    EXPECT_EQ(options("\x0eTITLE\x14\n\xb3 1.5 \xb3\n\x0c", ui::output_action::finished,
                      "S{C-l}saved.txt{Enter}", s),
              0);
    EXPECT_EQ(read_file(file("SAVED.TXT")), "\x0eTITLE\x14\n\u2502 1.5 \u2502\n\x0c");
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
    EXPECT_EQ(s.keys_left(), 0u);

    // Plain ASCII is renamed; the field keeps the last name typed.
    ui::HeadlessSession t("");
    EXPECT_EQ(options("plain\n", ui::output_action::finished, "S{Snap}{C-l}PLAIN{Enter}", t), 0);
    EXPECT_TRUE(snapped(t, "SAVED.TXT"));  // the last name typed, as it was saved
    EXPECT_EQ(read_file(file("PLAIN")), "plain\n");
}

TEST_F(Output, SaveOnAnotherFileSystemCopies)
{
    // /dev/shm is a tmpfs on Linux, so the rename fails and the report is copied.
    std::string templ = "/dev/shm/outsave-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) GTEST_SKIP() << "no /dev/shm";
    ui::HeadlessSession s("");
    EXPECT_EQ(options("across\n", ui::output_action::finished, "S{C-l}" + templ + "/far.txt{Enter}", s), 0);
    EXPECT_EQ(read_file(templ + "/FAR.TXT"), "across\n");
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
    fs::remove_all(templ);
}

TEST_F(Output, TheReportsOwnNameIsRefused)
{
    ui::HeadlessSession s("");
    EXPECT_EQ(options("r\n", ui::output_action::finished,
                      "S{C-l}zzzprint{Enter}{Snap}{Enter}{Esc}{Snap}{Enter}Q", s),
              0);
    EXPECT_TRUE(snapped(s, "ZZZPRINT' is the current name."));
    EXPECT_TRUE(snapped(s, "You must enter a different filename"));
    EXPECT_TRUE(snapped(s, "Output not saved."));
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));  // quit with 0x80 deletes it
}

TEST_F(Output, AnInvalidNameAsksAgain)
{
    ui::HeadlessSession s("");
    EXPECT_EQ(options("r\n", ui::output_action::finished, "S{C-l}A:X{Enter}{Snap}{Enter}{C-l}OK{Enter}", s), 0);
    EXPECT_TRUE(snapped(s, "Couldn't prefspec file."));
    EXPECT_EQ(read_file(file("OK")), "r\n");
}

TEST_F(Output, OverwriteOnlyAfterYes)
{
    write_file(file("OLD.TXT"), "old\n");
    ui::HeadlessSession s("");
    EXPECT_EQ(options("new\n", ui::output_action::finished,
                      "S{C-l}OLD.TXT{Enter}{Snap}N{Enter}{Esc}{Enter}Q", s),
              0);
    EXPECT_TRUE(snapped(s, "File already exists. Do you want to overwrite it?"));
    EXPECT_EQ(read_file(file("OLD.TXT")), "old\n");

    ui::HeadlessSession t("");
    EXPECT_EQ(options("new \xb3\n", ui::output_action::finished, "S{C-l}old.txt{Enter}Y{Enter}", t), 0);
    EXPECT_EQ(read_file(file("OLD.TXT")), "new \u2502\n");
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
}

TEST_F(Output, PrintAppendsToTheFileSink)
{
    write_file(printer_, "before\n");
    ui::HeadlessSession s("");
    EXPECT_EQ(options("\x0fwide \xc4\xc4\n\x0c", ui::output_action::finished, "PQ", s), 0);
    EXPECT_EQ(read_file(printer_), "before\n\x0fwide \u2500\u2500\n\x0c");
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));

    // An empty report sends nothing; print alone (3) runs without the menu.
    ui::HeadlessSession t("");
    EXPECT_EQ(options("", ui::output_action::print, "", t), 0);
    EXPECT_EQ(read_file(printer_), "before\n\x0fwide \u2500\u2500\n\x0c");
    EXPECT_TRUE(fs::exists(file("ZZZPRINT")));  // no 0x80: kept
}

TEST_F(Output, PrintThroughACommandWithoutAShell)
{
    ::setenv("VERDAPRINTER", ("|tee " + file("TEE.OUT")).c_str(), 1);
    ui::HeadlessSession s("");
    EXPECT_EQ(options("a \xb3; echo no\n", ui::output_action::print | ui::output_action::delete_after, "", s),
              0);
    EXPECT_EQ(read_file(file("TEE.OUT")), "a \u2502; echo no\n");

    ::setenv("VERDAPRINTER", "|false", 1);
    ui::HeadlessSession f("");
    EXPECT_EQ(options("x\n", ui::output_action::print, "{Snap}{Enter}", f), 0);
    EXPECT_TRUE(snapped(f, "ERROR : Print failed"));
    EXPECT_TRUE(snapped(f, "ended with status 1"));
}

TEST_F(Output, PrinterNotReadyShowsTheStatusBox)
{
    ::setenv("VERDAPRINTER", "|no-such-printer-command-here", 1);
    ui::HeadlessSession s("{Snap}{Enter}{Esc}");
    EXPECT_EQ(s.run([](ui::Kit& kit) { return ui::printer_ready(kit); }), 0);
    EXPECT_TRUE(snapped(s, "Please make sure the Printer is Loaded"));

    ::setenv("VERDAPRINTER", file("no-dir/PRN").c_str(), 1);
    ui::HeadlessSession t("{Esc}");
    EXPECT_EQ(t.run([](ui::Kit& kit) { return ui::printer_ready(kit); }), 0);

    ::setenv("VERDAPRINTER", printer_.c_str(), 1);
    ui::HeadlessSession u("");
    EXPECT_EQ(u.run([](ui::Kit& kit) { return ui::printer_ready(kit); }), 1);
}

TEST_F(Output, DiscardDeletesUnseen)
{
    ui::HeadlessSession s("");
    EXPECT_EQ(options("partial\n", ui::output_action::discard, "", s), 0);
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
    EXPECT_TRUE(s.snapshots().empty());

    std::unique_ptr<ui::OutFile> none;
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::output_options(kit, none, 0x80); }), 3);
}

TEST_F(Output, AFailedWriteIsShownAndNothingOffered)
{
    auto out = std::make_unique<ui::OutFile>();
    out->spec = file("ZZZPRINT");
    write_file(out->spec, "");
    out->stream = std::fopen("/dev/full", "w");
    ASSERT_NE(out->stream, nullptr);
    for (int i = 0; i < 1000; ++i) ui::write_output(*out, "a line of the report\n");
    ui::HeadlessSession s("{Snap}{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::output_options(kit, out, 0x80); }), 4);
    EXPECT_TRUE(snapped(s, "Couldn't write the report file : No space left on device"));
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
}

TEST_F(Output, EditThenSaveKeepsTheEdit)
{
    ui::HeadlessSession s("");
    EXPECT_EQ(options("abc\n", ui::output_action::finished, "EX{F10}S{C-l}E.TXT{Enter}", s), 0);
    EXPECT_EQ(read_file(file("E.TXT")), "Xbc\n");
}

TEST_F(Output, ReportClass)
{
    {
        ui::Report report;
        EXPECT_EQ(report.open(), 0);
        report.print("          Function : %s\n", "CORR");
        report.write("\n");
        EXPECT_FALSE(report.failed());
        ui::HeadlessSession s("S{C-l}CORR.TXT{Enter}");
        EXPECT_EQ(s.run([&](ui::Kit& kit) { return report.finish(kit); }), 0);
        EXPECT_FALSE(report.is_open());
    }
    EXPECT_EQ(read_file(file("CORR.TXT")), "          Function : CORR\n\n");
    {
        ui::Report report;
        EXPECT_EQ(report.open(), 0);
        report.write("never handed over\n");
    }
    EXPECT_FALSE(fs::exists(file("ZZZPRINT")));
    // A file the report only appended to or read is the user's: it stays.
    write_file(file("KEEP.TXT"), "data\n");
    for (int mode : {1, 2}) {
        ui::Report report;
        EXPECT_EQ(report.open(file("KEEP.TXT").c_str(), mode), 0);
    }
    EXPECT_EQ(read_file(file("KEEP.TXT")), "data\n");
}

TEST_F(Output, LabelTest)
{
    auto one = ui::label_test_lines(1);
    EXPECT_EQ(one[0], "START**********LINE 1**********END");
    EXPECT_EQ(one[2], "*            LABEL TEST          *");
    auto seven = ui::label_test_lines(7);
    EXPECT_EQ(seven[4].size(), 5u * 34 + 4 * 2);
    EXPECT_EQ(seven[1], "*                                *  *                                *  "
                        "*                                *  *                                *  "
                        "*                                *");
    ui::HeadlessSession s("");
    auto two = ui::label_test_lines(2);
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return ui::print_label_test(kit, two); }), 0);
    std::string want;
    for (auto& l : two) want += l + "\n";
    EXPECT_EQ(read_file(printer_), want + "\n");
}

TEST(PrinterTarget, FromTheVariable)
{
    ui::PrinterTarget c = ui::printer_target("|lp  -d  office");
    EXPECT_TRUE(c.command);
    EXPECT_EQ(c.argv, (std::vector<std::string>{"lp", "-d", "office"}));
    ui::PrinterTarget f = ui::printer_target("/dev/usb/lp0");
    EXPECT_FALSE(f.command);
    EXPECT_EQ(f.path, "/dev/usb/lp0");
    // Unset: lp, lpr, or VERDA.PRN in the default directory, by what the PATH holds.
    const char* old = std::getenv("PATH");
    std::string saved = old != nullptr ? old : "";
    ::setenv("PATH", "/nonexistent", 1);
    ui::PrinterTarget d = ui::printer_target(nullptr);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(d.command);
    EXPECT_EQ(d.path, ui::default_directory() + "VERDA.PRN");
}

} // namespace

namespace {

TEST_F(Output, TheSaveNameShowsItsOwnNameInUpperCase)
{
    // As it will be saved: the directories as typed, the own name upper-cased.
    fs::create_directory(dir_ / "sub");
    ui::HeadlessSession s("");
    EXPECT_EQ(options("x\n", ui::output_action::finished, "S{C-l}sub/report.txt{Snap}{Enter}", s), 0);
    EXPECT_TRUE(snapped(s, " sub/REPORT.TXT ")) << s.snapshots()[0];
    EXPECT_EQ(read_file(file("sub/REPORT.TXT")), "x\n");
}

TEST_F(Output, PrintingToTheFallbackFileSaysSo)
{
    // No VERDAPRINTER and neither lp nor lpr on the PATH: VERDA.PRN.
    ::unsetenv("VERDAPRINTER");
    const char* old = std::getenv("PATH");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("PATH", "/nonexistent", 1);
    ui::HeadlessSession s("");
    const int rc = options("page\n", ui::output_action::print, "{Snap}{Enter}", s);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(read_file(file("VERDA.PRN")), "page\n");
    EXPECT_TRUE(snapped(s, "No printer found: the output went to the file " + file("VERDA.PRN") + "."))
        << s.snapshots()[0];
    // A real printer gets no notice.
    ::setenv("VERDAPRINTER", printer_.c_str(), 1);
    ui::HeadlessSession t("");
    EXPECT_EQ(options("page\n", ui::output_action::print, "", t), 0);
    EXPECT_EQ(t.keys_left(), 0u);
}

TEST_F(Output, ARenameThatFailsSaysSo)
{
    // A directory that does not exist: the rename fails for its own reason
    // and no copy is tried.
    ui::HeadlessSession s("");
    EXPECT_EQ(options("x\n", ui::output_action::finished, "S{C-l}nodir/r.txt{Enter}{Snap}{Enter}{Esc}{Enter}Q", s), 0);
    EXPECT_TRUE(snapped(s, "Couldn't rename file. : No such file or directory")) << s.snapshots()[0];
}

} // namespace

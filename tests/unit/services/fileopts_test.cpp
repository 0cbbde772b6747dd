// The file options dialogs: DOS wildcards, the create and open dialogs with
// the handle they replace, the change of default path and its checks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "datafile/data_file.h"
#include "services/fileopts/dir_search.h"
#include "services/fileopts/fileopts.h"
#include "ui/config/config.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/pair_reader.h"
#include "ui/files/file_names.h"
#include "ui/kit/headless_session.h"

namespace fo = services::fileopts;

namespace {

TEST(DosMatch, WildcardsKeepTheirDosMeaning)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.TXT", "TRIAL.TXT", true},   {"*.TXT", "trial.txt", true},  {"*.TXT", "TRIAL.DAT", false},
        {"*.*", "TRIAL", true},         {"*.*", "A.B", true},          {"*", "TRIAL", true},
        {"*", "TRIAL.TXT", false},      {"TR??.TXT", "TR.TXT", true},  {"TR??.TXT", "TRIA.TXT", true},
        {"TR??.TXT", "TRIAL.TXT", false}, {"T*L.TXT", "TRIAL.TXT", true}, {"T*L.TXT", "TRIAX.TXT", false},
        {"A.B.TXT", "a.b.txt", true},   {"?.TXT", ".TXT", true},
    };
    for (const Case& c : cases) EXPECT_EQ(fo::dos_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DirSearch, OrdinaryFilesInByteOrder)
{
    fixtures::TempDir dir;
    for (const char* n : {"B.TXT", "a.txt", "C.DAT", ".HIDDEN.TXT"}) fixtures::write_bytes(dir / n, {'x'});
    ::mkdir((dir / "D.TXT").c_str(), 0755);
    fo::DirSearch s;
    ASSERT_EQ(fo::dir_first(s, dir / "*.TXT"), 0);
    std::string name;
    ASSERT_EQ(fo::dir_next(s, name), 0);
    EXPECT_EQ(name, "B.TXT");
    ASSERT_EQ(fo::dir_next(s, name), 0);
    EXPECT_EQ(name, "a.txt");
    EXPECT_EQ(fo::dir_next(s, name), -1);
    EXPECT_EQ(name, "");
    ASSERT_EQ(fo::dir_first(s, dir / "*.*"), 0);
    fo::dir_end(s);
    EXPECT_EQ(fo::dir_next(s, name), -1);
    EXPECT_NE(fo::dir_first(s, dir / "*.XYZ"), 0);
}

class FileOptions : public ActiveFileTest {};

TEST_F(FileOptions, CreateKeepsTheOldFileUntilTheNewOneOpens)
{
    fixtures::build_data_file(dir / "OLD", "title Old\nsize 4\nvar N 5.1 X\n");
    ASSERT_EQ(datafile::initdfn(active, dir / "OLD"), 0);
    // An invalid name, then the open OLD (refused), then a new one whose
    // status is stepped to ACTIVE with the spacebar.
    int flags = fo::title_enabled | fo::size_enabled | fo::status_active;
    ui::HeadlessSession s("a:b{Enter}{Enter}{Enter}{Enter}{Snap}{Enter}"
                          "{C-L}old{Enter}{Enter}{Enter}{Enter}{Snap}{Enter}"
                          "{C-L}new{Enter}{C-L}Yield trial{Enter}{C-L}12{Enter} {Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& k) { return fo::create_dialog(k, active, flags, 10, "Default title"); }), 0);
    EXPECT_NE(s.snapshots().at(0).find("Invalid Path"), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("File already open"), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name(), dir / "NEW");
    EXPECT_EQ(flags & fo::status_active, fo::status_active);
    // The size field's minimum is 10: "12" is taken.
    const pair_reader::Pair p = pair_reader::read_pair(dir / "NEW");
    EXPECT_EQ(p.record_size, 12);
    EXPECT_EQ(p.title, "Yield trial");
    // OLD was closed when NEW opened.
    datafile::DataFilePtr again;
    EXPECT_EQ(datafile::initdfn(again, dir / "OLD"), 0);
}

TEST_F(FileOptions, EscLeavesTheHandleAndClearsTheStatusBit)
{
    fixtures::build_data_file(dir / "OLD", "title Old\nsize 4\nvar N 5.1 X\n");
    ASSERT_EQ(datafile::initdfn(active, dir / "OLD"), 0);
    int flags = fo::status_active | fo::status_starts_active;
    ui::HeadlessSession s("x{Esc}");
    EXPECT_EQ(s.run([&](ui::Kit& k) { return fo::create_dialog(k, active, flags, 0, nullptr); }), 1);
    EXPECT_EQ(active->name(), dir / "OLD");
    EXPECT_EQ(flags & fo::status_active, 0);
}

TEST_F(FileOptions, MenuOpensForReading)
{
    fixtures::build_data_file(dir / "T", "title T\nsize 4\nvar N 5.1 X\ndata\n1\n");
    int flags = 0;
    // Items: for_Reading Path Quit. A missing name first, then T.
    ui::HeadlessSession s("{Snap}{Enter}nothere{Enter}{Snap}{Enter}{C-L}t{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& k) {
        return fo::file_options_menu(k, active, "SORT: Input", fo::item_reading | fo::item_path, flags, 0, nullptr);
    }),
              fo::chose_reading);
    EXPECT_NE(s.snapshots().at(0).find("SORT: Input"), std::string::npos);
    EXPECT_NE(s.snapshots().at(0).find("for Reading"), std::string::npos);
    EXPECT_EQ(s.snapshots().at(0).find("for Writing"), std::string::npos);
    EXPECT_NE(s.snapshots().at(0).find("Open an existing VERDA data file"), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("File open failed"), std::string::npos);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 1);
}

TEST_F(FileOptions, ChangePath)
{
    ::mkdir((dir / "sub").c_str(), 0755);
    fixtures::write_bytes(dir / "plain", {'x'});
    // A file is not a directory; then a real one, relative to the default.
    ui::HeadlessSession s("{C-L}plain{Enter}{Snap}{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& k) { return fo::change_path_dialog(k); }), 1);
    EXPECT_NE(s.snapshots().at(0).find("Directory not found"), std::string::npos);
    EXPECT_EQ(ui::default_directory(), dir.path() + "/");

    ui::HeadlessSession ok("{C-L}sub{Enter}{Snap}{Enter}");
    EXPECT_EQ(ok.run([&](ui::Kit& k) { return fo::change_path_dialog(k); }), 0);
    EXPECT_NE(ok.snapshots().at(0).find("New default path is " + (dir / "sub/")), std::string::npos);
    EXPECT_EQ(ui::default_directory(), dir / "sub/");

    // The editor's rule: an empty directory is refused.
    ::mkdir((dir / "empty").c_str(), 0755);
    ui::HeadlessSession editor("{C-L}" + (dir / "empty") + "{Enter}{Snap}{Enter}");
    EXPECT_EQ(editor.run([&](ui::Kit& k) { return fo::change_path_dialog(k, fo::PathCheck::has_files); }), 1);
    EXPECT_NE(editor.snapshots().at(0).find("Path not found."), std::string::npos);
    EXPECT_EQ(ui::default_directory(), dir / "sub/");

    // F1: the help box offers the path from VERDA.CFG.
    config::current().original_default_path = dir.path() + "/";
    ui::HeadlessSession restore("{F1}{Snap}Y{Enter}{Enter}{Enter}");
    EXPECT_EQ(restore.run([&](ui::Kit& k) { return fo::change_path_dialog(k); }), 0);
    EXPECT_NE(restore.snapshots().at(0).find("Do you want to restore your original default path?"),
              std::string::npos);
    EXPECT_EQ(ui::default_directory(), dir.path() + "/");
}

} // namespace

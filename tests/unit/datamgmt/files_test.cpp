// FILES on real data files, driven by key scripts: making a file, backups and
// restores (also when a copy fails halfway), renaming (never onto another
// file), erasing; what lands on disk is read back with the independent
// reader of the byte layout.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datamgmt/files/file_pair.h"
#include "datamgmt/files/files.h"
#include "ui/config/config.h"
#include "tests/fixtures/fixture.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/pair_reader.h"
#include "ui/files/file_names.h"
#include "ui/kit/headless_session.h"

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// What the status box shows after "Current Data File:".
std::string status_file(const std::string& screen)
{
    const auto at = screen.find("Current Data File:");
    if (at == std::string::npos) return "?";
    std::string rest = screen.substr(at + 18, screen.find('\n', at) - at - 18);
    rest.erase(0, rest.find_first_not_of(' '));
    rest.erase(rest.find_first_of(" \xE2") == std::string::npos ? rest.size() : rest.find_first_of(" \xE2"));
    return rest;
}

class Files : public ActiveFileTest {
protected:
    int run(ui::HeadlessSession& s)
    {
        return s.run([&](ui::Kit& kit) { return datamgmt::files::files_entry(kit, active); });
    }
};

const char* kFive =
    "title Wheat trial\nsize 20\nvar N 5.1 Yield\nvar T 6 Variety\n"
    "data\n1.5 A\n2.5 B\n3.5 C\n4.5 D\n5.5 E\n";

TEST_F(Files, MakeCreatesAnEmptyPairWithTheTitleAndSize)
{
    // M: Make; name, title typed, size left at 100; Q leaves.
    ui::HeadlessSession s("M{Snap}trial{Enter}Barley 1988{Enter}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name(), dir / "TRIAL");
    EXPECT_NE(s.snapshots().at(0).find("Enter VERDA file name (Press F1 for help - ESC to quit)"),
              std::string::npos);
    const pair_reader::Pair p = pair_reader::read_pair(dir / "TRIAL");
    EXPECT_EQ(p.txt_bytes, 142u);
    EXPECT_EQ(p.dat_bytes, 0u);
    EXPECT_EQ(p.record_size, 100);
    EXPECT_EQ(p.ncases, 0);
    EXPECT_EQ(p.nvars, 0);
    EXPECT_EQ(p.version, "3.00/EM");
    EXPECT_EQ(p.title, "Barley 1988");
}

TEST_F(Files, MakeOverAnExistingNameAsksFirst)
{
    fixtures::build_data_file(dir / "OLD", kFive);
    // The exists menu: W writes over, with the new title and size.
    ui::HeadlessSession s("Mold{Enter}New{Enter}30 {Enter}{Snap}WQ");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("An VERDA data file by that name already EXISTS"), std::string::npos);
    const pair_reader::Pair p = pair_reader::read_pair(dir / "OLD");
    EXPECT_EQ(p.record_size, 30);
    EXPECT_EQ(p.ncases, 0);
    EXPECT_EQ(p.title, "New");
    EXPECT_EQ(p.dat_bytes, 0u);

    // R on the menu goes back to the form: Esc then leaves nothing changed.
    active.reset();
    fixtures::build_data_file(dir / "OLD", kFive);
    ui::HeadlessSession again("Mold{Enter}{Enter}{Enter}R{Esc}Q");
    EXPECT_EQ(run(again), 0);
    EXPECT_FALSE(active);
    EXPECT_EQ(pair_reader::read_pair(dir / "OLD").ncases, 5);
}

TEST_F(Files, OpenCloseAndStatus)
{
    fixtures::build_data_file(dir / "T", kFive);
    ui::HeadlessSession s("Ot{Enter}{Snap}C{Snap}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_FALSE(active);
    EXPECT_EQ(status_file(s.snapshots().at(0)), dir / "T");
    EXPECT_EQ(status_file(s.snapshots().at(1)), "NONE");

    ui::HeadlessSession missing("Onothere{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(missing), 0);
    EXPECT_NE(missing.snapshots().at(0).find("ERROR: Couldn't load that data file."), std::string::npos);
    EXPECT_FALSE(active);
}

TEST_F(Files, BackupDamageRestore)
{
    activate(kFive);
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    ui::HeadlessSession backup("B{Snap}{Enter}Q");
    EXPECT_EQ(run(backup), 0);
    EXPECT_NE(backup.snapshots().at(0).find("Backup Successful"), std::string::npos);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.&TX"), txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.&DA"), dat);

    // Damage: two cases fewer through the store, a byte overwritten behind it.
    ASSERT_EQ(datafile::closedfn(active), 0);
    fixtures::build_data_file(dir / "T", "title Wheat trial\nsize 20\nvar N 5.1 Yield\nvar T 6 Variety\n"
                                          "data\n9 Z\n9 Z\n9 Z\n");
    ASSERT_EQ(datafile::initdfn(active, dir / "T"), 0);
    ASSERT_EQ(active->ncases(), 3);

    ui::HeadlessSession restore("R{Snap}Y{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(restore), 0);
    EXPECT_NE(restore.snapshots().at(0).find("Use backup created on"), std::string::npos);
    EXPECT_NE(restore.snapshots().at(1).find("Mission Accomplished.  Your backups have been restored."),
              std::string::npos);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
    // The open file was reloaded: five cases, readable through it.
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 5);
    ASSERT_EQ(datafile::getcase(*active, 5), 0);
    datafile::VarValue v;
    ASSERT_EQ(datafile::getvar(*active, 2, v), 0);
    EXPECT_EQ(v.text, "E");
    // The backup is still there, and no temporary is left behind.
    EXPECT_EQ(fixtures::read_bytes(dir / "T.&TX"), txt);
    DIR* d = ::opendir(dir.path().c_str());
    int hidden = 0;
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] == '.' && std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++hidden;
    ::closedir(d);
    EXPECT_EQ(hidden, 0);
}

TEST_F(Files, FailedBackupKeepsThePreviousPair)
{
    activate(kFive);
    ui::HeadlessSession first("B{Enter}Q");
    ASSERT_EQ(run(first), 0);
    const auto good_tx = fixtures::read_bytes(dir / "T.&TX");
    const auto good_da = fixtures::read_bytes(dir / "T.&DA");

    // NAME.DAT cannot be read as a file any more: its copy fails after the
    // descriptor's copy succeeded.
    datafile::VarValue v = datafile::VarValue::of_number(77.0f);
    ASSERT_EQ(datafile::getcase(*active, 1), 0);
    ASSERT_EQ(datafile::putvar(*active, 1, v), 0);
    ASSERT_EQ(datafile::putcase(*active, 1), 0);
    const std::string dat = active->dat_path();
    ASSERT_EQ(::rename(dat.c_str(), (dat + ".aside").c_str()), 0);
    ASSERT_EQ(::mkdir(dat.c_str(), 0755), 0);

    ui::HeadlessSession s("B{Snap}{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("FILE COPY"), std::string::npos);
    EXPECT_NE(s.snapshots().at(1).find("ERROR: Backup could not be made"), std::string::npos);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.&TX"), good_tx);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.&DA"), good_da);
    ::rmdir(dat.c_str());
    ::rename((dat + ".aside").c_str(), dat.c_str());
}

TEST_F(Files, RestoreOfABackupThatDoesNotOpenKeepsTheFile)
{
    activate(kFive);
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    // A backup whose descriptor claims a record size of 600.
    fixtures::build_data_file(dir / "B", std::string(kFive) + "set size 600\n");
    ASSERT_EQ(::rename((dir / "B.TXT").c_str(), (dir / "T.&TX").c_str()), 0);
    ASSERT_EQ(::rename((dir / "B.DAT").c_str(), (dir / "T.&DA").c_str()), 0);
    ui::HeadlessSession s("RY{Enter}{Snap}{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(screens(s).find("ERROR: Could not restore backups"), std::string::npos);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), txt);
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ncases(), 5);

    // No backup at all.
    ::unlink((dir / "T.&TX").c_str());
    ui::HeadlessSession none("R{Snap}{Enter}Q");
    EXPECT_EQ(run(none), 0);
    EXPECT_NE(none.snapshots().at(0).find("ERROR: Could not open backup file."), std::string::npos);
}

TEST_F(Files, RenameNeverReplacesAnotherFile)
{
    fixtures::build_data_file(dir / "OTHER", "title Other\nsize 8\nvar N 5.1 X\ndata\n1\n");
    const auto other_txt = fixtures::read_bytes(dir / "OTHER.TXT");
    const auto other_dat = fixtures::read_bytes(dir / "OTHER.DAT");
    activate(kFive);
    // The field starts with the directory; Ctrl-L erases it first.
    ui::HeadlessSession s("N{C-L}other{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(s), 0);
    EXPECT_NE(s.snapshots().at(0).find("ERROR: Rename failed : File exists"), std::string::npos);
    EXPECT_EQ(fixtures::read_bytes(dir / "OTHER.TXT"), other_txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "OTHER.DAT"), other_dat);
    EXPECT_TRUE(exists(dir / "T.TXT"));
    EXPECT_TRUE(exists(dir / "T.DAT"));
    EXPECT_EQ(active->name(), dir / "T");

    // Only the .DAT of the target exists: still refused, nothing moved.
    ::unlink((dir / "OTHER.TXT").c_str());
    ui::HeadlessSession half("N{C-L}other{Enter}{Enter}Q");
    EXPECT_EQ(run(half), 0);
    EXPECT_TRUE(exists(dir / "T.TXT"));
    EXPECT_FALSE(exists(dir / "OTHER.TXT"));

    ui::HeadlessSession ok("N{C-L}fresh{Enter}{Snap}Q");
    EXPECT_EQ(run(ok), 0);
    EXPECT_EQ(active->name(), dir / "FRESH");
    EXPECT_TRUE(exists(dir / "FRESH.TXT"));
    EXPECT_TRUE(exists(dir / "FRESH.DAT"));
    EXPECT_FALSE(exists(dir / "T.TXT"));
    EXPECT_EQ(status_file(ok.snapshots().at(0)), dir / "FRESH");
}

TEST_F(Files, RenameToAnotherFileSystemCopiesAndRemoves)
{
    // /dev/shm is a file system of its own where it exists.
    struct stat shm {}, here {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(dir.path().c_str(), &here) != 0 || shm.st_dev == here.st_dev ||
        ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no second file system to move to";
    char other[] = "/dev/shm/verda-files.XXXXXX";
    ASSERT_NE(::mkdtemp(other), nullptr);
    activate(kFive);
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    ui::HeadlessSession s(std::string("N{Home}{C-L}") + other + "/moved{Enter}Q");
    EXPECT_EQ(run(s), 0);
    const std::string moved = std::string(other) + "/MOVED";
    EXPECT_EQ(fixtures::read_bytes(moved + ".TXT"), txt);
    EXPECT_EQ(fixtures::read_bytes(moved + ".DAT"), dat);
    EXPECT_FALSE(exists(dir / "T.TXT"));
    EXPECT_FALSE(exists(dir / "T.DAT"));
    ASSERT_TRUE(active);
    EXPECT_EQ(active->name(), moved);
    EXPECT_EQ(active->ncases(), 5);
    active.reset();
    ::unlink((moved + ".TXT").c_str());
    ::unlink((moved + ".DAT").c_str());
    ::rmdir(other);
}

TEST_F(Files, EraseAsksAndDeletesBoth)
{
    activate(kFive);
    ui::HeadlessSession no("E{Snap}N{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(no), 0);
    EXPECT_NE(no.snapshots().at(0).find("Are you sure that you want to delete " + (dir / "T") + "?"),
              std::string::npos);
    EXPECT_NE(no.snapshots().at(1).find(" Delete Cancelled.  Press <ENTER> to continue. "), std::string::npos);
    EXPECT_TRUE(active);
    EXPECT_TRUE(exists(dir / "T.DAT"));

    ui::HeadlessSession yes("EY{Enter}Q");
    EXPECT_EQ(run(yes), 0);
    EXPECT_FALSE(active);
    EXPECT_FALSE(exists(dir / "T.TXT"));
    EXPECT_FALSE(exists(dir / "T.DAT"));

    // NAME.TXT that cannot be deleted (here a directory has taken its name
    // behind the program's back): NAME.DAT is kept with it.
    activate(kFive);
    ::unlink((dir / "T.TXT").c_str());
    ASSERT_EQ(::mkdir((dir / "T.TXT").c_str(), 0755), 0);
    ui::HeadlessSession stuck("EY{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(stuck), 0);
    EXPECT_NE(stuck.snapshots().at(0).find("ERROR: Could not delete file"), std::string::npos) << screens(stuck);
    EXPECT_TRUE(exists(dir / "T.DAT"));
    EXPECT_FALSE(active);
    ::rmdir((dir / "T.TXT").c_str());
    ::unlink((dir / "T.DAT").c_str());

    // Without an active file every whole-file item says so.
    for (const char* item : {"E", "N", "R"}) {
        ui::HeadlessSession s(std::string(item) + "{Snap}{Enter}Q");
        EXPECT_EQ(run(s), 0);
        EXPECT_NE(s.snapshots().at(0).find("ERROR: You do not have an active data file."), std::string::npos)
            << item;
    }
    ui::HeadlessSession b("B{Enter}{Snap}{Enter}Q");
    EXPECT_EQ(run(b), 0);
    EXPECT_NE(b.snapshots().at(0).find("Backup Unsuccessful"), std::string::npos);
}

TEST_F(Files, ListShowsTheDataFilesAndTheirInfo)
{
    fixtures::build_data_file(dir / "ALPHA", kFive);
    fixtures::build_data_file(dir / "BETA", "title Second\nsize 4\nvar N 5.1 X\n");
    fixtures::write_bytes(dir / "NOTES.DOC", {'x'});
    ::mkdir((dir / "SUB.TXT").c_str(), 0755);
    ui::HeadlessSession s("L{Snap}I{Snap}{Enter}{Esc}Q");
    EXPECT_EQ(run(s), 0);
    const std::string& list = s.snapshots().at(0);
    EXPECT_NE(list.find("Files: " + (dir / "*.TXT")), std::string::npos);
    EXPECT_NE(list.find(dir / "ALPHA"), std::string::npos);
    EXPECT_NE(list.find(dir / "BETA"), std::string::npos);
    EXPECT_EQ(list.find("NOTES"), std::string::npos);
    EXPECT_EQ(list.find("SUB"), std::string::npos);
    const std::string& info = s.snapshots().at(1);
    EXPECT_NE(info.find("File information for: " + (dir / "ALPHA")), std::string::npos);
    EXPECT_NE(info.find("Wheat trial"), std::string::npos);
    EXPECT_NE(info.find(" 5 cases 2 variables   record size 20 "), std::string::npos);
}

} // namespace

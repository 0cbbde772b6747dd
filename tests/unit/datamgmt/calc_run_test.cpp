// CALC's backup and restore on real files: the working backup put back
// over a changed pair (the DataFile reopened in place, its new variable
// gone), a restore that cannot be made keeping both files, and a run whose
// restore fails: the backups are left and the user is told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "datafile/data_file.h"
#include "datamgmt/calc/calc.h"
#include "datamgmt/files/work_backup.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/fixture.h"

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

const char* kThree =
    "title Three\nsize 16\nvar N 4.0 Block\nvar N 5.1 Yield\nvar T 4 Plot\n"
    "data\n1 2.5 p1\n2 3.5 p2\n3 4.5 p3\n";

class CalcRun : public ActiveFileTest {};

TEST_F(CalcRun, RestoreReopensTheFileInPlace)
{
    activate(kThree);
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    ASSERT_EQ(datamgmt::files::make_work_backup(*active), ui::CopyFailure::none);
    datafile::VarInfo info;
    info.description = "New";
    ASSERT_EQ(datafile::putdef(*active, info), 0);
    ASSERT_EQ(datafile::getcase(*active, 2), 0);
    ASSERT_EQ(datafile::putvar(*active, 4, datafile::VarValue::of_number(9.0f)), 0);
    ASSERT_EQ(datafile::putcase(*active, 2), 0);
    datafile::DataFile* const same = active.get();
    ASSERT_EQ(datamgmt::files::restore_work_backup(*active), 0);
    EXPECT_EQ(active.get(), same);
    EXPECT_EQ(active->nvars(), 3);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), txt);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
    datafile::VarValue v;
    ASSERT_EQ(datafile::getcase(*active, 3), 0);
    ASSERT_EQ(datafile::getvar(*active, 2, v), 0);
    EXPECT_EQ(v.number, 4.5f);
    // The name is still taken: the pair cannot be opened twice.
    datafile::DataFilePtr other;
    EXPECT_EQ(datafile::initdfn(other, dir / "T"), 201);

    // Without NAME.@DA nothing is put back and the pair stays as it is.
    ASSERT_EQ(datafile::putdef(*active, info), 0);
    const auto changed = fixtures::read_bytes(dir / "T.TXT");
    ASSERT_EQ(::unlink((dir / "T.@DA").c_str()), 0);
    EXPECT_NE(datamgmt::files::restore_work_backup(*active), 0);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), changed);
    EXPECT_EQ(active->nvars(), 4);
    EXPECT_TRUE(exists(dir / "T.@TX"));
}

TEST_F(CalcRun, AFailedRestoreKeepsTheBackupsAndSaysSo)
{
    activate(kThree);
    // All cases, variable 1, V(#): case 3 names the text variable (fatal).
    ui::HeadlessSession s("Y{Enter}{Enter}V(#){F10}{Enter}{Enter}{Esc}{Snap}{Enter}");
    int attempts = 0;
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::calc::calc_run(kit, *active, [&](datafile::DataFile&) {
            ++attempts;
            return 5;
        });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(attempts, 2);  // tried, Enter tried again, Esc gave up
    EXPECT_NE(snapshots(s).find("These backups are left in your data directory with extensions @TX and @DA."),
              std::string::npos)
        << snapshots(s);
    EXPECT_TRUE(exists(dir / "T.@TX"));
    EXPECT_TRUE(exists(dir / "T.@DA"));
}

TEST_F(CalcRun, EscAtACaseErrorPutsTheFileBack)
{
    activate("title Z\nsize 8\nvar N 4.0 A\nvar N 4.0 B\ndata\n1 2\n2 0\n3 4\n");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    // Variable 1 becomes 1/V2: case 1 is written, case 2 divides by zero and
    // Esc on its box ends the run with the backup put back.
    ui::HeadlessSession s("Y{Enter}{Enter}1/V2{F10}{Snap}{Esc}");
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::calc::calc_run(kit, *active, datamgmt::files::restore_work_backup);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_NE(snapshots(s).find("Error in case number 2: Division by zero."), std::string::npos) << snapshots(s);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
    EXPECT_FALSE(exists(dir / "T.@TX"));
    EXPECT_FALSE(exists(dir / "T.@DA"));
}

// The pass writes a rewrite of the pair put in place after the last case:
// when case 3 fails, cases 1 and 2 are computed but the files on disk are
// still the old ones (so a kill there would leave them), and no rewrite
// file is left for the restore to find.
TEST_F(CalcRun, TheFileOnDiskIsUnchangedUntilThePassEnds)
{
    activate(kThree);
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    ui::HeadlessSession s("Y{Enter}{Enter}V(#){F10}{Enter}");
    int restores = 0;
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::calc::calc_run(kit, *active, [&](datafile::DataFile& df) {
            ++restores;
            EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), txt);
            EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
            EXPECT_FALSE(exists(dir / "T.$DA"));
            EXPECT_FALSE(exists(dir / "T.$TX"));
            return datamgmt::files::restore_work_backup(df);
        });
    });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
}

// A LAG of the destination reads the values already computed in this pass,
// as when each case was written at once: 2.5, then 12.5, then 22.5.
TEST_F(CalcRun, ALagOfTheDestinationSeesTheCasesDoneInThisPass)
{
    activate(kThree);
    ui::HeadlessSession s("N{Enter}2{Enter}3{Enter}{Down}{Enter}LAG(2,1)+10{F10}{Enter}");
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::calc::calc_run(kit, *active, datamgmt::files::restore_work_backup);
    });
    EXPECT_EQ(rc, 0);
    const float want[] = {2.5f, 12.5f, 22.5f};
    for (int c = 1; c <= 3; ++c) {
        datafile::VarValue v;
        ASSERT_EQ(datafile::getcase(*active, c), 0);
        ASSERT_EQ(datafile::getvar(*active, 2, v), 0);
        EXPECT_EQ(v.number, want[c - 1]) << "case " << c;
    }
    EXPECT_FALSE(exists(dir / "T.@DA"));
}

} // namespace

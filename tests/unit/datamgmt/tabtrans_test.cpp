// TABTRANS's cross-reference table: combinations in the order first met,
// numbers compared in single precision (missing matches missing), texts
// exactly; and a run whose restore fails keeps both backups and says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "datafile/missing_value.h"
#include "datamgmt/files/work_backup.h"
#include "datamgmt/tabtrans/cross_reference.h"
#include "datamgmt/tabtrans/tabtrans.h"
#include "tests/fixtures/active_file_test.h"
#include "tests/fixtures/fixture.h"

namespace {

using datafile::VarValue;
using datamgmt::tabtrans::CrossReference;

std::vector<VarValue> key(const char* text, float number) { return {VarValue::of_text(text), VarValue::of_number(number)}; }

TEST(TabtransCrossReference, CombinationsInTheOrderFirstMet)
{
    // The sequence A, B, A, A, (A, missing), B: as R's match(x, unique(x)),
    // 1 2 1 1 3 2 with three entries.
    const float missing = datafile::missing_value();
    const std::vector<std::vector<VarValue>> cases{key("A", 1.5f), key("B", 1.5f), key("A", 1.5f),
                                                   key("A", 1.5f), key("A", missing), key("B", 1.5f)};
    CrossReference table;
    std::vector<int> level;
    for (const auto& c : cases) {
        const auto* found = table.find(c);
        if (found == nullptr) found = &table.add(c);
        for (std::size_t i = 0; i < table.size(); ++i)
            if (&table[i] == found) level.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(level, (std::vector<int>{1, 2, 1, 1, 3, 2}));
    EXPECT_EQ(table.size(), 3u);
}

TEST(TabtransCrossReference, KeysCompareAsStored)
{
    using datamgmt::tabtrans::same_key;
    EXPECT_TRUE(same_key(VarValue::of_number(0.1f), VarValue::of_number(static_cast<float>(0.1))));
    EXPECT_FALSE(same_key(VarValue::of_number(0.1f), VarValue::of_number(0.10001f)));
    EXPECT_TRUE(same_key(VarValue::of_text("ab"), VarValue::of_text("ab")));
    EXPECT_FALSE(same_key(VarValue::of_text("ab"), VarValue::of_text("Ab")));
    EXPECT_FALSE(same_key(VarValue::of_text("1"), VarValue::of_number(1.0f)));
}

class TabtransRun : public ActiveFileTest {};

TEST_F(TabtransRun, AFailedRestoreKeepsBothBackupsAndNamesThem)
{
    activate("title T\nsize 12\nvar N 3.0 Plot\nvar T 4 Code\ndata\n1 A\n2 B\n");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    // <ESC> at the case range gives the run up at once.
    ui::HeadlessSession s("{Esc}{Snap}{Enter}");
    int attempts = 0;
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::tabtrans::tabtrans_run(kit, *active, [&](datafile::DataFile&) {
            ++attempts;
            return 5;
        });
    });
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(attempts, 1);
    EXPECT_NE(snapshots(s).find("backups"), std::string::npos) << snapshots(s);
    EXPECT_NE(snapshots(s).find("T.@TX"), std::string::npos) << snapshots(s);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.@DA"), dat);
    EXPECT_EQ(::access((dir / "T.@TX").c_str(), F_OK), 0);
}

// The pass writes a rewrite of the pair put in place after the last case:
// given up at case 2, with case 1 already translated, the files on disk are
// the old ones (so a kill there would leave them) and no rewrite file is
// left behind.
TEST_F(TabtransRun, TheFileOnDiskIsUnchangedUntilThePassEnds)
{
    activate("title T\nsize 16\nvar N 3.0 Plot\nvar T 4 Code\nvar N 3.0 Level\ndata\n1 A 0\n2 B 0\n3 A 0\n");
    const auto txt = fixtures::read_bytes(dir / "T.TXT");
    const auto dat = fixtures::read_bytes(dir / "T.DAT");
    // All cases, Code into Level; A is 7, Esc at B's prompt.
    ui::HeadlessSession s("Y{Enter}{Down}{Space}{Enter}{Down}{Down}{Space}{Enter}Y{Enter}7{Enter}{Snap}{Esc}");
    int restores = 0;
    const int rc = s.run([&](ui::Kit& kit) {
        return datamgmt::tabtrans::tabtrans_run(kit, *active, [&](datafile::DataFile& df) {
            ++restores;
            EXPECT_EQ(fixtures::read_bytes(dir / "T.TXT"), txt);
            EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
            EXPECT_NE(::access((dir / "T.$DA").c_str(), F_OK), 0);
            EXPECT_NE(::access((dir / "T.$TX").c_str(), F_OK), 0);
            return datamgmt::files::restore_work_backup(df);
        });
    });
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(restores, 1);
    EXPECT_NE(snapshots(s).find("Code                          :  B "), std::string::npos) << snapshots(s);
    EXPECT_EQ(fixtures::read_bytes(dir / "T.DAT"), dat);
}

} // namespace

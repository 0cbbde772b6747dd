// The reading passes of STAT and ANOVA-1 and the contrast entry, driven
// through the headless kit on small data files: which values count, which
// notices appear, what the keys at them do.
#include <gtest/gtest.h>

#include <string>

#include "analyses/anova1/anova1_reading.h"
#include "analyses/anova1/store_means.h"
#include "datafile/missing_value.h"
#include "analyses/anova1/contrast_dialog.h"
#include "analyses/stat/stat_reading.h"
#include "datafile/data_file.h"
#include "datafile/selection.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

class OpenFile {
public:
    explicit OpenFile(const std::string& table)
    {
        fixtures::build_data_file(dir_ / "T", table);
        EXPECT_EQ(datafile::initdfn(df_, dir_ / "T"), 0);
    }
    datafile::DataFile& operator*() const { return *df_; }

private:
    fixtures::TempDir dir_;
    datafile::DataFilePtr df_;
};

// Case 2 misses both values, case 3 the second, case 4 is deselected (and
// misses a value, which must not be reported).
const char* kStatTable =
    "var N 5.2 a\n"
    "var N 5.2 b\n"
    "data\n"
    "1.5 10\n"
    ". .\n"
    "2.5 .\n"
    "9 .\n"
    "3.5 30\n";

struct StatRun {
    int status;
    long na, nb;
    std::size_t keys_left;
    bool ran_out;
};

StatRun read_stat(const char* keys, bool deselect_4)
{
    OpenFile df(kStatTable);
    if (deselect_4) datafile::set_selection({{.kind = 8, .first = 4, .text = {}}});  // exclude case 4
    analyses::stat::StatRequest request{.variables = {1, 2}, .first = 1, .last = 5};
    std::vector<stats::kernels::Moments> m(2);
    ui::HeadlessSession s(keys);
    const int status = s.run([&](ui::Kit& kit) {
        ui::Progress progress(kit);
        progress.start();
        return analyses::stat::read_stat_data(kit, *df, request, progress, m);
    });
    datafile::clear_selection();
    return {status, m[0].count(), m[1].count(), s.keys_left(), s.script_ran_out()};
}

TEST(StatReading, MissingValueNotices)
{
    // Every missing value: its error box, then the notice.
    StatRun each = read_stat("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", true);
    EXPECT_EQ(each.status, 0);
    EXPECT_FALSE(each.ran_out);
    EXPECT_EQ(each.keys_left, 0u);  // three notices, two keys each
    EXPECT_EQ(each.na, 3);          // case 4 deselected
    EXPECT_EQ(each.nb, 2);
    // <C> at the first notice: no more of them.
    StatRun quiet = read_stat("{Enter}C", true);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.keys_left, 0u);
    EXPECT_FALSE(quiet.ran_out);
    // Without the selection case 4 counts and its missing value is reported.
    StatRun all = read_stat("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", false);
    EXPECT_EQ(all.na, 4);
    EXPECT_EQ(all.keys_left, 0u);
    // <ESC> at a notice ends the run.
    StatRun esc = read_stat("{Enter}{Esc}", true);
    EXPECT_EQ(esc.status, 1);
}

TEST(Anova1Reading, TreatmentOfAGroupValue)
{
    using analyses::anova1::treatment_of;
    EXPECT_EQ(treatment_of(3.7, 1, 4), 2);   // truncation: treatment 3
    EXPECT_EQ(treatment_of(-0.5, 0, 3), 0);  // -0.5 counts in treatment 0
    EXPECT_EQ(treatment_of(-1.0, 0, 3), -1);
    EXPECT_EQ(treatment_of(4.9, 1, 4), 3);
    EXPECT_EQ(treatment_of(5.0, 1, 4), -1);
    EXPECT_EQ(treatment_of(3e38, 0, 10000), -1);  // no integer overflow
}

TEST(Anova1Reading, NoticesAndSkippedCases)
{
    // Case 2: group missing (message box); case 3: group 7 out of range
    // (error box and notice); case 4: y missing (error box and notice).
    OpenFile df("var N 3.0 g\nvar N 5.1 y\ndata\n1 4.0\n. 5.0\n7 6.0\n2 .\n2 8.0\n1 2.0\n");
    analyses::anova1::Anova1Request request{.group = 1, .group_description = "g", .lo = 1, .hi = 2, .first = 1, .last = 6,
                                            .dependents = {2}, .store_means = false};
    analyses::anova1::Cells cells(1, std::vector<stats::kernels::CellSums>(2));
    ui::HeadlessSession s("{Enter}{Enter}{Enter}{Enter}{Enter}");
    const int status = s.run([&](ui::Kit& kit) {
        ui::Progress progress(kit);
        progress.start();
        return analyses::anova1::read_anova1_data(kit, *df, request, progress, cells);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(cells[0][0].count(), 2);
    EXPECT_EQ(cells[0][0].total(), 6.0);
    EXPECT_EQ(cells[0][1].count(), 1);
    EXPECT_EQ(cells[0][1].total(), 8.0);
    // <ESC> at the out-of-range notice ends the run.
    ui::HeadlessSession esc("{Enter}{Enter}{Esc}");
    EXPECT_EQ(esc.run([&](ui::Kit& kit) {
        ui::Progress progress(kit);
        return analyses::anova1::read_anova1_data(kit, *df, request, progress, cells);
    }),
              1);
}

TEST(ContrastEntry, ScrollsThroughTwelveTreatments)
{
    // Enter on each row; the list scrolls at the tenth row, and Enter on the
    // last row ends the entry once all twelve are entered.
    std::string keys;
    for (int j = 0; j < 12; ++j) keys += (j < 6 ? "1" : "-1") + std::string("{Enter}");
    analyses::anova1::ContrastEntry e = analyses::anova1::new_contrast(12);
    ui::HeadlessSession s(keys + "{Snap}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return analyses::anova1::ask_contrast(kit, 1, e); }), 0);
    for (int j = 0; j < 12; ++j) EXPECT_EQ(e.coefficients[static_cast<std::size_t>(j)], j < 6 ? 1.0 : -1.0) << j;
    EXPECT_EQ(s.keys_left(), 1u);
}

TEST(ContrastEntry, ACoefficientThatIsNoNumberIsRefusedOnItsRow)
{
    // "1,5" and "abc" are refused with a message on the row they were typed
    // on (the first key then replaces the text): 1, -1 end the entry.
    analyses::anova1::ContrastEntry e = analyses::anova1::new_contrast(2);
    ui::HeadlessSession s("1,5{Enter}{Snap}{Enter}{C-L}1{Enter}abc{Down}{Enter}{C-L}-1{Enter}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return analyses::anova1::ask_contrast(kit, 1, e); }), 0);
    EXPECT_EQ(e.coefficients, (std::vector<double>{1, -1}));
    ASSERT_EQ(s.snapshots().size(), 1u);
    EXPECT_NE(s.snapshots()[0].find("ERROR : Not a number."), std::string::npos) << s.snapshots()[0];
    EXPECT_EQ(s.beeps(), 2);
}

TEST(ContrastEntry, SumNoticeF10AndEsc)
{
    // 1, 1, 0: F10 finishes, the sum 2.00 is refused; Enter goes back, Up
    // and -2 on the third row fix it; F10 again.
    analyses::anova1::ContrastEntry e = analyses::anova1::new_contrast(3);
    ui::HeadlessSession s("{Snap}1{Enter}1{Enter}{F10}{Snap}{Enter}-2{F10}");
    EXPECT_EQ(s.run([&](ui::Kit& kit) { return analyses::anova1::ask_contrast(kit, 5, e); }), 0);
    EXPECT_EQ(e.coefficients, (std::vector<double>{1, 1, -2}));
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("  5 "), std::string::npos) << s.snapshots()[0];  // treatment labels lo + j
    EXPECT_NE(s.snapshots()[0].find("  7 "), std::string::npos);
    EXPECT_NE(s.snapshots()[1].find("sum is 2.00."), std::string::npos) << s.snapshots()[1];
    // Esc at the notice abandons; Esc in the entry too.
    analyses::anova1::ContrastEntry f = analyses::anova1::new_contrast(3);
    ui::HeadlessSession t("1{F10}{Esc}");
    EXPECT_EQ(t.run([&](ui::Kit& kit) { return analyses::anova1::ask_contrast(kit, 1, f); }), 1);
    ui::HeadlessSession u("{Esc}");
    EXPECT_EQ(u.run([&](ui::Kit& kit) { return analyses::anova1::ask_contrast(kit, 1, f); }), 1);
}

} // namespace

namespace {

// A case whose record marker is damaged cannot be read: each pass reports it
// with the store's reason and ends.
TEST(Reading, UnreadableCaseEndsThePass)
{
    OpenFile df("var N 3.0 g\nvar N 5.1 y\ndata\n1 4.0\n2 5.0\n1 6.0\n2 8.0\nset marker 3 #\n");
    ui::HeadlessSession s("{Snap}{Enter}{Snap}{Enter}");
    analyses::stat::StatRequest sr{.variables = {2}, .with_shape = false, .first = 1, .last = 4};
    std::vector<stats::kernels::Moments> m(1);
    EXPECT_EQ(s.run([&](ui::Kit& kit) {
        ui::Progress progress(kit);
        return analyses::stat::read_stat_data(kit, *df, sr, progress, m);
    }),
              1);
    analyses::anova1::Anova1Request ar{.group = 1, .group_description = "g", .lo = 1, .hi = 2, .first = 1,
                                       .last = 4, .dependents = {2}, .store_means = false};
    analyses::anova1::Cells cells(1, std::vector<stats::kernels::CellSums>(2));
    EXPECT_EQ(s.run([&](ui::Kit& kit) {
        ui::Progress progress(kit);
        return analyses::anova1::read_anova1_data(kit, *df, ar, progress, cells);
    }),
              1);
    ASSERT_EQ(s.snapshots().size(), 2u);
    EXPECT_NE(s.snapshots()[0].find("ERROR : Unable to read 3 case : Invalid VERDA file structure"), std::string::npos)
        << s.snapshots()[0];
    EXPECT_NE(s.snapshots()[1].find("ERROR: Failure reading a case : Invalid VERDA file structure"), std::string::npos)
        << s.snapshots()[1];
    EXPECT_EQ(s.keys_left(), 0u);
}

TEST(StoreMeans, OneCasePerTreatmentAfterTheData)
{
    // Treatments 3..5 of two dependent variables; treatment 4 of y2 has no data.
    OpenFile df("var N 3.0 g\nvar N 5.1 y1\nvar N 5.1 y2\ndata\n3 1 2\n");
    const float missing = datafile::missing_value();
    const services::StoreOutcome out =
        analyses::anova1::store_means(*df, 1, 3, {2, 3}, {{1.5, 2.5, 3.5}, {4.0, missing, 6.0}});
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.written, 3);
    ASSERT_EQ((*df).ncases(), 4);
    const float expected[3][3] = {{3, 1.5f, 4}, {4, 2.5f, missing}, {5, 3.5f, 6}};
    for (int c = 2; c <= 4; ++c) {
        ASSERT_EQ(datafile::getcase(*df, c), 0);
        for (int v = 1; v <= 3; ++v) {
            datafile::VarValue value;
            ASSERT_EQ(datafile::getvar(*df, v, value), 0);
            EXPECT_EQ(value.number, expected[c - 2][v - 1]) << c << " " << v;
        }
    }
}

} // namespace

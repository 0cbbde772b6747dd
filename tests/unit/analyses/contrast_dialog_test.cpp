// CONTRAST driven headless through its entry, for what the end-to-end cases
// cannot set up: a case selection. A deselected case in the range would
// leave a mean at 0, so the range must hold one selected case per
// treatment. The reports themselves are pinned end to end (tests/e2e/contrast).
#include <gtest/gtest.h>

#include <string>

#include "analyses/contrast/contrast.h"
#include "datafile/selection.h"
#include "tests/fixtures/active_file_test.h"

namespace {

class ContrastDialog : public ActiveFileTest {
protected:
    void TearDown() override
    {
        datafile::clear_selection();
        ActiveFileTest::TearDown();
    }
};

TEST_F(ContrastDialog, TheRangeMustHoldOneSelectedCasePerTreatment)
{
    activate("var N 3.0 Treatment\nvar N 5.2 Mean\ndata\n1 4.10\n2 9.99\n3 4.60\n4 4.90\n5 5.20\n");
    // Case 2 is left out.
    datafile::Criterion leave_out_case_2;
    leave_out_case_2.kind = 8;
    leave_out_case_2.first = 2;
    datafile::set_selection({leave_out_case_2});
    ui::HeadlessSession s("4{Enter}1{Enter}2{Enter}3{Enter}4{Enter}2{Enter}10{Enter}3{Enter}{Enter}Y{Enter}"
                          "N{Enter}1{Enter}4{Enter}{Snap}{Enter}"   // four cases, three selected
                          "N{Enter}1{Enter}5{Enter}2{Enter}N{Enter}"
                          "SREPORT.TXT{Enter}");
    const int result = s.run([&](ui::Kit& kit) { return analyses::contrast::contrast_entry(kit, active.get()); });
    EXPECT_EQ(result, 0);
    EXPECT_NE(snapshots(s).find("ERROR : Number of cases to read does NOT match number of means entered"),
              std::string::npos)
        << snapshots(s);
    const auto bytes = fixtures::read_bytes(dir / "REPORT.TXT");
    const std::string report(bytes.begin(), bytes.end());
    EXPECT_NE(report.find("Data case no. 1 to 5"), std::string::npos) << report;
    // Cases 1, 3, 4 and 5: the deselected 9.99 is not among the means.
    for (const char* line : {"Treatment mean  (  1) =     4.10", "Treatment mean  (  2) =     4.60",
                             "Treatment mean  (  3) =     4.90", "Treatment mean  (  4) =     5.20"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(report.find("9.99"), std::string::npos);
}

} // namespace

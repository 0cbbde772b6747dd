// The refusals of REGR's, CORR's and MULTIREG's questions, driven through the
// headless kit: each wrong answer shows its error box and asks again, and
// <ESC> then leaves with 1.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyses/corr/corr_dialog.h"
#include "analyses/multireg/multireg_dialog.h"
#include "analyses/regr/regr_dialog.h"
#include "datafile/data_file.h"
#include "tests/fixtures/fixture.h"
#include "ui/kit/headless_session.h"

namespace {

const char* kTable =
    "size 40\n"
    "var N 3.0 a\n"
    "var N 3.0 b\n"
    "var N 3.0 c\n"
    "var T 4 name\n"
    "var N 3.0 d\n"
    "data\n"
    "1 2 3 x 4\n2 3 5 y 1\n3 5 6 z 2\n4 4 8 w 5\n5 7 9 v 3\n6 6 11 u 6\n";

using Dialog = std::function<int(ui::Kit&, datafile::DataFile&)>;

int regr_variables(ui::Kit& kit, datafile::DataFile& df)
{
    analyses::regr::RegrRequest r;
    int g = 0;
    return analyses::regr::ask_variables(kit, df, r, g);
}

int regr_groups(ui::Kit& kit, datafile::DataFile& df)
{
    analyses::regr::RegrRequest r{.x = 2, .y = 3, .groups = {}, .first = 0, .last = 0};
    return analyses::regr::ask_groups(kit, df, 2, r);
}

int corr_pair(ui::Kit& kit, datafile::DataFile& df)
{
    analyses::corr::CorrRequest r;
    r.pairs.resize(1);
    return analyses::corr::ask_pairs(kit, df, r);
}

int multireg_model(ui::Kit& kit, datafile::DataFile& df)
{
    analyses::multireg::MultiregRequest r;
    return analyses::multireg::ask_model(kit, df, r);
}

int multireg_residuals(ui::Kit& kit, datafile::DataFile& df)
{
    analyses::multireg::ResidualStorage s;
    return analyses::multireg::ask_residual_storage(kit, df, s);
}

TEST(RegressionDialogs, RefusalsAskAgain)
{
    struct Case {
        const char* name;
        Dialog dialog;
        const char* keys;  // up to the {Snap} at the error box
        const char* message;
    } cases[] = {
        {"REGR X text", regr_variables, "4{Enter}3{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"REGR Y text", regr_variables, "2{Enter}4{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"REGR X = Y", regr_variables, "2{Enter}2{Enter}{Snap}", "ERROR : Number 2 used in more than one place"},
        {"REGR group X", regr_groups, "2{Enter}{Snap}", "ERROR : Number 2 an X or Y variable"},
        {"REGR group Y", regr_groups, "3{Enter}{Snap}", "ERROR : Number 3 an X or Y variable"},
        {"REGR group text", regr_groups, "4{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"REGR group twice", regr_groups, "1{Enter}1{Enter}{Snap}", "ERROR : Number 1 used in more than one place"},
        {"CORR X text", corr_pair, "4{Enter}3{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"CORR Y text", corr_pair, "3{Enter}4{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"CORR X = Y", corr_pair, "5{Enter}5{Enter}{Snap}", "ERROR : Number 5 used in more than one place"},
        {"MULTIREG dependent text", multireg_model, "4{Enter}{Snap}", "ERROR : Number 4 is a TEXT variable"},
        {"MULTIREG dependent listed", multireg_model, "3{Enter}{Down}{Down}{Space}{Enter}{Snap}",
         "ERROR : Number 3 is DEPENDENT variable"},
        {"MULTIREG text listed", multireg_model, "3{Enter}{Down}{Down}{Down}{Space}{Enter}{Snap}",
         "ERROR : Number 4 is a TEXT variable"},
        {"MULTIREG short range", multireg_model, "3{Enter}{Space}{Enter}N{Enter}1{Enter}3{Enter}{Snap}",
         "ERROR : for 2 variables you must read a minimum of 4 cases"},
        {"MULTIREG residuals text", multireg_residuals, "Y{Enter}{Enter}N{Enter}4{Enter}{Snap}",
         "ERROR : Number 4 is a TEXT variable"},
    };
    for (const Case& c : cases) {
        fixtures::TempDir dir;
        fixtures::build_data_file(dir / "T", kTable);
        datafile::DataFilePtr df;
        ASSERT_EQ(datafile::initdfn(df, dir / "T"), 0);
        // The error box closes with <ENTER>; the question is asked again and
        // left with <ESC> (twice: a list, then its hint, or a range question).
        ui::HeadlessSession s(std::string(c.keys) + "{Enter}{Esc}{Esc}{Esc}");
        const int status = s.run([&](ui::Kit& kit) { return c.dialog(kit, *df); });
        EXPECT_EQ(status, 1) << c.name;
        ASSERT_EQ(s.snapshots().size(), 1u) << c.name;
        EXPECT_NE(s.snapshots()[0].find(c.message), std::string::npos) << c.name << "\n" << s.snapshots()[0];
    }
}

} // namespace

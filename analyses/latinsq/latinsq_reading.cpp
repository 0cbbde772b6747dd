#include "analyses/latinsq/latinsq_reading.h"

#include <optional>
#include <string>
#include <vector>

#include "services/case_pass.h"
#include "services/group_level.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::latinsq {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

void level_box(ui::Kit& kit, const char* which)
{
    const std::vector<std::string> lines{
        "",
        ui::fmt(" ERROR : %s values must be whole integer numbers. ", which),
        " They must be sequential, beginning at 1 and ranging to the ",
        " number of treatments. ",
        " All values must be present. ",
        " Missing data are NOT handled by this subprogram. ",
        "",
    };
    ui::notice_box(kit, "~2~0~A~ Press <ENTER> to continue ~2~0~", lines, 0, 0, ui::msgbox_style());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void error(ui::Kit& kit, const char* format, int n) { ui::message_error(kit, kErrorTitle, ui::fmt(format, n)); }
void error(ui::Kit& kit, const char* format, int a, int b) { ui::message_error(kit, kErrorTitle, ui::fmt(format, a, b)); }
#pragma GCC diagnostic pop

} // namespace

int read_square(ui::Kit& kit, datafile::DataFile& df, const LatinsqRequest& q, ui::Progress& progress,
                LatinsqSums& sums)
{
    struct Classifier {
        int var;
        const char* missing;  // format with the case
        const char* name;     // in the level box
    };
    const Classifier classifiers[] = {
        {q.row, "ERROR : Missing values in data case %d in your row variable", "Row"},
        {q.column, "ERROR : Missing values in data case %d in your column variable", "Column"},
        {q.treatment, "ERROR : Missing values in data case %d in your treatment variable", "Treatment"},
    };
    const services::CasePass pass = services::read_cases(
        df, q.first, q.last(), progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            const std::optional<float> y = services::numeric_value(df, q.dependent);
            if (!y) {
                error(kit, "ERROR : Missing values in data case %d in your DEPENDENT variable", c);
                return false;
            }
            int level[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k) {
                const std::optional<float> x = services::numeric_value(df, classifiers[k].var);
                if (!x) {
                    error(kit, classifiers[k].missing, c);
                    return false;
                }
                const std::optional<int> l = services::level_index(*x, 1, q.t);
                if (!l) {
                    level_box(kit, classifiers[k].name);
                    return false;
                }
                level[k] = *l;
            }
            sums.add(level[0], level[1], level[2], *y);
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
        return 1;
    }
    if (pass.stopped) return 1;
    if (sums.all.count() != static_cast<long>(q.t) * q.t) {
        ui::message_error(kit, kErrorTitle, "ERROR : Illegal number of cases read");
        return 1;
    }
    for (int i = 0; i < q.t; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (sums.rows[k].count() != q.t) {
            error(kit, "ERROR : Value missing (Row group %d) in your row variable", i + 1);
            return 1;
        }
        if (sums.columns[k].count() != q.t) {
            error(kit, "ERROR : Value missing (Column group %d) in your column variable", i + 1);
            return 1;
        }
        if (sums.treatments[k].count() != q.t) {
            error(kit, "ERROR : Value missing (Treatment group %d) in your treatment variable", i + 1);
            return 1;
        }
    }
    // Right counts in a wrong layout (a treatment twice in one row) give no
    // meaningful error term.
    const PairFault fault = find_pair_fault(sums);
    switch (fault.kind) {
    case PairFault::Kind::none:
        return 0;
    case PairFault::Kind::row_column:
        error(kit, "ERROR : Row %d and column %d do not meet in exactly one case", fault.first, fault.second);
        break;
    case PairFault::Kind::row_treatment:
        error(kit, "ERROR : Row %d does not hold treatment %d exactly once", fault.first, fault.second);
        break;
    case PairFault::Kind::column_treatment:
        error(kit, "ERROR : Column %d does not hold treatment %d exactly once", fault.first, fault.second);
        break;
    }
    return 1;
}

} // namespace analyses::latinsq

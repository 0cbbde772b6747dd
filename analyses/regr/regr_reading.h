#pragma once
// REGR's pass over the data: the groups of consecutive cases with equal
// group values and the sums of (x, y) in each.
#include <vector>

#include "analyses/regr/regr_dialog.h"
#include "stats/kernels/cross_products.h"
#include "ui/kit/kit.h"
#include "ui/progress/progress.h"

namespace analyses::regr {

struct CaseGroup {
    int from = 0;  // the case that opened the group (0: the first group, opened by group values of 0)
    int to = 0;    // its last case; 0 while it has one
    stats::kernels::PairSums sums;
};

// The reading rules, apart from the screen so that they can be tested. The
// group values of a case are compared with the last value seen of each
// group variable (0 at the start; a missing value leaves it as it was); a
// change opens a new group at that case, unless the group being filled has
// no pairs yet, in which case that group starts again at this case.
class Grouping {
public:
    explicit Grouping(std::size_t group_variables) : last_(group_variables, 0.0), groups_(1) {}
    // Group values of case c, null for missing ones; then the pair (when
    // neither value is missing).
    void start_case(int c, const std::vector<const float*>& group_values);
    void add_pair(double x, double y) { groups_.back().sums.add(x, y); }
    // The groups after the last case: a trailing group without pairs is
    // left out, unless no group has pairs at all (then there is one).
    std::vector<CaseGroup> finish();

private:
    std::vector<double> last_;
    std::vector<CaseGroup> groups_;
};

// 0 with the groups; 1 when the user left at a notice or a case could not
// be read (the error box has been shown).
int read_regr_data(ui::Kit& kit, datafile::DataFile& df, const RegrRequest& request, ui::Progress& progress,
                   std::vector<CaseGroup>& groups);

} // namespace analyses::regr

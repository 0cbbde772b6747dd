#pragma once
// RANGE's dialogue: the parameter form, its reading into a request and the
// validity test, and the means typed at the keyboard.
#include <vector>

#include "analyses/range/range_compute.h"
#include "analyses/range/range_panels.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::range {

struct RangeRequest {
    int n = 0;  // number of means
    bool disk = false;
    int first = 0;     // disk: first case
    int variable = 0;  // disk: variable of the means
    RangeParams params;
};

// The fields as they stand: alpha and MSE as reals, the others as integers;
// disk when the source begins with "D"; the test by the position of its item.
RangeRequest read_request(const ParameterPanel& panel);

enum class Validity { valid, incomplete, alpha_unsupported };

// n > 2; keyboard, or disk with an active file, a first case from 1 on and a
// numeric variable of the file; df > 0, a test chosen, alpha > 0, MSE > 0 and
// finite, r > 0; and alpha 0.10 only with LSD or Duncan.
Validity check_request(const RangeRequest& request, const datafile::DataFile* df);

// Tukey's and the SNK test have no coefficients for alpha 0.10.
bool alpha_supported(RangeTest test, double alpha);
const char* test_name(RangeTest test);  // the choice item

// Shows "This alpha level is not supported in this version." titled with
// the test's name.
void refuse_alpha(ui::Kit& kit, RangeTest test);

// Runs the parameter form on the panel (already open); 0 accepted, 1 Esc.
int ask_parameters(ui::Kit& kit, ParameterPanel& panel, const datafile::DataFile* df);

// Asks for the n means one by one in the keyboard box; stops early on <ESC>
// (fewer means then come back).
void type_means(ui::Kit& kit, int n, std::vector<double>& means);

} // namespace analyses::range

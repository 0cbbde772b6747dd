#pragma once
// CONTRAST's computation: the test of a block of coefficients and the three
// polynomial blocks. Pure functions, no screen, no file.
#include <string>
#include <vector>

#include "stats/kernels/contrast_test.h"

namespace analyses::contrast {

struct ContrastSetup {
    std::vector<double> levels, means;  // one per treatment
    double ems = 0;  // error mean square, >= 0
    int df = 0;      // its degrees of freedom
    int r = 0;       // observations behind each mean
};

struct ContrastBlock {
    const char* heading = "";  // "USER", "LINEAR", "QUADRATIC", "CUBIC"
    bool has_coefficients = false;  // false: no such polynomial for these levels
    std::vector<double> coefficients;
    bool sums_to_zero = false;  // |sum| <= 0.0001; else no test
    stats::kernels::ContrastTest test;
};

// The user list refuses coefficients whose sum is 0.0001 or more from 0.
bool user_sum_accepted(const std::vector<double>& coefficients);

ContrastBlock test_block(const char* heading, std::vector<double> coefficients, const ContrastSetup& setup);

// LINEAR, QUADRATIC and CUBIC for the setup's levels (at least 4, distinct).
std::vector<ContrastBlock> polynomial_blocks(const ContrastSetup& setup);

} // namespace analyses::contrast

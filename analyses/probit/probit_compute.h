#pragma once
// PROBIT's arithmetic: Abbott's correction for the control response, the
// empirical probits, the unweighted starting line and the maximum-likelihood
// probit line by iterated weighted least squares (at most 10 iterations,
// stopping when the slope changes by at most 0.5 %), with the slope's
// variance, the chi-square of the fit, log ED50 and ED50. Its own normal
// approximations (Abramowitz and Stegun 26.2.17 and 26.2.23) are kept, as
// they give the printed digits. Pure: no screen, no file.
#include <vector>

namespace analyses::probit {

struct Dose {
    double concentration = 0;
    double used = 0;        // 0 drops the dose (its proportion and weight are 0)
    double responding = 0;
};

// The probit of a proportion by A&S 26.2.23; -9.999999e+24 for p <= 0 and
// 9.999999e+24 for p = 1 stand for minus and plus infinity.
double empirical_probit(double p);
// P(X <= d) for a standard normal X, by A&S 26.2.17.
double normal_probability(double d);

inline constexpr double kMinusInfinity = -9.999999e+24;
inline constexpr double kPlusInfinity = 9.999999e+24;

struct ProbitResult {
    enum class Failure {
        none,
        nonpositive_concentration,  // at dose failed_dose
        no_convergence,
        no_line,  // no weight, no spread of the doses, a slope of 0 or an ED50 beyond range
    };
    Failure failure = Failure::none;
    int failed_dose = 0;  // 0-based
    double slope = 0, intercept = 0, slope_variance = 0;
    double chi_square = 0;   // never below 0
    double probability = 0;  // cut to four decimals
    int df = 0;
    double log_ed50 = 0, log_ed50_variance = 0, ed50 = 0;
};

// control: the proportion of controls responding, 0 <= control < 1. At
// least two doses.
ProbitResult fit_probit(const std::vector<Dose>& doses, double control);

} // namespace analyses::probit

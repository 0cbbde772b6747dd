#include "analyses/probit/probit_compute.h"

#include <cmath>

#include "stats/kernels/chi_square_tail.h"
#include "stats/kernels/normal_tail.h"

namespace analyses::probit {

double empirical_probit(double p)
{
    if (p <= 0) return kMinusInfinity;
    if (p == 1) return kPlusInfinity;
    const double a = p > 0.5 ? 1 - p : p;
    const double t = a == 0 ? 0.0 : std::sqrt(std::fabs(std::log(1 / (a * a))));
    const double denominator = 1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t;
    const double z = denominator == 0 ? 0.0 : t - (2.515517 + 0.802853 * t + 0.010328 * t * t) / denominator;
    return p > 0.5 ? 5 + z : 5 - z;
}

double normal_probability(double d)
{
    const double q = stats::kernels::normal_upper_tail(d);
    return d >= 0 ? 1 - q : q;
}

namespace {

struct WeightedSums {
    double w = 0, sxx = 0, sxy = 0, syy = 0, wx = 0, wy = 0;
};

} // namespace

ProbitResult fit_probit(const std::vector<Dose>& doses, double control)
{
    using Failure = ProbitResult::Failure;
    ProbitResult r;
    const std::size_t k = doses.size();
    std::vector<double> x(k), p(k), y(k), w(k);
    for (std::size_t i = 0; i < k; ++i) {
        const Dose& d = doses[i];
        if (d.concentration <= 0) {
            r.failure = Failure::nonpositive_concentration;
            r.failed_dose = static_cast<int>(i);
            return r;
        }
        x[i] = std::log(d.concentration) / 2.302585;
        p[i] = d.used == 0 ? 0.0 : (d.responding / d.used - control) / (1 - control);
        y[i] = empirical_probit(p[i]);
    }

    // The starting line, by unweighted least squares over the finite probits.
    double m = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < k; ++i) {
        if (y[i] <= kMinusInfinity || y[i] >= kPlusInfinity) continue;
        ++m;
        sx += x[i], sy += y[i], sxx += x[i] * x[i], sxy += x[i] * y[i];
    }
    if (m != 0) {
        sxx -= sx * sx / m;
        sxy -= sx * sy / m;
    }
    double b = sxx == 0 ? 0.0 : sxy / sxx;
    double a = m == 0 ? 0.0 : sy / m - b * sx / m;

    WeightedSums s;
    for (int iteration = 1;; ++iteration) {
        const double previous = b;
        for (std::size_t i = 0; i < k; ++i) {
            const double expected = a + b * x[i];
            const double dev = expected - 5;
            const double ordinate = 0.3989423 * std::exp(-0.5 * dev * dev);
            const double prob = normal_probability(dev);
            const double abbott = control / (1 - control) + prob;
            w[i] = prob == 1 || abbott == 0 ? 0.0 : doses[i].used * ordinate * ordinate / (1 - prob) / abbott;
            y[i] = ordinate != 0 ? expected + (p[i] - prob) / ordinate : expected;
        }
        double sw = 0, swx = 0, swy = 0, swxy = 0, swxx = 0, swyy = 0;
        for (std::size_t i = 0; i < k; ++i) {
            sw += w[i];
            swx += w[i] * x[i];
            swy += w[i] * y[i];
            swxy += w[i] * x[i] * y[i];
            swxx += w[i] * x[i] * x[i];
            swyy += w[i] * y[i] * y[i];
        }
        s = {.w = sw, .sxx = swxx, .sxy = swxy, .syy = swyy, .wx = swx, .wy = swy};
        if (sw != 0) {
            s.sxy = swxy - swx * swy / sw;
            s.sxx = swxx - swx * swx / sw;
            s.syy = swyy - swy * swy / sw;
        }
        b = s.sxx == 0 ? 0.0 : s.sxy / s.sxx;
        a = sw == 0 ? 0.0 : swy / sw - b * swx / sw;
        if (b == 0 || std::fabs((b - previous) / b) <= 0.005) break;
        if (iteration == 10) {
            r.failure = Failure::no_convergence;
            return r;
        }
    }

    r.slope = b;
    r.intercept = a;
    // Complete separation leaves no weight, equal doses no spread: the line
    // has no meaning then, nor an ED50 beyond the range of a double.
    const double ed50_log = b == 0 ? 0.0 : (5 - a) / b;
    if (s.w == 0 || s.sxx == 0 || b == 0 || !std::isfinite(std::pow(10.0, ed50_log))) {
        r.failure = Failure::no_line;
        return r;
    }
    r.chi_square = s.syy - s.sxy * s.sxy / s.sxx;
    if (r.chi_square < 0) r.chi_square = 0;  // a perfect fit, less rounding
    r.slope_variance = 1 / s.sxx;
    r.df = static_cast<int>(k) - 2;
    r.log_ed50 = ed50_log;
    const double centre = ed50_log - s.wx / s.w;
    r.log_ed50_variance = (centre * centre / s.sxx + 1 / s.w) / (b * b);
    r.ed50 = std::pow(10.0, ed50_log);
    // No degrees of freedom: the series would give 0, as it is printed.
    r.probability = r.df == 0 ? 0.0
                              : stats::kernels::truncate_to_four_decimals(stats::kernels::chi_square_upper_tail(
                                    r.chi_square, r.df, stats::kernels::kPiFiveDecimals));
    return r;
}

} // namespace analyses::probit

#include "stats/kernels/contrast_test.h"

#include <cmath>
#include <vector>

#include "stats/fisdis.h"

namespace stats::kernels {

ContrastTest contrast_test(std::span<const double> means, std::span<const double> counts,
                           std::span<const double> coefficients, double ems, int df)
{
    ContrastTest t;
    double l = 0, w = 0, q = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const double c = coefficients[i];
        if (c == 0) continue;
        l += c * means[i];
        w += c * c;
        q += c * c / counts[i];
    }
    if (!(w > 0)) return t;
    t.tested = true;
    t.ss = l * l / q;
    t.effect = l / w;
    t.error = std::sqrt(ems * q) / w;
    t.f = ems > 0 ? t.ss / ems : 0;
    if (t.f > 1 && df >= 1) {
        t.has_prob = true;
        t.prob = FISDIS(t.f, 1, df);
    }
    return t;
}

ContrastTest contrast_test(std::span<const double> means, double r, std::span<const double> coefficients,
                           double ems, int df)
{
    const std::vector<double> counts(coefficients.size(), r);
    return contrast_test(means, counts, coefficients, ems, df);
}

} // namespace stats::kernels

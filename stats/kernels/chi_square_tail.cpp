#include "stats/kernels/chi_square_tail.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace stats::kernels {
namespace {

constexpr double kTermLimit = 1e-6;

// The series evaluated as written; false when a product left the range of
// normal doubles, in which case the logarithmic form is used instead.
bool direct_series(double x, int df, double pi, double& lower)
{
    double D = 1;
    for (int k = df; k >= 2; k -= 2)
        D = D * k;
    const double power = std::pow(x, (df + 1) / 2);
    const double decay = std::exp(-x / 2);
    if (!std::isfinite(D) || !std::isfinite(power) || decay < DBL_MIN)
        return false;
    const double T = power * decay / D;
    const double F = df % 2 == 0 ? 1.0 : std::sqrt(2 / x / pi);
    const double FT = F * T;
    if (!(FT >= DBL_MIN))
        return false;

    double term = x / (df + 2);
    double S = 1;
    double divisor = df + 2;
    while (term > kTermLimit) {
        S = S + term;
        divisor = divisor + 2;
        term = term * x / divisor;
        if (!std::isfinite(term) || !std::isfinite(S))
            return false;
    }
    lower = FT * S;
    return std::isfinite(lower);
}

// ln(df!!) from the gamma function: df = 2m gives 2^m m!, df = 2m + 1 gives
// (2m + 1)! / (2^m m!).
double log_double_factorial(int df)
{
    const double m = df / 2;
    if (df % 2 == 0)
        return m * std::log(2.0) + std::lgamma(m + 1);
    return std::lgamma(2 * m + 2) - m * std::log(2.0) - std::lgamma(m + 1);
}

// The same series with every product taken as a sum of logarithms; the sum is
// kept as exp(M) * acc, M the largest log-term so far. The terms are those of
// the direct form and it stops where that form stops, at the first term not
// above 1e-6, so both give the series' own value.
double log_series(double x, int df, double pi)
{
    const double ln_x = std::log(x);
    double ln_ft = (df + 1) / 2 * ln_x - x / 2 - log_double_factorial(df);
    if (df % 2 == 1)
        ln_ft += 0.5 * (std::log(2.0) - ln_x - std::log(pi));

    // For x far above df the exact tail is below 1e-20 (Chernoff bound
    // (x/df)^(df/2) e^((df - x)/2)) and the regularized sum is 1 (the terms
    // left out after 1e-6 weigh nothing beside a sum this large): only the
    // factor of the caller's pi remains. This also bounds the pass below.
    const double a = 0.5 * df;
    const double half_x = 0.5 * x;
    if (half_x > a && a * std::log(half_x / a) + a - half_x < -46)
        return df % 2 == 0 ? 1.0 : std::sqrt(std::numbers::pi / pi);

    const double ln_limit = std::log(kTermLimit);
    double M = 0;
    double acc = 1;
    double ln_term = ln_x - std::log(df + 2.0);
    double divisor = df + 2;
    while (ln_term > ln_limit) {
        if (ln_term > M) {
            acc = acc * std::exp(M - ln_term) + 1;
            M = ln_term;
        } else {
            acc += std::exp(ln_term - M);
        }
        divisor += 2;
        ln_term += std::log(x / divisor);
    }
    return std::exp(ln_ft + M + std::log(acc));
}

} // namespace

double chi_square_upper_tail(double x, int df, double pi)
{
    if (df < 1 || !std::isfinite(x) || x < 0)
        return -1.0;
    if (x == 0)
        return 1.0;
    double lower;
    if (!direct_series(x, df, pi, lower))
        lower = log_series(x, df, pi);
    const double P = 1 - lower;
    return P < 0 ? 0.0 : P;
}

double truncate_to_four_decimals(double p)
{
    return std::floor(p * 10000) / 10000;
}

} // namespace stats::kernels

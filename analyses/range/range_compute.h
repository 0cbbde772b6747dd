#pragma once
// RANGE's computation: the ranking of the means and the letters of the
// chosen multiple comparison test. Pure functions, no screen, no file.
#include <span>
#include <string>
#include <vector>

namespace analyses::range {

enum class RangeTest { none = 0, lsd = 1, duncan = 2, tukey = 3, snk = 4 };

inline constexpr int kMaxLetterColumns = 40;

struct RangeParams {
    RangeTest test = RangeTest::lsd;
    double alpha = 0.05;
    double mse = 0;  // > 0
    int r = 0;       // observations per mean, > 0
    int df = 0;      // error degrees of freedom, > 0
};

// Indices of the means, largest first, by a diminishing-gap exchange sort
// (each gap passed over until a pass exchanges nothing, then halved). Equal
// means are never exchanged with each other, though a wide gap may carry a
// mean past its equal.
std::vector<int> rank_means(std::span<const double> means);

struct RangeResult {
    bool too_many_columns = false;  // the letters needed more than 40 columns
    double t = 0;                   // STUDIN(df, alpha)
    double lsd = 0;                 // t sqrt(2 MSE / r)
    double s = 0;                   // standard error of a mean, sqrt(MSE / r)
    std::vector<int> ranking;       // ranking[k]: input index of the mean of rank k
    int columns = 0;                // letter columns used
    std::vector<std::string> letters;  // by input index, each `columns` wide
};

// The critical difference between the means of ranks j and k (j <= k) of n.
double critical_value(const RangeParams& p, double lsd, double s, int n, int j, int k);

// Ranks the means and letters them: means that share a letter do not
// differ significantly. Contract: means.size() > 2, and the parameters
// valid (see RangeParams).
RangeResult compute_range(std::span<const double> means, const RangeParams& params);

} // namespace analyses::range

#pragma once
// FACTOR's analysis of one response variable: the means of every effect,
// each source's sum of squares and degrees of freedom, every effect tested
// against the error term of its stratum, the coefficient of variation and
// the standard errors of means; with a covariate the sums of products, the
// adjusted table, adjusted means and effective error mean squares.
#include <span>
#include <vector>

#include "analyses/factor/experiment_model.h"

namespace analyses::factor {

struct FactorInput {
    const ExperimentModel* model = nullptr;
    std::span<const int> levels;     // per factor, in the model's order
    std::span<const double> y;       // every cell filled (estimates included)
    std::span<const double> x;       // the covariate's cells; empty without covariance
    int missing = 0;                 // cells of y that were estimated
};

struct SourceLine {
    long df = 0;
    long df_products = 0;  // the df shown in the sums-of-products table
    double ss = 0;
    bool has_ms = false;   // df > 0
    double ms = 0;
    bool has_f = false;    // an effect whose error term has df > 0
    double f = 0;
    bool has_prob = false; // F > 1
    double prob = 0;
    long error_df = 0;
    long l = 0;            // plots behind each marginal mean
    bool has_s = false;
    double s = 0;          // standard error of a mean
    double sxx = 0, sxy = 0, syy = 0;
    bool has_eems = false;
    double eems = 0;
};

struct MeansBlock {
    std::size_t source = 0;  // place in the model
    std::vector<double> mean, total;
    std::vector<double> x_mean, adjusted;  // with covariance
};

struct FactorResult {
    enum class Status { ok, covariate_without_variation };
    Status status = Status::ok;
    std::vector<SourceLine> sources;
    std::vector<MeansBlock> means;  // one per effect, in model order
    long cells = 0;
    long count = 0;                 // cells - missing
    double grand_total = 0, grand_mean = 0;
    bool has_cv = false;
    double cv = 0;
    bool covariance = false;
    double b = 0;                   // SXY / SXX of the final error term
    double covariate_ss = 0;        // its SS and MS
    bool has_covariate_f = false;
    double covariate_f = 0;
    long total_df = 0;
    double total_ss = 0;
    long total_df_products = 0;
    double total_sxx = 0, total_sxy = 0, total_syy = 0;
};

FactorResult analyse_factorial(const FactorInput& in);

} // namespace analyses::factor

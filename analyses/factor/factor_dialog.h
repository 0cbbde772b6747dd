#pragma once
// FACTOR's questions after the model: the factor variables and their
// levels, the covariate, the case range, the responses and whether the means
// are stored.
#include <string>
#include <vector>

#include "analyses/factor/experiment_model.h"
#include "datafile/data_file.h"
#include "ui/kit/kit.h"

namespace analyses::factor {

inline constexpr int kMaxResponses = 25;
inline constexpr long kMaxCells = 8191;  // one block of 65,535 bytes of doubles

struct FactorVariable {
    int number = 0;
    int lo = 0, hi = 0;  // lo < hi, both 16-bit
    std::string description;

    int levels() const { return hi - lo + 1; }
};

struct FactorRequest {
    bool covariance = false;
    ExperimentModel model;
    std::vector<FactorVariable> factors;  // in the model's factor order
    int covariate = 0;
    std::string covariate_description;
    int first = 0, last = 0;
    std::vector<int> responses;
    std::vector<std::string> response_descriptions;
    bool store = false;
};

// Cells of the full factor combination, counted without overflow.
long long cell_count(const std::vector<FactorVariable>& factors);

// The variable whose description begins with the factor name's first three
// letters (any case), the last such one; 0 when there is none or the name
// begins with "F".
int suggested_variable(const datafile::DataFile& df, const std::string& factor_name);

// Runs the questions; 0 with the request filled, 1 when the run ends.
int ask_factor_variables(ui::Kit& kit, const datafile::DataFile& df, FactorRequest& request);

} // namespace analyses::factor

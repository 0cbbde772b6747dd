#pragma once
// LP's solver: a dense simplex with the big-M treatment of "=" and ">="
// restrictions, maximising. Pure: no screen, no file.
#include <cstddef>
#include <functional>
#include <vector>

namespace analyses::lp {

inline constexpr int kMaxRows = 100;
inline constexpr int kMaxAugmentedColumns = 300;
inline constexpr int kMaxIterations = 100;
inline constexpr double kBigM = -900000.0;  // objective value of an artificial column

enum class Code { less_equal = 1, equal = 2, greater_equal = 3 };

// As read from the data file: rows x columns coefficients, one code and one
// right-hand side per row, one objective value per column.
struct Problem {
    int rows = 0, columns = 0;
    std::vector<double> a;  // rows x columns
    std::vector<Code> code;
    std::vector<double> rhs;
    std::vector<double> objective;
    double at(int i, int j) const { return a[static_cast<std::size_t>(i * columns + j)]; }
};

// Columns of the augmented tableau: R + (rows with code 3) added to C.
int augmented_columns(const Problem& p);

// The augmented tableau, row x column in one block.
struct Tableau {
    int rows = 0, columns = 0;   // R and A
    int activities = 0;          // C
    std::vector<double> a;       // R x A
    std::vector<double> c;       // A
    std::vector<double> b;       // R: current basic values
    std::vector<int> basis;      // R
    std::vector<int> own;        // R: the row's first added column
    std::vector<Code> code;      // R
    std::vector<bool> equality_artificial;  // A: the artificial column of an "=" row
    double& at(int i, int j) { return a[static_cast<std::size_t>(i * columns + j)]; }
    double at(int i, int j) const { return a[static_cast<std::size_t>(i * columns + j)]; }
};

Tableau build_tableau(const Problem& p);

enum class Outcome { optimal, bad_matrix, iteration_limit, infeasible, cycling, unbounded };

struct Solution {
    Outcome outcome = Outcome::bad_matrix;
    int iterations = 0;
    int cycle_row_l = 0, cycle_row_i = 0;  // 1-based, for the cycling message
    int unbounded_column = 0;              // 1-based
    double objective = 0;
    std::vector<double> d;  // reduced costs, "=" and ">=" own columns without the big M
    std::vector<double> x;  // activity of every augmented column
    Tableau final;
};

// on_iteration(k) is called after pivot k (1, 2, ...), for the progress panel.
Solution solve(Tableau t, const std::function<void(int)>& on_iteration = {});

// A row's shadow price and the activity of its slack, artificial or (">=")
// surplus column.
struct RowPrice {
    double price = 0, excess = 0;
};
std::vector<RowPrice> shadow_prices(const Solution& s);

// The range of one basic activity's objective value: lower and upper bound
// with the column (1-based, 0 for none) that would enter at each.
struct PriceRange {
    int column = 0;  // 1-based activity column
    int lower_activity = 0;
    double lower_price = 0;
    int upper_activity = 0;
    double upper_price = 0;
};
// One line per activity column with d = 0 that is basic, in column order.
std::vector<PriceRange> price_ranges(const Solution& s);

} // namespace analyses::lp

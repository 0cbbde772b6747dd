#pragma once
// NEIGHBOR's computation: strips from the plot numbers and breakpoints,
// variety estimates adjusted from each plot's neighbours, the components of
// variance. Pure: no screen, no file.
#include <optional>
#include <vector>

namespace analyses::neighbor {

inline constexpr int kMaxBreakpoints = 32;

// One plot as read: variety code, plot number, yield.
struct Plot {
    int variety = 0;
    int plot = 0;
    double yield = 0;
};

enum class Marginal { ignore = 0, compare = 1 };

// The records sorted by plot and the strips between the breakpoints.
struct Layout {
    std::vector<Plot> records;     // sorted by plot number (file order among equal plots)
    std::vector<int> breakpoints;  // ascending, each ending a strip at a distinct record
    std::vector<int> run_start;    // per breakpoint: its last record (-1 before the first)
    std::vector<int> run_base;     // per breakpoint: the plot number of the record after it (0: none)
    std::vector<int> flag;         // per record: 0 interior, -1 first of its strip, 1 last
    std::vector<int> strip;        // per record: its strip (0-based)
    int strips() const { return static_cast<int>(breakpoints.size()) - 1; }
};

// The strips of the kept plots (file order) under the user's breakpoints,
// with a strip ending at every gap in the plot numbers and before every plot
// whose yield was missing. nullopt when they need more than
// kMaxBreakpoints breakpoints (count then holds how many); records must
// not be empty.
std::optional<Layout> lay_out(const std::vector<Plot>& kept, const std::vector<int>& user_breakpoints,
                              const std::vector<int>& missing_plots, int& count);

// A record's two neighbours (indices, may lie outside the records).
void neighbours(const Layout& layout, int j, int& left, int& right);

struct Estimates {
    std::vector<int> codes;          // the distinct variety codes, ascending
    std::vector<int> variety;        // per record: its index in codes
    std::vector<int> plain_reps;     // plots per variety
    std::vector<double> plain_mean;  // their mean yields
    double grand_mean = 0;
    std::vector<bool> takes_part;    // per record
    std::vector<int> reps;           // plots per variety taking part
    std::vector<double> e, a, b;     // adjusted means, mean neighbour differences of yields and estimates
    int taking_part = 0;
};

// Plain means, then iterations passes of the adjustment.
Estimates adjust(const Layout& layout, Marginal option, int iterations);

struct Components {
    bool has_value = false;  // false when no plot had o*l*f > 1
    double total = 0, varieties = 0, trends = 0, error = 0;
};
Components components(const Layout& layout, const Estimates& est, Marginal option);

// 1 + the number of values strictly larger, for each value.
std::vector<int> ranks(const std::vector<double>& values);

} // namespace analyses::neighbor

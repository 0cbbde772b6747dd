#pragma once
// The BRLIST file: a data file whose first nine variables are the seed
// source (last year's file and plot), the plots to plant, the plot range
// BRBOOK gives, the cross, generation, parents and code.
#include <string>
#include <vector>

#include "datafile/data_file.h"

namespace breeding::brseries {

// Variable numbers of the nine.
namespace var {
inline constexpr int source_file = 1, source_plot = 2, plots = 3, lowest = 4, highest = 5, cross = 6,
                     generation = 7, parents = 8, code = 9;
}

inline constexpr int kMinRecord = 80;

bool is_brlist_file(const datafile::DataFile& df);

// The nine definitions, for a file without variables.
std::vector<datafile::VarInfo> brlist_definitions();

// One entry as BRLIST and BRBOOK read it; a missing number is nullopt-like
// (has_* false).
struct Entry {
    std::string source_file;
    double source_plot = 0;
    bool has_source_plot = false;
    int plots = 0;  // a missing or negative count is 0, a fraction cut
    double lowest = 0, highest = 0;
    bool has_range = false;
    std::string cross;
    double generation = 0;
    bool has_generation = false;
    std::string parents, code;
};

// The entry in the case buffer (after getcase).
Entry read_entry(const datafile::DataFile& df);

} // namespace breeding::brseries

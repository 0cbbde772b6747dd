#pragma once
// BRBOOK's plot numbers: a counter from lowest - 1 over the plots of the
// entries in order; with a cycle c >= 2, a number n with (n - lowest) mod c
// = 0 is a check plot and the entry's plot takes the next number instead.
#include <vector>

namespace breeding::brseries {

struct BookLine {
    bool check = false;
    int plot = 0;
    int entry = 0;  // the entry of a regular plot (0-based)
};

struct Numbering {
    std::vector<BookLine> lines;
    std::vector<int> first, last;  // per entry; 0 for an entry without plots
    int last_number = 0;
};

Numbering number_plots(const std::vector<int>& plots, int lowest, int cycle);

// The last number the book would give, without building it.
long long last_plot_number(const std::vector<int>& plots, int lowest, int cycle);

} // namespace breeding::brseries

#include "analyses/curves/curves_plot.h"

#include <cmath>

#include "ui/format/fmt.h"

namespace analyses::curves {

int plot_column(double value, int zero, double divisor)
{
    const double c = std::trunc((value - zero) / divisor + 0.5);
    if (c < 0) return 9;
    if (c >= 100) return 113;
    return static_cast<int>(c) + 12;
}

std::string empty_line(int case_number)
{
    std::string line(static_cast<std::size_t>(kLineWidth), ' ');
    const std::string number = ui::fmt("%5d", case_number);
    line.replace(0, number.size() > 5 ? 5 : number.size(), number, 0, 5);
    line[10] = '|';
    line[112] = '|';
    return line;
}

std::string divisor_text(double divisor) { return ui::fmt("%5.10f", divisor).substr(0, 7); }

} // namespace analyses::curves

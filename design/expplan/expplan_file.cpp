#include "design/expplan/expplan_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "datafile/missing_value.h"
#include "ui/dialogs/dialogs.h"

namespace design::expplan {

namespace {

std::optional<double> number_of(const datafile::DataFile& df, int var)
{
    datafile::VarValue v;
    if (datafile::getvar(df, var, v) != 0 || v.is_text() || v.number == datafile::missing_value())
        return std::nullopt;
    return v.number;
}

} // namespace

bool is_expplan_file(const datafile::DataFile& df)
{
    static constexpr std::array<std::int16_t, 2> widths{4, 4};
    return datafile::checkdfn(&df, widths, "NN", 28, 3, 2) == 0;
}

int factor_columns(int nvars) { return std::clamp(nvars - 2, 0, kMostFactorColumns); }

PlotValues read_plot(ui::Kit& kit, datafile::DataFile& df, int c, int factors)
{
    PlotValues p;
    p.levels.resize(static_cast<std::size_t>(std::max(factors, 0)));
    if (datafile::getcase(df, c) != 0) {
        ui::errbox(kit, "File read ERROR", "Getcase while reading in EXPPLAN cases", 0, 0);
        return p;
    }
    p.plot = number_of(df, 2);
    p.rep = number_of(df, 1);
    for (std::size_t f = 0; f < p.levels.size(); ++f) p.levels[f] = number_of(df, static_cast<int>(f) + 3);
    return p;
}

} // namespace design::expplan

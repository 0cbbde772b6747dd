#include "breeding/brseries/brlist_file.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "datafile/missing_value.h"

namespace breeding::brseries {

namespace {

constexpr std::array<std::int16_t, 9> kWidths{6, 4, 4, 4, 4, 7, 4, 36, 6};
constexpr const char* kTypes = "TNNNNTNTT";
const char* const kDescriptions[9] = {
    "Last years experiment data file name", "Last years plot number", "Number of plots to be planted",
    "Lowest plot number (given by BRBOOK)", "Highest plot number (given by BRBOOK)", "Cross number", "Generation",
    "Parents", "Code"};

bool number(const datafile::DataFile& df, int n, double& out)
{
    datafile::VarValue v;
    if (datafile::getvar(df, n, v) != 0 || v.is_text() || v.number == datafile::missing_value()) return false;
    out = v.number;
    return true;
}

std::string text(const datafile::DataFile& df, int n)
{
    datafile::VarValue v;
    if (datafile::getvar(df, n, v) != 0 || !v.is_text()) return {};
    return v.text;
}

} // namespace

bool is_brlist_file(const datafile::DataFile& df)
{
    return datafile::checkdfn(&df, kWidths, kTypes, kMinRecord, 9, 9) == 0;
}

std::vector<datafile::VarInfo> brlist_definitions()
{
    std::vector<datafile::VarInfo> defs;
    for (int i = 0; i < 9; ++i) {
        datafile::VarInfo v;
        v.type = kTypes[i];
        v.description = kDescriptions[i];
        v.width = kWidths[static_cast<std::size_t>(i)];
        v.left = kWidths[static_cast<std::size_t>(i)];
        v.right = 0;
        defs.push_back(v);
    }
    return defs;
}

Entry read_entry(const datafile::DataFile& df)
{
    Entry e;
    e.source_file = text(df, var::source_file);
    e.has_source_plot = number(df, var::source_plot, e.source_plot);
    double plots = 0;
    if (number(df, var::plots, plots) && plots > 0) e.plots = plots > 32767 ? 32767 : static_cast<int>(plots);
    e.has_range = number(df, var::lowest, e.lowest) && number(df, var::highest, e.highest);
    e.cross = text(df, var::cross);
    e.has_generation = number(df, var::generation, e.generation);
    e.parents = text(df, var::parents);
    e.code = text(df, var::code);
    return e;
}

} // namespace breeding::brseries

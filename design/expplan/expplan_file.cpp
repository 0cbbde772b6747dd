#include "design/expplan/expplan_file.h"

#include <array>
#include <cstdint>

namespace design::expplan {

bool is_expplan_file(const datafile::DataFile& df)
{
    static constexpr std::array<std::int16_t, 2> widths{4, 4};
    return datafile::checkdfn(&df, widths, "NN", 28, 3, 2) == 0;
}

} // namespace design::expplan

// libFuzzer target: the CSV reader and the number reader of verda-data's
// import, on any bytes. Every row is read within the input, and a field
// that reads as a number is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datafile/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const datafile::CsvTable t = datafile::read_csv(text);
    std::size_t bytes = 0;
    for (const auto& row : t.rows)
        for (const auto& f : row) {
            bytes += f.text.size();
            if (const auto x = datafile::parse_number(f.text); x && !std::isfinite(*x)) std::abort();
            (void)datafile::csv_field(f.text);
        }
    if (bytes > size) std::abort();
    return 0;
}

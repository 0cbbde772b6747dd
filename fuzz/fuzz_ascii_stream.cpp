// libFuzzer target for the comma-delimited text ASCII imports: the input is
// the file. Every line is read whole (a short limit, to reach the refusal
// of a long line), decoded from UTF-8 or taken as CP437, and split into
// values; each value's number is read. The values written back in the
// layout must read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafile/ascii_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* in = ::fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (size == 0 || in == nullptr) {
        if (in != nullptr)
            std::fclose(in);
        return 0;
    }
    std::vector<std::string> values;
    std::string raw;
    bool had_end = false;
    int missing = 0;
    while (datafile::read_whole_line(in, raw, had_end, 1024) == 1) {
        const datafile::LineValues got = datafile::read_line_values(datafile::import_line_text(raw, missing), had_end);
        if (got.end_mark)
            break;
        for (const std::string& v : got.values) {
            (void)datafile::leading_number(v);
            values.push_back(v);
        }
    }
    std::fclose(in);
    if (values.empty())
        return 0;

    const std::string text = datafile::layout_case(values);
    std::vector<std::string> again;
    for (std::size_t pos = 0, next; (next = text.find('\n', pos)) != std::string::npos; pos = next + 1) {
        if (next - pos > datafile::kLayoutLineLimit && text.substr(pos, next - pos).find(',') != std::string::npos &&
            text.substr(pos, next - pos).find(',') + 1 < next - pos)
            std::abort();  // a line past the limit holds more than one value
        for (const std::string& v : datafile::read_line_values(text.substr(pos, next - pos), true).values)
            again.push_back(v);
    }
    if (again != values)
        std::abort();
    return 0;
}

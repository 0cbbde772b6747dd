#pragma once
// The numeric variables a pass reads, looked up once before the pass: each
// value then comes straight from its four bytes in the case buffer.
//
//     datafile::NumericFields fields(df, request.variables);
//     ... getcase(df, c) ...
//     if (std::optional<float> x = fields.value(i)) ...
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/mbf.h"

namespace datafile {

inline constexpr std::uint32_t kBlankField = 0x20202020u;  // four blanks: missing

// A numeric field's value, or nullopt when it is blank or holds the missing
// value itself (compared as single-precision reals).
inline std::optional<float> numeric_field(const std::uint8_t* p, float missing)
{
    const std::uint32_t w = field_word(p);
    if (w == kBlankField)
        return std::nullopt;
    const float x = mbf_word_to_ieee(w);
    if (x == missing)
        return std::nullopt;
    return x;
}

class NumericFields {
public:
    // vars: variable numbers. One that is not a numeric variable of df
    // never has a value. The missing value is taken now.
    NumericFields(const DataFile& df, std::span<const int> vars);

    std::size_t size() const { return offsets_.size(); }
    // The value of vars[i] in df's case buffer, or nullopt (missing).
    std::optional<float> value(std::size_t i) const
    {
        const int at = offsets_[i];
        if (at < 0)
            return std::nullopt;
        return numeric_field(df_.casebuf().data() + at, missing_);
    }

private:
    const DataFile& df_;
    std::vector<int> offsets_;  // -1: no numeric variable
    float missing_;
};

} // namespace datafile

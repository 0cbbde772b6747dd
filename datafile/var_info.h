#pragma once
// The descriptor of one variable, as gettxt returns it and putdef takes it.
#include <cstdint>
#include <string>

namespace datafile {

inline constexpr int kDescriptionLength = 65;  // description and title bytes on disk
inline constexpr int kNumericWidth = 4;
inline constexpr int kMaxTextWidth = 65;

struct VarInfo {
    std::int16_t number = 0;   // 1-based
    char type = 'N';           // 'N' numeric or 'T' text
    std::string description;   // up to 65 characters, trailing blanks removed
    std::int16_t width = kNumericWidth;  // bytes in the record: 4, or 1..65 for text
    std::int16_t left = 0;     // display digits left of the point (text: characters shown)
    std::int16_t right = 0;    // display digits right of the point

    bool is_text() const { return type == 'T'; }
};

} // namespace datafile

#include "ui/macro/macro_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ui {

bool read_macro_key(std::FILE* file, int& raw_key)
{
    char line[64];
    if (std::fgets(line, sizeof line, file) == nullptr) return false;
    // A line that does not fit was cut by fgets: its rest would read as
    // another key.
    if (std::strchr(line, '\n') == nullptr && !std::feof(file)) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(line, &end, 10);
    while (*end == '\r' || *end == '\n' || *end == ' ' || *end == '\t') ++end;
    // A raw keyboard word is 16 bits; anything else ends the replay.
    if (end == line || *end != '\0' || errno != 0 || v < 0 || v > 0xFFFF) return false;
    raw_key = static_cast<int>(v);
    return true;
}

} // namespace ui

#include "ui/text/text.h"

#include <cstring>

#include "ui/format/fmt.h"

namespace ui {

std::string format_value(double value, const char* fmt, const char* fmt_missing, double missing) {
    return fmt_value(value == missing ? fmt_missing : fmt, value);
}

std::string repeat_text(std::string_view text, int count) {
    std::string out;
    if (count <= 0) return out;
    out.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.append(text);
    return out;
}

void copy_bounded(char* out, const char* text, std::size_t n) {
    std::size_t len = text ? strnlen(text, n) : 0;
    if (len) std::memcpy(out, text, len);
    std::memset(out + len, 0, n - len + 1);
}

std::size_t trimmed_length(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

std::string fill_text(char c, int count) {
    if (count <= 0) return {};
    return std::string(static_cast<std::size_t>(count < 255 ? count : 255), c);
}

std::string trim_right(std::string_view text, std::size_t n) {
    text = text.substr(0, n);
    return std::string(text.substr(0, trimmed_length(text)));
}

} // namespace ui

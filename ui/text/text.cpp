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

namespace ui {

std::string path_tail(std::string_view path, std::size_t width)
{
    if (path.size() <= width) return std::string(path);
    static constexpr std::string_view lead = ".../";
    if (width <= lead.size()) return std::string(path.substr(path.size() - width));
    const std::size_t from = path.size() - (width - lead.size());
    std::string_view tail = path.substr(from);
    // Start after a separator when the tail holds one, not in mid-name.
    if (std::size_t slash = tail.find('/');
        path[from - 1] != '/' && slash != std::string_view::npos && slash + 1 < tail.size())
        tail.remove_prefix(slash + 1);
    return std::string(lead) + std::string(tail);
}

std::string fit_path_text(std::string_view text, std::size_t width)
{
    if (text.size() <= width) return std::string(text);
    std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::string(text.substr(0, width));
    // The path starts at the word holding the first separator.
    std::size_t start = text.rfind(' ', slash);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::size_t end = text.find(' ', slash);
    if (end == std::string_view::npos) end = text.size();
    std::string_view before = text.substr(0, start), path = text.substr(start, end - start),
                     after = text.substr(end);
    if (before.size() + after.size() + 8 > width) return std::string(text.substr(0, width));
    return std::string(before) + path_tail(path, width - before.size() - after.size()) + std::string(after);
}

std::vector<std::string> wrap_text(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    if (width < 2) width = 2;
    std::string lead;
    while (lead.size() + text.size() > width) {
        std::size_t room = width - lead.size();
        std::size_t cut = text.rfind(' ', room);
        if (cut == std::string_view::npos || cut < room / 2) cut = room;
        lines.push_back(lead + trim_right(text.substr(0, cut)));
        text.remove_prefix(cut);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        lead = " ";
    }
    lines.push_back(lead + std::string(text));
    return lines;
}

} // namespace ui

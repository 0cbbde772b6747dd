#include "shell/config/codes.h"

#include <cctype>

#include "ui/config/config.h"
#include "ui/format/fmt.h"

namespace shell::config_program {

std::optional<std::string> parse_code(std::string_view text)
{
    std::string code;
    bool ended = false;
    std::size_t i = 0, count = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
        const std::string_view token = text.substr(start, i - start);
        long value = 0;
        for (std::size_t k = 0; k < token.size() && std::isdigit(static_cast<unsigned char>(token[k])); ++k) {
            value = value * 10 + (token[k] - '0');
            if (value > 255) return std::nullopt;  // would wrap into another byte
        }
        if (++count > config::max_code_bytes) return std::nullopt;
        if (value == 0) ended = true;
        if (!ended) code.push_back(static_cast<char>(value));
    }
    return code;
}

std::string code_text(const std::string& code, bool empty_as_zero)
{
    if (code.empty()) return empty_as_zero ? "0 " : "";
    std::string out;
    for (char c : code) out += ui::fmt("%d ", static_cast<unsigned char>(c));
    return out;
}

} // namespace shell::config_program

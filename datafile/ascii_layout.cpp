#include "datafile/ascii_layout.h"

#include "datafile/cp437.h"

#include <locale.h>

#include <cerrno>
#include <cstdlib>

namespace datafile {

namespace {

constexpr char kCtrlZ = '\x1a';
constexpr char kEsc = '\x1b';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

locale_t c_locale()
{
    static const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

bool is_blank_value(std::string_view value) { return value.find_first_not_of(' ') == std::string_view::npos; }

std::vector<std::string> LayoutWriter::add(std::string_view value, bool last)
{
    std::vector<std::string> done;
    std::string piece(value);
    if (!last || is_blank_value(value))
        piece += ',';
    if (!line_.empty() && line_.size() + piece.size() > kLayoutLineLimit)
        done.push_back(std::move(line_));
    line_ = std::move(line_) + piece;
    if (last) {
        done.push_back(std::move(line_));
        line_.clear();
    }
    return done;
}

std::string layout_case(const std::vector<std::string>& values)
{
    LayoutWriter writer;
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (const std::string& line : writer.add(values[i], i + 1 == values.size()))
            out += line + '\n';
    return out;
}

LineValues read_line_values(std::string_view line, bool had_line_end)
{
    LineValues out;
    std::size_t pos = line.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return out;
    const std::string_view rest = line.substr(pos);
    if (!had_line_end && rest.size() == 1 && (rest[0] == kCtrlZ || rest[0] == kEsc)) {
        out.end_mark = true;
        return out;
    }
    const std::size_t cut = rest.find_first_of("\r\n");
    const std::string_view text = rest.substr(0, cut);
    pos = 0;
    while (pos < text.size()) {
        const std::size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) {
            out.values.emplace_back(text.substr(pos));
            break;
        }
        out.values.emplace_back(text.substr(pos, comma - pos));
        pos = text.find_first_not_of(' ', comma + 1);
        if (pos == std::string_view::npos)
            break;
    }
    return out;
}

int read_whole_line(std::FILE* stream, std::string& line, bool& had_line_end, std::size_t max_length)
{
    line.clear();
    had_line_end = false;
    for (;;) {
        const int c = std::getc(stream);
        if (c == EOF) {
            if (std::ferror(stream))
                return -1;
            return line.empty() ? 0 : 1;
        }
        if (c == '\n') {
            had_line_end = true;
            return 1;
        }
        if (line.size() >= max_length)
            return -2;
        line.push_back(static_cast<char>(c));
    }
}

std::optional<double> leading_number(std::string_view value)
{
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < value.size() && is_digit(value[i])) ++i, ++digits;
    if (i < value.size() && value[i] == '.') {
        ++i;
        while (i < value.size() && is_digit(value[i])) ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < value.size() && (value[j] == '+' || value[j] == '-'))
            ++j;
        if (j < value.size() && is_digit(value[j])) {
            while (j < value.size() && is_digit(value[j])) ++j;
            i = j;
        }
    }
    const std::string number(value.substr(0, i));
    errno = 0;
    const double x = ::strtod_l(number.c_str(), nullptr, c_locale());
    if (errno == ERANGE && (x > 1.0 || x < -1.0))
        return std::nullopt;
    return x;
}

std::string import_line_text(std::string_view raw, int& missing)
{
    std::vector<long> chars;
    for (std::size_t pos = 0; pos < raw.size();) {
        const long ch = decode_utf8(raw, pos);
        if (ch < 0)
            return std::string(raw);
        chars.push_back(ch);
    }
    std::string out;
    out.reserve(chars.size());
    for (long ch : chars) {
        const int b = ch == 0 ? 0 : unicode_to_cp437(static_cast<char32_t>(ch));
        if (b < 0) {
            ++missing;
            out.push_back('?');
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

} // namespace datafile

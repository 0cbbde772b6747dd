#include "datafile/csv.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace datafile {

CsvTable read_csv(std::string_view text)
{
    CsvTable t;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t i = 0;
    int line = 1;
    CsvRow row;
    CsvField field;
    bool in_field = false;
    const auto end_field = [&] {
        row.push_back(std::move(field));
        field = {};
    };
    const auto end_row = [&] {
        end_field();
        t.rows.push_back(std::move(row));
        row = {};
        in_field = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (!in_field && c == '"') {
            field.quoted = true;
            in_field = true;
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    t.error = "line " + std::to_string(line) + ": a quoted field does not end";
                    return t;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\n') ++line;
                field.text += text[i++];
            }
            if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                t.error = "line " + std::to_string(line) + ": text after a closing quote";
                return t;
            }
            continue;
        }
        if (c == ',') {
            end_field();
            in_field = false;
            ++i;
        } else if (c == '\r' || c == '\n') {
            end_row();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            ++line;
        } else {
            in_field = true;
            field.text += c;
            ++i;
        }
    }
    if (in_field || !row.empty() || !field.text.empty()) end_row();
    return t;
}

std::string csv_field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string shortest_float(float x)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, r.ptr);
}

std::optional<double> parse_number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);
    double value = 0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace datafile

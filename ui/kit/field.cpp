#include "ui/kit/field.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ui {

std::uint16_t FieldExtension::mask() const
{
    std::uint16_t m = 0;
    if (prompt) m |= 0x0001;
    if (choices) m |= 0x0004;
    if (title) m |= 0x0010;
    if (range) m |= 0x0020;
    return m;
}

int Field::row_capacity() const
{
    if (has(field_flag::no_text_rows)) return buffer_columns;
    return std::max(buffer_columns - 1, 0);
}

char* Field::row_data(int buffer_row)
{
    if (buffer_row < 0 || buffer_row >= buffer_rows || buffer_columns <= 0) return nullptr;
    return buffer.data() + static_cast<std::size_t>(buffer_row) * buffer_columns;
}

const char* Field::row_data(int buffer_row) const
{
    return const_cast<Field*>(this)->row_data(buffer_row);
}

std::string Field::row_text(int buffer_row) const
{
    const char* p = row_data(buffer_row);
    if (p == nullptr) return {};
    int cap = row_capacity();
    int n = 0;
    while (n < cap && p[n] != '\0') ++n;
    return std::string(p, static_cast<std::size_t>(n));
}

void Field::set_row_text(int buffer_row, std::string_view text)
{
    char* p = row_data(buffer_row);
    if (p == nullptr) return;
    int cap = row_capacity();
    int n = std::min<int>(static_cast<int>(text.size()), cap);
    std::memcpy(p, text.data(), static_cast<std::size_t>(n));
    std::fill(p + n, p + cap, fill);
    if (cap < buffer_columns) p[cap] = '\0';
}

namespace {

FieldExtension& ext(Field& f)
{
    if (!f.extension) f.extension.emplace();
    return *f.extension;
}

const std::string* member(const Field& f, std::optional<std::string> FieldExtension::*m)
{
    if (!f.extension || !((*f.extension).*m)) return nullptr;
    return &*((*f.extension).*m);
}

} // namespace

const std::string* Field::title() const { return member(*this, &FieldExtension::title); }
const std::string* Field::prompt() const { return member(*this, &FieldExtension::prompt); }
const std::string* Field::choices() const { return member(*this, &FieldExtension::choices); }
const std::string* Field::range() const { return member(*this, &FieldExtension::range); }
void Field::set_title(std::string t) { ext(*this).title = std::move(t); }
void Field::set_prompt(std::string t) { ext(*this).prompt = std::move(t); }
void Field::set_choices(std::string t) { ext(*this).choices = std::move(t); }
void Field::set_range(std::string t) { ext(*this).range = std::move(t); }

Field make_field(const FieldSpec& s)
{
    Field f;
    f.name = s.name ? s.name : "";
    if (f.name.size() > 8) f.name.resize(8);
    f.column = s.column;
    f.row = s.row;
    f.width = s.width;
    f.height = s.height;
    f.level = s.level;
    f.flags = s.flags;
    f.colour = s.colour;
    f.input_type = s.input_type;
    f.fill = s.fill;
    bool text_rows = !(s.flags & field_flag::no_text_rows);
    f.buffer_columns = s.buffer_columns > 0 ? s.buffer_columns : s.width + (text_rows ? 1 : 0);
    f.buffer_rows = s.buffer_rows > 0 ? s.buffer_rows : s.height;
    f.buffer.assign(static_cast<std::size_t>(f.buffer_columns) * f.buffer_rows, '\0');
    for (int r = 0; r < f.buffer_rows; ++r) f.set_row_text(r, "");
    if (s.extension) f.extension.emplace();
    if (s.title) f.set_title(s.title);
    if (s.prompt) f.set_prompt(s.prompt);
    if (s.choices) f.set_choices(s.choices);
    if (s.range) f.set_range(s.range);
    if (s.text) {
        std::string_view t = s.text;
        int r = 0;
        while (r < f.buffer_rows) {
            std::size_t nl = t.find('\n');
            f.set_row_text(r++, t.substr(0, nl));
            if (nl == std::string_view::npos) break;
            t.remove_prefix(nl + 1);
        }
    }
    if (s.choices && s.text == nullptr) {
        ChoiceList c = parse_choices(s.choices);
        if (!c.items.empty()) f.set_text(c.items[static_cast<std::size_t>(c.current)]);
    }
    return f;
}

namespace {

std::vector<std::string> split_tokens(std::string_view s, char delim)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t d = s.find(delim, start);
        if (d == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, d - start));
        start = d + 1;
    }
    return out;
}

long leading_number(const std::string& s, bool& any)
{
    const char* p = s.c_str();
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    any = end != p;
    return v;
}

} // namespace

TitleSpec parse_title(std::string_view title)
{
    TitleSpec t;
    if (title.empty()) return t;
    auto tok = split_tokens(title.substr(1), title[0]);
    tok.resize(std::max<std::size_t>(tok.size(), 6));
    std::string frame = tok[0];
    if (!frame.empty() && frame[0] == '-') {
        t.paint_interior = false;
        frame.erase(0, 1);
    }
    bool any = false;
    t.frame_colour = static_cast<int>(leading_number(frame, any));
    t.border_style = tok[2];
    t.text = tok[3];
    if (!t.text.empty() && t.text[0] == '+') {
        t.centred = true;
        t.text.erase(0, 1);
    }
    long tc = leading_number(tok[4], any);
    t.title_colour = any ? static_cast<int>(tc) : t.frame_colour;
    return t;
}

ChoiceList parse_choices(std::string_view choices)
{
    ChoiceList c;
    if (choices.size() < 2) return c;
    c.delimiter = choices[0];
    char letter = choices[1];
    c.current = letter >= 'A' && letter <= 'Z' ? letter - 'A' : 0;
    // Items follow the letter's delimiter; each is closed by the delimiter.
    std::string_view rest = choices.substr(2);
    if (!rest.empty() && rest[0] == c.delimiter) rest.remove_prefix(1);
    while (!rest.empty()) {
        std::size_t d = rest.find(c.delimiter);
        if (d == std::string_view::npos) {
            c.items.emplace_back(rest);
            break;
        }
        c.items.emplace_back(rest.substr(0, d));
        rest.remove_prefix(d + 1);
    }
    if (c.items.empty() || c.current >= static_cast<int>(c.items.size())) c.current = 0;
    return c;
}

std::string with_current_choice(std::string_view choices, int current)
{
    std::string s(choices);
    if (s.size() >= 2 && current >= 0 && current < 26) s[1] = static_cast<char>('A' + current);
    return s;
}

RangeSpec parse_range(std::string_view range)
{
    RangeSpec r;
    if (range.empty()) return r;
    auto tok = split_tokens(range.substr(1), range[0]);
    tok.resize(std::max<std::size_t>(tok.size(), 4));
    bool any = false;
    r.slot = leading_number(tok[0], any);
    long v = leading_number(tok[1], any);
    if (any) r.minimum = v;
    v = leading_number(tok[2], any);
    if (any) r.maximum = v;
    r.format = tok[3];
    return r;
}

} // namespace ui

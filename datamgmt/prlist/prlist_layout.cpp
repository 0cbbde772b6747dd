#include "datamgmt/prlist/prlist_layout.h"

#include <algorithm>
#include <cctype>

#include "ui/format/fmt.h"

namespace datamgmt::prlist {

namespace {

int digits(int v)
{
    int d = 1;
    for (; v >= 10; v /= 10) ++d;
    return d;
}

Column numeric_column(const datafile::VarInfo& info)
{
    const int v = info.number;
    // Display digits come from the file: a negative count is no digits.
    const int left = std::max<int>(info.left, 0), right = std::max<int>(info.right, 0);
    int extra = right == 0 ? 1 : 2;
    if (right == 0 && left < 2 && v > 9) extra = 2;
    const int t = left + right + extra;
    const int d = digits(v);
    Column c;
    c.number = v;
    c.format = std::string(static_cast<std::size_t>(d > t ? d - t : 0), ' ') + ui::fmt(" %%%d.%df", t - 1, right);
    c.width = std::max(t, d);
    return c;
}

Column text_column(const datafile::VarInfo& info, bool left_justify)
{
    const int v = info.number;
    const int w = info.width;
    const int extra = (w < 2 && v > 9) ? 1 : 0;
    Column c;
    c.number = v;
    c.text = true;
    c.text_width = w + extra;
    c.format = ui::fmt(left_justify ? " %%-%d.%ds" : " %%%d.%ds", c.text_width, c.text_width);
    c.width = c.text_width + 1;
    return c;
}

bool same_ignoring_case(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

Layout lay_out_columns(const std::vector<datafile::VarInfo>& variables, bool left_justify, int max_width)
{
    Layout layout;
    for (const datafile::VarInfo& info : variables) {
        if (layout.columns.size() >= static_cast<std::size_t>(kMaxVariables)) break;
        Column c = info.is_text() ? text_column(info, left_justify) : numeric_column(info);
        const std::string label = ui::fmt("%*d", c.width, c.number);
        const std::size_t length = layout.heading2.size() + label.size();
        if (length > 80) {
            layout.wide = true;
            if (length > static_cast<std::size_t>(max_width)) {
                layout.cut = true;
                break;
            }
        }
        layout.heading2 += label;
        layout.columns.push_back(std::move(c));
    }
    return layout;
}

int maximum_width(bool wide_paper, const std::string& compress_on, const std::string& double_on)
{
    const bool same = same_ignoring_case(compress_on, double_on);
    if (!wide_paper && same) return 80;
    if (wide_paper && !same) return 235;
    return 132;
}

std::string format_number(const Column& column, float value, float missing)
{
    const std::string text = ui::fmt_value(column.format.c_str(), value == missing ? 0.0 : value);
    return value == missing ? std::string(text.size(), ' ') : text;
}

std::string format_text(const Column& column, const std::string& value)
{
    // Built from the column's own numbers rather than its format text, so
    // that no format is data here.
    const bool left = column.format.find('-') != std::string::npos;
    return ui::fmt(left ? " %-*.*s" : " %*.*s", column.text_width, column.text_width, value.c_str());
}

} // namespace datamgmt::prlist

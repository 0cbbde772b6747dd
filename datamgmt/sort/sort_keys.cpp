#include "datamgmt/sort/sort_keys.h"

#include <cstring>

namespace datamgmt::sort {

bool key_table_fits(int nkeys, int ncases)
{
    return nkeys >= 0 && ncases >= 0 && 4L * nkeys * ncases <= kKeyTableLimit;
}

KeyTable::KeyTable(std::vector<bool> text_keys, std::vector<bool> ascending)
    : text_(std::move(text_keys)), ascending_(std::move(ascending))
{
}

void KeyTable::add_row(int case_number)
{
    order_.push_back(static_cast<int>(cases_.size()));
    cases_.push_back(static_cast<std::int16_t>(case_number));
}

void KeyTable::add_number(float x) { cells_.push_back({x, 0}); }

void KeyTable::add_text(std::string_view text)
{
    // A text key compares as a NUL-terminated string.
    const std::size_t nul = text.find('\0');
    texts_.emplace_back(nul == std::string_view::npos ? text : text.substr(0, nul));
    cells_.push_back({0.0f, static_cast<std::uint32_t>(texts_.size() - 1)});
}

bool KeyTable::after(int a, int b) const
{
    for (int k = 0; k < nkeys(); ++k) {
        const Cell& x = cell(a, k);
        const Cell& y = cell(b, k);
        int c;
        if (text_[static_cast<std::size_t>(k)]) {
            const std::string& s = texts_[x.text];
            const std::string& t = texts_[y.text];
            // std::string compares char_traits<char>, whose order is that of
            // unsigned bytes, as strcmp's.
            c = s.compare(t);
        } else {
            c = x.number > y.number ? 1 : (x.number < y.number ? -1 : 0);
        }
        if (c != 0)
            return ascending_[static_cast<std::size_t>(k)] ? c > 0 : c < 0;
    }
    return false;
}

void KeyTable::shell_sort()
{
    sort::shell_sort(order_, [this](int a, int b) { return after(a, b); });
}

std::string compress_list(const std::vector<int>& numbers, int width)
{
    std::string out;
    bool full = false;
    auto put = [&](const char* sep, int n) {
        if (full)
            return;
        const std::string piece = (out.empty() ? std::string() : std::string(sep)) + std::to_string(n);
        if (static_cast<int>(out.size() + piece.size()) > width) {
            full = true;
            return;
        }
        out += piece;
    };
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        put(",", numbers[i]);
        if (j > i)
            put("-", numbers[j]);
        i = j + 1;
    }
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

} // namespace datamgmt::sort

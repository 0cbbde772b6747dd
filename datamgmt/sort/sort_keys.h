#pragma once
// The pure part of SORT: the key table of a run, the order of two rows, the
// Shell sort and the compressed transfer list of the summary. No screen, no
// file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datamgmt::sort {

inline constexpr int kMaxKeys = 18;
// The key table was one block of at most this many bytes (4 per key and
// case); the limit is kept as a rule of the subprogram.
inline constexpr long kKeyTableLimit = 65535;

struct SortKey {
    int variable = 0;
    bool ascending = true;
};

// K * n * 4 within the key table's block.
bool key_table_fits(int nkeys, int ncases);

// The key values of the rows read: one row per case, one cell per key.
// Numeric cells hold the single-precision value (the missing value
// included), text cells an index into the texts.
class KeyTable {
public:
    explicit KeyTable(std::vector<bool> text_keys, std::vector<bool> ascending);
    int nkeys() const { return static_cast<int>(text_.size()); }
    int rows() const { return static_cast<int>(cases_.size()); }
    // Starts a row for input case c; the key values follow in key order.
    void add_row(int case_number);
    void add_number(float x);
    void add_text(std::string_view text);
    // The input case of the row at position i of the current order.
    int case_at(int i) const { return cases_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])]; }
    // True when row a comes after row b: the first key that differs
    // decides; numbers as numbers, texts byte by byte as unsigned bytes up
    // to a NUL (so upper case comes before lower case, whatever the locale).
    bool after(int a, int b) const;
    // Sorts the rows in place (the order case_at reads).
    void shell_sort();

private:
    struct Cell {
        float number = 0.0f;
        std::uint32_t text = 0;
    };
    const Cell& cell(int row, int key) const
    {
        return cells_[static_cast<std::size_t>(row) * text_.size() + static_cast<std::size_t>(key)];
    }
    std::vector<bool> text_, ascending_;
    std::vector<Cell> cells_;
    std::vector<std::int16_t> cases_;
    std::vector<std::string> texts_;
    std::vector<int> order_;  // row indices in their current order
};

// The Shell sort of positions 0..m-1: gaps h = h / 3 + 1 from h = m down to
// a last pass with h = 1; in each pass an out-of-order pair (j, j + h) moves
// the later element down over every element it does not come after, so it
// passes elements equal to it and ties may change their order. after(a, b)
// is true when element a belongs after element b.
template <typename T, typename After>
void shell_sort(std::vector<T>& v, After after)
{
    const int m = static_cast<int>(v.size());
    if (m < 2)
        return;
    int h = m;
    do {
        h = h / 3 + 1;
        for (int j = 0; j + h < m; ++j) {
            if (!after(v[static_cast<std::size_t>(j)], v[static_cast<std::size_t>(j + h)]))
                continue;
            T held = v[static_cast<std::size_t>(j + h)];
            int i = j;
            while (i >= 0 && !after(held, v[static_cast<std::size_t>(i)])) {
                v[static_cast<std::size_t>(i + h)] = v[static_cast<std::size_t>(i)];
                i -= h;
            }
            v[static_cast<std::size_t>(i + h)] = held;
        }
    } while (h > 1);
}

// The transfer list as the summary shows it in width positions: runs of
// consecutive numbers as "first-last", runs joined by ","; it stops before
// the first number that would not fit (with the sign before it), the rest
// blank.
std::string compress_list(const std::vector<int>& numbers, int width = 27);

} // namespace datamgmt::sort

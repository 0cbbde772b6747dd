#pragma once
// An independent reader of the data file layout for the tests: it decodes
// NAME.TXT and NAME.DAT from their bytes (little-endian int16 fields, 71-byte
// descriptor records, '*'-marked case records, MBF single precision) without
// the store, so a test can tell that what the program wrote is what the
// layout says.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/fixtures/fixture.h"

namespace pair_reader {

struct Variable {
    std::string description;  // up to the first NUL, trailing blanks dropped
    int signed_width = 0;     // negative: text
    int left = 0, right = 0;
};

struct Pair {
    int record_size = 0, ncases = 0, nvars = 0;
    std::string version;  // bytes 6..13 up to the NUL
    std::string title;    // trailing blanks dropped
    std::vector<Variable> vars;
    std::vector<std::vector<std::uint8_t>> cases;  // whole records, marker first
    std::size_t txt_bytes = 0, dat_bytes = 0;
};

inline int le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
}

inline std::string trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline Pair read_pair(const std::string& base)
{
    Pair p;
    const std::vector<std::uint8_t> txt = fixtures::read_bytes(base + ".TXT");
    const std::vector<std::uint8_t> dat = fixtures::read_bytes(base + ".DAT");
    p.txt_bytes = txt.size();
    p.dat_bytes = dat.size();
    p.record_size = le16(txt, 0);
    p.ncases = le16(txt, 2);
    p.nvars = le16(txt, 4);
    for (std::size_t i = 6; i < 14 && txt.at(i) != 0; ++i) p.version += static_cast<char>(txt[i]);
    p.title = trimmed(std::string(txt.begin() + 71, txt.begin() + 71 + 65));
    for (int v = 0; v < p.nvars; ++v) {
        const std::size_t at = 142 + 71 * static_cast<std::size_t>(v);
        Variable var;
        for (std::size_t i = at; i < at + 65 && txt.at(i) != 0; ++i) var.description += static_cast<char>(txt[i]);
        var.description = trimmed(var.description);
        var.signed_width = le16(txt, at + 65);
        var.left = le16(txt, at + 67);
        var.right = le16(txt, at + 69);
        p.vars.push_back(var);
    }
    const std::size_t reclen = static_cast<std::size_t>(p.record_size) + 1;
    for (std::size_t at = 0; at + reclen <= dat.size(); at += reclen)
        p.cases.emplace_back(dat.begin() + static_cast<long>(at), dat.begin() + static_cast<long>(at + reclen));
    return p;
}

// Byte offset of variable k (0-based) in a case record.
inline std::size_t field_offset(const Pair& p, int k)
{
    std::size_t at = 1;
    for (int i = 0; i < k; ++i) at += static_cast<std::size_t>(std::abs(p.vars[static_cast<std::size_t>(i)].signed_width));
    return at;
}

// MBF: byte 3 exponent (bias 129, 0 = zero), bit 7 of byte 2 the sign, 23
// fraction bits with an implied leading 1. nullopt for four blanks (missing).
inline std::optional<double> number(const Pair& p, int c, int k)
{
    const auto& r = p.cases.at(static_cast<std::size_t>(c));
    const std::size_t at = field_offset(p, k);
    if (r[at] == ' ' && r[at + 1] == ' ' && r[at + 2] == ' ' && r[at + 3] == ' ') return std::nullopt;
    if (r[at + 3] == 0) return 0.0;
    const double fraction = 1.0 + ((r[at + 2] & 0x7f) * 65536.0 + r[at + 1] * 256.0 + r[at]) / 8388608.0;
    const double value = std::ldexp(fraction, r[at + 3] - 129);
    return (r[at + 2] & 0x80) ? -value : value;
}

// A text field as stored (all its bytes).
inline std::string text(const Pair& p, int c, int k)
{
    const auto& r = p.cases.at(static_cast<std::size_t>(c));
    const std::size_t at = field_offset(p, k);
    const std::size_t w = static_cast<std::size_t>(-p.vars[static_cast<std::size_t>(k)].signed_width);
    return std::string(r.begin() + static_cast<long>(at), r.begin() + static_cast<long>(at + w));
}

} // namespace pair_reader

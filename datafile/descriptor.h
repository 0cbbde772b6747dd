#pragma once
// The 71-byte records of NAME.TXT: building them, and reading and checking a
// descriptor file before anything is taken from it.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/var_info.h"

namespace datafile {

using DescriptorRecord = std::array<std::uint8_t, 71>;
inline constexpr int kHeaderBytes = 142;  // header and title records

struct Descriptor {
    int record_size = 0;
    int ncases = 0;
    int nvars = 0;
    std::string title;
    std::vector<VarInfo> vars;  // numbered 1..nvars; type from the width's sign
};

// Header record: record size, case count, variable count, "3.00/EM\0", zeros.
DescriptorRecord header_record(int record_size, int ncases, int nvars);
// Title record: title cut to 65 and padded with blanks, then 6 zero bytes.
DescriptorRecord title_record(std::string_view title);
// Definition record: description padded with NULs (nul_padded, a new
// definition) or blanks (a rewritten one), signed width (negative for text),
// left, right.
DescriptorRecord definition_record(const VarInfo& info, bool nul_padded);

// Checks the header (first 142 bytes at least) and fills record size, counts
// and title. 0, or -1 with a last error text naming the fault.
int parse_header(std::span<const std::uint8_t> bytes, Descriptor& out);
// Checks and reads the nvars definition records that follow the header in
// bytes (the whole descriptor file or at least its first 142 + 71 * nvars
// bytes). 0, or -1 with a last error text.
int parse_definitions(std::span<const std::uint8_t> bytes, Descriptor& out);

// A description as a new definition stores it: cut to 65, ended at a NUL,
// trailing blanks removed.
std::string stored_description(std::string_view d);

// A 65-byte text field as the store reads it: up to the first NUL, trailing
// blanks removed.
std::string field_text(const std::uint8_t* p, int n);

} // namespace datafile

#include "datafile/descriptor.h"

#include <algorithm>
#include <cstring>

#include "datafile/data_file.h"
#include "datafile/errors.h"

namespace datafile {

namespace {

int get16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

void put16(std::uint8_t* p, int v)
{
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void put_padded(std::uint8_t* p, std::string_view text, char pad)
{
    const std::size_t n = std::min<std::size_t>(text.size(), kDescriptionLength);
    std::memcpy(p, text.data(), n);
    std::memset(p + n, pad, kDescriptionLength - n);
}

int damaged(const std::string& what) { return fail_with_text("Damaged data file: " + what); }

} // namespace

std::string field_text(const std::uint8_t* p, int n)
{
    int len = 0;
    while (len < n && p[len] != 0)
        ++len;
    while (len > 0 && p[len - 1] == ' ')
        --len;
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len));
}

DescriptorRecord header_record(int record_size, int ncases, int nvars)
{
    DescriptorRecord r{};
    put16(&r[0], record_size);
    put16(&r[2], ncases);
    put16(&r[4], nvars);
    std::memcpy(&r[6], "3.00/EM", 8);  // with its NUL
    return r;
}

DescriptorRecord title_record(std::string_view title)
{
    DescriptorRecord r{};
    put_padded(r.data(), title, ' ');
    return r;
}

std::string stored_description(std::string_view d)
{
    std::string s(d.substr(0, kDescriptionLength));
    if (auto nul = s.find('\0'); nul != std::string::npos)
        s.resize(nul);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

DescriptorRecord definition_record(const VarInfo& info, bool nul_padded)
{
    DescriptorRecord r{};
    put_padded(r.data(), info.description, nul_padded ? '\0' : ' ');
    put16(&r[65], info.is_text() ? -info.width : info.width);
    put16(&r[67], info.left);
    put16(&r[69], info.right);
    return r;
}

int parse_header(std::span<const std::uint8_t> bytes, Descriptor& out)
{
    if (bytes.size() < static_cast<std::size_t>(kHeaderBytes))
        return damaged("the descriptor file is shorter than its header");
    out.record_size = get16(&bytes[0]);
    out.ncases = get16(&bytes[2]);
    out.nvars = get16(&bytes[4]);
    if (out.record_size < 1 || out.record_size > kMaxRecordSize)
        return damaged("record size " + std::to_string(out.record_size) + " is outside 1 to 512");
    if (out.ncases < 0)
        return damaged("negative number of cases (" + std::to_string(out.ncases) + ")");
    if (out.nvars < 0)
        return damaged("negative number of variables (" + std::to_string(out.nvars) + ")");
    out.title = field_text(&bytes[kDescriptorRecord], kDescriptionLength);
    return 0;
}

int parse_definitions(std::span<const std::uint8_t> bytes, Descriptor& out)
{
    const std::size_t need = kHeaderBytes + static_cast<std::size_t>(out.nvars) * kDescriptorRecord;
    if (out.nvars < 0 || bytes.size() < need)
        return damaged("the descriptor file holds fewer than its " + std::to_string(out.nvars) +
                       " variable definitions");
    out.vars.clear();
    out.vars.reserve(static_cast<std::size_t>(out.nvars));
    int used = 0;
    for (int i = 0; i < out.nvars; ++i) {
        const std::uint8_t* r = &bytes[kHeaderBytes + static_cast<std::size_t>(i) * kDescriptorRecord];
        VarInfo v;
        v.number = static_cast<std::int16_t>(i + 1);
        v.description = field_text(r, kDescriptionLength);
        const int width = get16(r + 65);
        v.left = static_cast<std::int16_t>(get16(r + 67));
        v.right = static_cast<std::int16_t>(get16(r + 69));
        if (width < 0 && width >= -kMaxTextWidth) {
            v.type = 'T';
            v.width = static_cast<std::int16_t>(-width);
        } else if (width == kNumericWidth) {
            v.type = 'N';
            v.width = kNumericWidth;
        } else {
            return damaged("variable " + std::to_string(i + 1) + " has the invalid width " +
                           std::to_string(width));
        }
        used += v.width;
        if (used > out.record_size)
            return damaged("the variables need more than the record size of " +
                           std::to_string(out.record_size) + " bytes");
        out.vars.push_back(std::move(v));
    }
    return 0;
}

} // namespace datafile

#include <cstring>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/descriptor.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/io.h"

namespace datafile {

int putdef(DataFile& df, VarInfo& info)
{
    if (df.read_only_)
        return detail::refuse_read_only();
    if (!info.is_text()) {
        info.type = 'N';
        info.width = kNumericWidth;
    } else if (info.width < 1 || info.width > kMaxTextWidth) {
        // A stored width of 0 would read back as a numeric variable.
        return fail_with_text("A text variable must be 1 to 65 characters wide");
    }
    if (df.free() < info.width)
        return fail_with_text("No more room in data file for the new variable");

    const int old_nvars = df.nvars();
    const auto record = definition_record(info, true);
    DataFile::VarNode node;
    node.offset = static_cast<std::int16_t>(1 + df.used_);
    node.info = info;
    node.info.number = static_cast<std::int16_t>(old_nvars + 1);
    node.info.description = stored_description(info.description);

    // Blank the new field in every case. A case that cannot be read whole is
    // left alone rather than rewritten from another case's bytes.
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(df.reclen_));
    int write_error = 0;
    for (int n = 1; n <= df.ncases_; ++n) {
        if (df.dat_.read(n, rec.data()) != static_cast<ssize_t>(rec.size()) || rec[0] != kCaseMarker)
            continue;
        std::memset(&rec[static_cast<std::size_t>(node.offset)], ' ', info.width);
        if (df.dat_.write(n, rec.data()) != 0) {
            write_error = set_error_from_errno();
            break;
        }
    }
    if (write_error)
        return write_error;
    std::memset(&df.casebuf_[static_cast<std::size_t>(node.offset)], ' ', info.width);

    const off_t def_at = kHeaderBytes + static_cast<off_t>(old_nvars) * kDescriptorRecord;
    const int count = old_nvars + 1;
    const std::uint8_t le[2] = {static_cast<std::uint8_t>(count & 0xFF),
                                static_cast<std::uint8_t>(count >> 8)};
    // The definition first, then the count that makes it part of the file.
    if (io::write_at(df.txtfd_, record.data(), record.size(), def_at) != 0 ||
        io::write_at(df.txtfd_, le, 2, 4) != 0)
        return set_error_from_errno();

    info.number = node.info.number;
    df.used_ += info.width;
    df.vars_.push_back(std::move(node));
    return 0;
}

int puttxt(DataFile& df, int n, const VarInfo& info)
{
    if (df.read_only_)
        return detail::refuse_read_only();
    if (n < 1 || n > df.nvars()) {
        set_error_number(kErrOutOfRange);
        return kErrOutOfRange;
    }
    VarInfo updated = df.vars_[static_cast<std::size_t>(n - 1)].info;
    updated.description = stored_description(info.description);
    updated.left = info.left;
    updated.right = info.right;
    // Only the 65 title bytes are rewritten; the rest of that record stays.
    const auto title = title_record(df.title_);
    const auto record = definition_record(updated, false);
    if (io::write_at(df.txtfd_, title.data(), kDescriptionLength, kDescriptorRecord) != 0 ||
        io::write_at(df.txtfd_, record.data(), record.size(),
                     kHeaderBytes + static_cast<off_t>(n - 1) * kDescriptorRecord) != 0)
        return set_error_from_errno();
    df.vars_[static_cast<std::size_t>(n - 1)].info = std::move(updated);
    return 0;
}

} // namespace datafile

#include "datafile/case_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "datafile/io.h"

namespace datafile {

namespace {

// About 128 KiB a read: a 32767-case file of 513-byte records in some 130
// reads, and little memory for a file that is only looked at.
constexpr int kBlockBytes = 128 * 1024;

} // namespace

CaseFile::~CaseFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void CaseFile::set_record_length(int reclen)
{
    reclen_ = reclen;
    drop();
}

ssize_t CaseFile::read_one(int n, std::uint8_t* dst)
{
    return io::read_at(fd_, dst, static_cast<std::size_t>(reclen_), offset(n));
}

ssize_t CaseFile::read(int n, std::uint8_t* dst)
{
    const bool in_order = n == last_read_ + 1;
    last_read_ = n;
    if (n >= first_ && n < first_ + count_) {
        std::memcpy(dst, &block_[static_cast<std::size_t>(n - first_) * reclen_],
                    static_cast<std::size_t>(reclen_));
        return reclen_;
    }
    // A case read out of order is read alone: looking at one case should not
    // cost a block.
    if (!in_order || reclen_ <= 0)
        return read_one(n, dst);
    const int per_block = std::max(1, kBlockBytes / reclen_);
    block_.resize(static_cast<std::size_t>(per_block) * reclen_);
    count_ = 0;
    const ssize_t got = io::read_at(fd_, block_.data(), block_.size(), offset(n));
    if (got < reclen_)
        // An error, or the file ends inside this case: read it alone, so that
        // the status and the bytes are those of a single read.
        return read_one(n, dst);
    first_ = n;
    count_ = static_cast<int>(got / reclen_);
    std::memcpy(dst, block_.data(), static_cast<std::size_t>(reclen_));
    return reclen_;
}

int CaseFile::write(int n, const std::uint8_t* src)
{
    if (io::write_at(fd_, src, static_cast<std::size_t>(reclen_), offset(n)) != 0) {
        drop();
        return -1;
    }
    if (n >= first_ && n < first_ + count_)
        std::memcpy(&block_[static_cast<std::size_t>(n - first_) * reclen_], src,
                    static_cast<std::size_t>(reclen_));
    return 0;
}

} // namespace datafile

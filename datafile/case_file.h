#pragma once
// NAME.DAT as the store reads and writes it: whole case records at their
// offsets. While cases are read one after another the file is read ahead in
// large blocks, and a case in the block is served from memory. Every write
// to the file goes through write(), which writes to disk first and then
// puts the same bytes into the block, so the block never holds a record
// that differs from the disk. Anything that changes NAME.DAT by another
// route must call drop() (or reopen the pair).
#include <sys/types.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace datafile {

class CaseFile {
public:
    CaseFile() = default;
    ~CaseFile();  // closes the file
    CaseFile(const CaseFile&) = delete;
    CaseFile& operator=(const CaseFile&) = delete;

    // Takes ownership of an open descriptor.
    void attach(int fd) { fd_ = fd; }
    void set_record_length(int reclen);
    bool is_open() const { return fd_ >= 0; }

    // Case n (1-based) into dst (record length bytes). The bytes read: the
    // record length, fewer when the file ends inside the case (dst then holds
    // what there was), or -1 with errno set.
    ssize_t read(int n, std::uint8_t* dst);
    // Writes one record as case n. 0, or -1 with errno set (the block is
    // dropped: what reached the disk is unknown).
    int write(int n, const std::uint8_t* src);
    // Exchanges the open files and blocks of two case files.
    void swap(CaseFile& other) noexcept
    {
        std::swap(fd_, other.fd_);
        std::swap(reclen_, other.reclen_);
        block_.swap(other.block_);
        std::swap(first_, other.first_);
        std::swap(count_, other.count_);
        std::swap(last_read_, other.last_read_);
    }
    // Forgets the block; the next reads go to the disk.
    void drop() { count_ = 0; }

    // Cases held in the block, for tests: first and number.
    int block_first() const { return first_; }
    int block_count() const { return count_; }

private:
    off_t offset(int n) const { return static_cast<off_t>(n - 1) * reclen_; }
    ssize_t read_one(int n, std::uint8_t* dst);

    int fd_ = -1;
    int reclen_ = 0;
    std::vector<std::uint8_t> block_;
    int first_ = 0;  // case number of the block's first record
    int count_ = 0;  // whole records in the block
    int last_read_ = 0;
};

} // namespace datafile

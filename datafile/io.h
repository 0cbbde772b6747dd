#pragma once
// Whole-record reads and writes at an offset: one pread/pwrite, repeated only
// when the system delivers part of it or is interrupted.
#include <sys/types.h>

#include <cstddef>

namespace datafile::io {

// Bytes read (fewer than n only at end of file), or -1 with errno set.
ssize_t read_at(int fd, void* buf, std::size_t n, off_t offset);
// 0 when all n bytes were written, else -1 with errno set (ENOSPC for a
// write the system cut short).
int write_at(int fd, const void* buf, std::size_t n, off_t offset);

} // namespace datafile::io

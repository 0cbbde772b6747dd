#include "datafile/io.h"

#include <unistd.h>

#include <cerrno>

namespace datafile::io {

ssize_t read_at(int fd, void* buf, std::size_t n, off_t offset)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pread(fd, static_cast<char*>(buf) + done, n - done,
                                  offset + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        done += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(done);
}

int write_at(int fd, const void* buf, std::size_t n, off_t offset)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::pwrite(fd, static_cast<const char*>(buf) + done, n - done,
                                   offset + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (w == 0) {
            errno = ENOSPC;
            return -1;
        }
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

} // namespace datafile::io

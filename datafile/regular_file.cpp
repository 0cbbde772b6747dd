#include "datafile/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace datafile {

namespace {

int kind_error(mode_t mode) { return S_ISREG(mode) ? 0 : S_ISDIR(mode) ? EISDIR : kNotRegular; }

} // namespace

int open_regular(const std::string& path, int flags, int& err, int mode)
{
    err = 0;
    struct stat st {};
    if ((flags & O_CREAT) != 0 && ::stat(path.c_str(), &st) == 0 && (err = kind_error(st.st_mode)) != 0)
        return -1;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, mode);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || (err = kind_error(st.st_mode)) != 0) {
        if (err == 0) err = errno;
        ::close(fd);
        return -1;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

std::string open_error_text(int err)
{
    if (err == kNotRegular) return "Not a regular file";
    return std::strerror(err);
}

} // namespace datafile

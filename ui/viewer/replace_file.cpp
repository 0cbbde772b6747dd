#include "ui/viewer/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "datafile/errors.h"

namespace ui {

namespace {

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

int write_beside(const std::string& target, std::string_view bytes, bool replace)
{
    std::size_t slash = target.rfind('/');
    std::string temp = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "." +
                       target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        datafile::set_error_from_errno();
        return -1;
    }
    // The new file keeps the old one's permissions; a new file gets the usual ones.
    struct stat st {};
    mode_t mode;
    if (replace && ::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    if (ok) {
        int rc = replace ? ::rename(temp.c_str(), target.c_str())
                         : ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && !replace && errno == EINVAL && !exists(target))
            rc = ::rename(temp.c_str(), target.c_str());  // no RENAME_NOREPLACE on this file system
        ok = rc == 0;
    }
    if (!ok) {
        datafile::set_error_from_errno();
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

std::FILE* replace_file_contents(const std::string& spec, std::string_view bytes)
{
    std::string target = spec;
    if (char resolved[PATH_MAX]; ::realpath(spec.c_str(), resolved) != nullptr) target = resolved;
    int fd = write_beside(target, bytes, true);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "w+");
    if (stream == nullptr) {
        // The file is in place; only the stream could not be made.
        datafile::set_error_from_errno();
        ::close(fd);
        return std::fopen(target.c_str(), "a+");
    }
    std::fseek(stream, 0, SEEK_END);
    return stream;
}

} // namespace ui

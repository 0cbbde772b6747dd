#include "ui/viewer/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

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

} // namespace

std::FILE* replace_file_contents(const std::string& spec, std::string_view bytes)
{
    std::string target = spec;
    if (char resolved[PATH_MAX]; ::realpath(spec.c_str(), resolved) != nullptr) target = resolved;

    std::size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string own = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = dir + (dir.ends_with('/') ? "" : "/") + "." + own + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');

    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        datafile::set_error_from_errno();
        return nullptr;
    }
    // The new file keeps the old one's permissions; a new file gets the usual ones.
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0 &&
              ::rename(name.data(), target.c_str()) == 0;
    if (!ok) {
        datafile::set_error_from_errno();
        ::close(fd);
        ::unlink(name.data());
        return nullptr;
    }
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

#include "ui/files/copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "datafile/errors.h"
#include "ui/dialogs/dialogs.h"
#include "ui/files/file_names.h"

namespace ui {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports a failed close (a write the system could not finish).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

CopyFailure fail(CopyFailure failure) {
    datafile::set_error_from_errno();
    return failure;
}

// A fresh name beside the destination, created exclusively; read and write
// permission as the user's umask allows.
int create_temporary(const std::string& destination, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = destination + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

CopyFailure copy_file(const std::string& source_name, const std::string& destination_name) {
    const std::string source = existing_or_new(source_name);
    const std::string destination = existing_or_new(destination_name);

    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return fail(CopyFailure::opening_source);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return fail(CopyFailure::opening_source);
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return fail(CopyFailure::opening_source);
    }
    struct stat old {};
    bool replacing = ::stat(destination.c_str(), &old) == 0;
    if (replacing && ::access(destination.c_str(), W_OK) != 0) return fail(CopyFailure::creating_destination);

    std::string temp;
    Fd out(create_temporary(destination, temp));
    if (out.get() < 0) return fail(CopyFailure::creating_destination);
    if (replacing) (void)::fchmod(out.get(), old.st_mode & 07777);   // a replaced file keeps its permissions

    CopyFailure failure = CopyFailure::none;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = CopyFailure::reading;
            break;
        }
        if (n == 0) break;                       // the end of the file, not a short block
        if (!write_all(out.get(), buffer.data(), static_cast<std::size_t>(n))) {
            failure = CopyFailure::writing;
            break;
        }
    }
    if (failure == CopyFailure::none && (::fsync(out.get()) != 0 || !out.close()))
        failure = CopyFailure::writing;
    if (failure == CopyFailure::none && ::rename(temp.c_str(), destination.c_str()) != 0)
        failure = CopyFailure::creating_destination;
    if (failure != CopyFailure::none) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail(failure);
    }
    return CopyFailure::none;
}

const char* copy_failure_text(CopyFailure failure) {
    switch (failure) {
    case CopyFailure::opening_source: return "ERROR: Failure opening source";
    case CopyFailure::creating_destination: return "ERROR: Failure creating destination";
    case CopyFailure::reading: return "ERROR: Failure reading file.";
    case CopyFailure::writing: return "ERROR: Failure writing file.";
    case CopyFailure::none: break;
    }
    return "";
}

int copyfile(Kit& kit, const std::string& source, const std::string& destination)
{
    const CopyFailure failure = copy_file(source, destination);
    if (failure == CopyFailure::none) return 0;
    errbox(kit, "FILE COPY", copy_failure_text(failure), 0, 0);
    return 1;
}

} // namespace ui

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/config/config_file.h"

namespace config {

namespace {

// The file's text with CR LF line ends, the DOS form the file keeps.
class Lines {
public:
    // A line end inside an item would split it; a CR inside one is kept, as
    // the reader takes only the CR before the line end: a line read back
    // is the line written (a reserved line "\r411" must not become 411).
    void text(const std::string& t) {
        for (char c : t)
            if (c != '\n') out_.push_back(c);
        end();
    }
    void integer(int v) {
        out_ += std::to_string(v);
        end();
    }
    // "%-12.0f" after rounding half away from zero (the DOS run-time's rule;
    // the C library alone would round half to even). An integral double
    // prints exactly and without a decimal point, so no locale enters here.
    void number(double v) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%-12.0f", std::round(v));
        out_ += buf;
        end();
    }
    void bytes(const std::string& code) {
        std::size_t n = code.size() < max_code_bytes ? code.size() : max_code_bytes;
        if (n == 0) {
            integer(1);
            integer(0);
            return;
        }
        integer(static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) integer(static_cast<unsigned char>(code[i]));
    }
    void codes(const PrinterCodes& c) {
        for (const std::string* code : {&c.compress_on, &c.compress_off, &c.double_on, &c.double_off, &c.form_feed})
            bytes(*code);
    }
    const std::string& str() const { return out_; }

private:
    void end() { out_ += "\r\n"; }
    std::string out_;
};

std::string file_text(const ConfigFile& f) {
    Lines l;
    l.text(f.computer_type);
    l.text(f.default_path);
    l.bytes(f.reserved_code_1);
    l.bytes(f.reserved_code_2);
    l.integer(f.beeps);
    l.text(f.printer_name);
    l.integer(f.printer_number);
    l.codes(f.codes);
    l.text(f.reserved_text);
    l.number(f.config_value);
    l.number(f.missing_value);
    l.bytes(f.laser_code);
    for (int n : f.numbers) l.integer(n);
    if (f.reserved_lines.empty()) {
        for (int i = 0; i < 11; ++i) l.integer(0);
    } else {
        for (const std::string& line : f.reserved_lines) l.text(line);
    }
    std::size_t count = f.printers.size() < max_printers ? f.printers.size() : max_printers;
    l.integer(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        l.text(f.printers[i].name);
        l.codes(f.printers[i].codes);
    }
    return l.str();
}

bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

WriteResult write_config_file(const ConfigFile& file, const std::string& path) {
    const std::string text = file_text(file);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {WriteStatus::cannot_create, errno};
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);

    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return {WriteStatus::cannot_create, errno};
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return {WriteStatus::write_failed, error};
    }
    return {};
}

const char* write_error_text(WriteStatus status) {
    switch (status) {
    case WriteStatus::cannot_create: return "ERROR : Could not create VERDA.CFG";
    case WriteStatus::write_failed: return "ERROR : Could not write to VERDA.CFG";
    case WriteStatus::ok: break;
    }
    return "";
}

} // namespace config

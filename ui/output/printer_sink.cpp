#include "ui/output/printer_sink.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "datafile/errors.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "datafile/cp437.h"

extern char** environ;

namespace ui {

namespace {

std::vector<std::string> split_blanks(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

bool is_executable_file(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program a command name runs, as execvp would find it; "" when none.
std::string find_program(const std::string& name)
{
    if (name.find('/') != std::string::npos) return is_executable_file(name) ? name : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
    while (true) {
        std::size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + name;
        if (is_executable_file(candidate)) return candidate;
        if (colon == std::string_view::npos) return "";
        dirs.remove_prefix(colon + 1);
    }
}

// Writes everything, with SIGPIPE ignored so that a printer command that
// ended early gives EPIPE instead of ending the program.
int write_all(int fd, std::string_view bytes)
{
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &old);
    int result = 0;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            result = errno;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    ::sigaction(SIGPIPE, &old, nullptr);
    return result;
}

} // namespace

PrinterTarget printer_target(const char* value)
{
    PrinterTarget t;
    std::string_view v = value != nullptr ? value : "";
    if (v.empty()) {
        if (!find_program("lp").empty()) {
            t.command = true;
            t.argv = {"lp"};
        } else if (!find_program("lpr").empty()) {
            t.command = true;
            t.argv = {"lpr"};
        } else {
            t.path = existing_or_new(default_directory() + "VERDA.PRN");
            t.fallback = true;
        }
        return t;
    }
    if (v.front() == '|') {
        t.command = true;
        t.argv = split_blanks(v.substr(1));
        return t;
    }
    t.path = std::string(v);
    return t;
}

PrinterTarget printer_target() { return printer_target(std::getenv("VERDAPRINTER")); }

PrinterSink::~PrinterSink() { close(); }

int PrinterSink::fail(int code)
{
    if (error_ == 0) error_ = code;
    if (code > 0) datafile::set_error_number(code);
    return code;
}

int PrinterSink::open() { return open(printer_target()); }

int PrinterSink::open(const PrinterTarget& target)
{
    close();
    target_ = target;
    error_ = 0;
    if (target_.command) {
        if (target_.argv.empty())
            return datafile::fail_with_text("VERDAPRINTER names no printer command");
        if (find_program(target_.argv[0]).empty()) {
            datafile::set_error_number(ENOENT);
            return ENOENT;
        }
    } else {
        fd_ = ::open(target_.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd_ < 0) return datafile::set_error_from_errno();
    }
    open_ = true;
    return 0;
}

int PrinterSink::start_command()
{
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return fail(errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    // The command's messages ("request id is ...") would land on the screen.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (std::string& a : target_.argv) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pipe_fds[0]);
    if (rc != 0) {
        ::close(pipe_fds[1]);
        return fail(rc);
    }
    child_ = pid;
    fd_ = pipe_fds[1];
    return 0;
}

int PrinterSink::write(std::string_view text)
{
    if (!open_) return fail(EBADF);
    if (error_ != 0) return error_;
    if (text.empty()) return 0;
    if (fd_ < 0 && target_.command) {
        if (int rc = start_command(); rc != 0) return rc;
    }
    int rc = write_all(fd_, datafile::cp437_to_utf8(text, datafile::ControlBytes::keep));
    return rc == 0 ? 0 : fail(rc);
}

int PrinterSink::close()
{
    if (!open_) return 0;
    open_ = false;
    if (fd_ >= 0) {
        if (!target_.command && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
        if (::close(fd_) != 0 && errno != EINTR) fail(errno);
        fd_ = -1;
    }
    if (child_ > 0) {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(child_, &status, 0);
        } while (r < 0 && errno == EINTR);
        child_ = -1;
        if (r < 0) {
            fail(errno);
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // A command that ended early also broke the pipe; its status says why.
            if (error_ == 0 || error_ == EPIPE) {
                datafile::fail_with_text(
                    fmt("printer command %s ended with status %d", target_.argv[0].c_str(), code));
                error_ = -1;
            }
        }
    }
    if (error_ > 0) datafile::set_error_number(error_);
    return error_;
}

} // namespace ui

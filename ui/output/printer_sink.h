#pragma once
// The printer: where printed reports and label tests go. The environment
// variable VERDAPRINTER names it: "|command args" runs that command (split on
// blanks, never through a shell) with the text on its standard input; any
// other value is a file or device that is appended to. Unset or empty: "|lp"
// when lp is on the PATH, else "|lpr" when lpr is, else the file VERDA.PRN in
// the default directory. Text is CP437 inside the program and leaves as
// UTF-8, control bytes (printer codes, line ends, form feeds) unchanged.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace ui {

struct PrinterTarget {
    bool command = false;
    std::vector<std::string> argv;  // the command and its arguments
    std::string path;               // the file or device
    bool fallback = false;          // VERDA.PRN: no printer was found
};

// The printer VERDAPRINTER names, or the default one.
PrinterTarget printer_target();
// The target a VERDAPRINTER value names (null or empty: the default).
PrinterTarget printer_target(const char* value);

class PrinterSink {
public:
    PrinterSink() = default;
    PrinterSink(const PrinterSink&) = delete;
    PrinterSink& operator=(const PrinterSink&) = delete;
    ~PrinterSink();

    // Makes the printer ready: a file or device is opened for appending; a
    // command must be found (it starts with the first text written, so a
    // print of nothing starts no job). 0, or the error number (also left in
    // the program-wide error number).
    int open();
    int open(const PrinterTarget& target);
    bool is_open() const { return open_; }
    const PrinterTarget& target() const { return target_; }

    // Sends CP437 text. 0, or the error number of the failed write.
    int write(std::string_view text);

    // Ends the output: closes the file, or closes the command's input and
    // waits for it to end. 0, or the error number (-1 with the last error
    // text when the command failed). The first failure of write or close is
    // what close returns.
    int close();

private:
    int start_command();
    int fail(int code);

    PrinterTarget target_;
    bool open_ = false;
    int fd_ = -1;
    pid_t child_ = -1;
    int error_ = 0;
};

} // namespace ui

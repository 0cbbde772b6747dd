#pragma once
// Reading VERDA.CFG line by line, bounded whatever the file holds.
#include <cstdio>
#include <memory>
#include <string>

namespace config::detail {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// VERDA.CFG opened for reading, only when it is a regular file (a FIFO or
// a device would hang the reader); null and err (an errno, EISDIR for a
// directory, or not_regular) otherwise.
std::unique_ptr<std::FILE, FileCloser> open_for_reading(const std::string& path, int& err);

class LineReader {
public:
    explicit LineReader(std::FILE* file) : file_(file) {}

    // The next line without its line end ("\n" or "\r\n"), at most 255
    // characters kept (the rest of a longer line is passed over). False at
    // the end of the file; a byte 26 (DOS end-of-file mark) ends it too.
    bool line(std::string& out);

    // Integer line: blanks, a sign and leading digits; anything else gives 0,
    // and a value beyond an int is held at its limit. False at the end.
    bool integer(int& out);

    // Number line: a leading decimal number in the C locale, else 0.
    bool number(double& out);

    // Byte string: the count line, then that many value lines (a count
    // outside 0-40 reads as 0). The code ends at its first zero byte.
    bool bytes(std::string& out);

private:
    std::FILE* file_;
    bool ended_ = false;
};

int parse_integer(const std::string& text);
double parse_number(const std::string& text);

} // namespace config::detail

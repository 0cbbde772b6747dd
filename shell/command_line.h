#pragma once
// The command line: the DOS switches (-m, /m, -M, /M for monochrome; any other
// two-character switch is ignored), the data file argument (the last one
// counts; a longer argument beginning with "/" is an absolute path) and the
// long options, which take their values after "=" so that no value is taken
// for the data file.
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
    bool monochrome = false;
    std::string file;         // empty: no data file argument
    std::string keys_path;    // --keys=FILE: headless run
    std::string screen_path;  // --screen=FILE
    bool help = false;
    bool version = false;
    std::string error;        // not empty: the line to show on stderr (exit status 1)
};

CommandLine parse_command_line(const std::vector<std::string>& args);

// The text --help prints.
std::string usage_text();

} // namespace shell

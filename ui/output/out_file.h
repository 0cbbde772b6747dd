#pragma once
// The output file of a report: the open stream and the full path
// it was opened under. Made by open_output, released by
// output_options; the viewer and editor work on it too.
#include <cstdio>
#include <string>

namespace ui {

struct OutFile {
    std::FILE* stream = nullptr;
    std::string spec;     // full path of the file
    int write_error = 0;  // error number of the first failed write, 0 when none

    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile()
    {
        if (stream != nullptr) std::fclose(stream);
    }
};

} // namespace ui

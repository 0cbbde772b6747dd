#pragma once
// Selection files on disk: reading and compiling one, and the bytes a save
// writes. A line is read whole (CR and LF stripped) and its first 72
// characters are parsed; a saved line is the canonical text padded with
// blanks to 71 characters, unprintable characters blanked, ended by LF.
#include <string>
#include <vector>

#include "datafile/selection.h"

namespace datamgmt::select {

struct Compiled {
    std::vector<datafile::Criterion> criteria;  // one per line, comments included
    int status = 0;       // 0; an errno when the file cannot be read; -1 a line is not a statement; 12 out of memory
    int error_line = 0;   // with -1: the line (from 1)
    std::string message;  // with -1: the parser's message
};

// Opens the file read-only (a regular file only) and compiles every line;
// stops at the first line that is not a statement.
Compiled compile_file(const std::string& path);

// The bytes of a saved file holding these canonical lines.
std::string file_bytes(const std::vector<std::string>& lines);

// Writes the lines to a temporary file beside path and renames it into
// place: the old file stays whole until the new one is complete. With
// replace false an existing path is refused (EEXIST). 0, or the error number.
int save_file(const std::string& path, const std::vector<std::string>& lines, bool replace);

} // namespace datamgmt::select

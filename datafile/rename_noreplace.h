#pragma once
// A rename that never replaces an existing file, for every whole-file move
// of the program (renaming a data file pair, putting copies in place).
#include <string>

namespace datafile {

// Renames from to to, failing when to exists. 0, or -1 with the C library's
// errno set (EEXIST when to exists, EXDEV across file systems); the
// program-wide error number is left to the caller.
int rename_noreplace(const std::string& from, const std::string& to);

} // namespace datafile

#pragma once
// Directory search: the ordinary files of one directory whose names match a
// pattern with the DOS wildcards. Used by the file list, the path checks of
// the dialogs and any subprogram that lists files.
//
//     services::fileopts::DirSearch s;
//     if (dir_first(s, "/data/*.TXT") == 0)
//         for (std::string name; dir_next(s, name) == 0;) ...
//
// Only regular files match (no directories, no names starting with a dot:
// the hidden files). The matches come in byte order of their names, so a
// listing is the same on every run.
#include <string>
#include <string_view>
#include <vector>

namespace services::fileopts {

struct DirSearch {
    std::string pattern;             // as given to dir_first
    std::vector<std::string> names;  // the matches, own names only
    std::size_t next = 0;
    bool active = false;
    bool finished = true;
};

// DOS wildcard match of one own name, ignoring the case of letters. The name
// and the pattern are each split at their last '.' into name and extension;
// in each part '*' matches any run of characters and '?' one character or
// none at the end of the part ("*.*" matches every name, "*" only names
// without an extension, "TR??" matches "TR", "TRI" and "TRIA").
bool dos_match(std::string_view pattern, std::string_view name);

// Starts a search for pattern (a directory, which must not hold wildcards,
// and an own name that may). 0 when a file matches, else an error number:
// ENOENT when nothing matches, or the system's error for a directory that
// cannot be read (also left in the program-wide error number).
int dir_first(DirSearch& search, std::string_view pattern);
// 0 and the current match's own name, then moves on; -1 and "" when the
// matches are exhausted or the search has ended.
int dir_next(DirSearch& search, std::string& name);
// Ends the search; later dir_next calls return -1.
void dir_end(DirSearch& search);

} // namespace services::fileopts

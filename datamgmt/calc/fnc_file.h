#pragma once
// Formula files NAME.FNC: the six editor rows, each without its trailing
// blanks and ended by a line feed.
#include <optional>
#include <string>
#include <vector>

#include "datamgmt/calc/formula.h"

namespace datamgmt::calc {

// The name of a typed formula name: leading blanks removed, cut at the
// first blank, ".FNC" appended; nullopt when nothing is left.
std::optional<std::string> fnc_name(const std::string& typed);

// The places a formula file is looked for: a bare name for saving in the
// default path first, then in the current directory, for loading the other
// way round; a name with a directory (from the file list) there only. The
// own name is upper-cased and found whatever its case on disk. Empty when
// the name is no valid file name.
std::vector<std::string> fnc_places(const std::string& name, bool saving);

// 0, or the system's error number (the file may then be partly written).
int save_fnc(const std::string& path, const FormulaRows& rows);

// Opening: 0, or the system's error number with rows unchanged. Reading up
// to six lines of up to 72 characters (the rest of a longer line is
// skipped); a character that is not in the formula alphabet (after lower
// casing) becomes a blank, so a CR does. -1 when the file could not be
// read to its end or to the sixth line (rows unchanged).
int open_fnc(const std::string& path, int& fd);
int load_fnc(int fd, FormulaRows& rows);

} // namespace datamgmt::calc

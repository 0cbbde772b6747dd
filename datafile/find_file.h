#pragma once
// Finding existing files whatever the case of their names, as files copied
// from DOS disks may carry any case. Only the file's own name is compared
// without regard to case; the directories are taken as written.
#include <string>
#include <string_view>

namespace datafile {

// The path of an existing directory entry in path's directory whose name
// equals path's own name ignoring the case of ASCII letters; "" when there is
// none. An entry spelt exactly as asked wins, then an all-upper-case one, then
// the first in byte order. "dir/x" searches dir, "x" the current directory.
std::string find_file(const std::string& path);

// path with its own name (after the last '/') turned to upper case (a-z only).
std::string upper_own_name(std::string path);

// Equality ignoring the case of ASCII letters.
bool equal_nocase(std::string_view a, std::string_view b);

// c in upper case when it is an ASCII letter a-z, else c (the DOS rule, free
// of the locale).
constexpr char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace datafile

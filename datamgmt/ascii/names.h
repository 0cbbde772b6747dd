#pragma once
// The name rules of ASCII's file actions.
#include <optional>
#include <string>
#include <string_view>

namespace datamgmt::ascii {

// Whether a name's last extension is one ASCII never touches (data files,
// program, formula and selection files, backups): .DAT .TXT .EXE .FNC .SEL
// .&DA .&TX, in any letter case.
bool reserved_extension(std::string_view name);

// The search pattern of the text file picker for what a field holds: all
// files of the default directory for "", of a directory for a name ending
// in "/" or naming an existing directory, else the name with its wildcards
// qualified. nullopt when it is not a valid name.
std::optional<std::string> text_pattern(std::string_view text);

// The delete question: the first 32 characters of the name right-aligned in
// a field as wide as the name.
std::string delete_question(std::string_view name);

// Whether two paths name one file (the same device and inode: a hard link,
// another spelling of the name). False when either does not exist.
bool same_file(const std::string& a, const std::string& b);

} // namespace datamgmt::ascii

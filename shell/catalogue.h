#pragma once
// The catalogue of the 50 subprograms of the main menu, in menu order (the
// index 0..49 is the dispatch index): name, whether it needs an active data
// file with cases and variables, the argument it takes, its entry, and the
// help lines the menu shows for it.
#include <array>
#include <span>
#include <string_view>

#include "shell/entry.h"

namespace shell {

inline constexpr int kSubprogramCount = 50;
inline constexpr int kFilesIndex = 19;  // FILES: the menu's first selection
inline constexpr int kMaxHelpLines = 6;
inline constexpr int kHelpLineWidth = 74;

struct Subprogram {
    std::string_view name;  // at most 9 characters
    bool needs_file;        // false: listed in the no-file table
    Argument argument;
    Entry entry;
};

const std::array<Subprogram, kSubprogramCount>& catalogue();

// The help lines of subprogram index (1 to 6 lines of at most 74 characters,
// CP437).
std::span<const char* const> help_lines(int index);

} // namespace shell

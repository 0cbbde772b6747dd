#pragma once
// The macro file's lines: one recorded key per line, its raw keyboard word
// written "%d\n" (a CR before the line end is allowed, as DOS wrote it).
#include <cstdio>

namespace ui {

// Reads the next recorded key from file into raw_key. False at the end of
// the file and at the first line that is no key (not a decimal number from
// 0 to 65535, or longer than any such line): a damaged file ends the replay.
bool read_macro_key(std::FILE* file, int& raw_key);

} // namespace ui

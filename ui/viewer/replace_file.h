#pragma once
// Writing a file without ever leaving it half written: the new text goes to
// a temporary file beside it, which is renamed into place only when complete.
#include <cstdio>
#include <string>
#include <string_view>

namespace ui {

// Writes bytes to a temporary file in target's directory, syncs it and
// renames it to target. An existing target is replaced only when replace is
// set (its permissions carry over); otherwise the call fails with EEXIST.
// Returns the new file's descriptor (open for reading and writing), or -1
// with the program's error number set and nothing left behind.
int write_beside(const std::string& target, std::string_view bytes, bool replace);

// Replaces the contents of the file spec (created when missing) with bytes.
// Returns a read/write stream on the new file, positioned at its end, or
// null with the program's error number set (the file is then as it was).
// A symbolic link is followed: its target is rewritten.
std::FILE* replace_file_contents(const std::string& spec, std::string_view bytes);

} // namespace ui

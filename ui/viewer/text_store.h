#pragma once
// The text of one viewing or editing run: the lines of a file, each at most
// 255 characters. A longer file line is held as pieces of 255 that show as
// separate lines; each piece remembers that the next one continues it, so
// the file is written back with its long lines whole.
#include <cstdio>
#include <string>
#include <vector>

namespace ui {

struct TextLine {
    std::string text;
    bool continued = false;  // the next line is the rest of the same file line
};

class TextStore {
public:
    static constexpr int max_lines = 4095;
    static constexpr int max_length = 255;

    enum class Load { ok, too_many_lines, out_of_memory, read_error };

    // Reads the stream from its start. An empty file gives one empty line.
    // lines_stored is the number of lines held when loading stopped.
    Load load(std::FILE* stream, int& lines_stored);
    // Loads text as a file would give it (for tests and callers with text in memory).
    Load load_text(const std::string& text);

    // The file's text: pieces joined again, every file line ended by '\n'.
    std::string file_text() const;

    std::vector<TextLine> lines;
};

} // namespace ui

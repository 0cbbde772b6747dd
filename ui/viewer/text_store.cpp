#include "ui/viewer/text_store.h"

#include <new>

namespace ui {

namespace {

// Splits text into lines the way the viewer holds them: a piece ends at a
// line feed or after 255 characters; a piece of exactly 255 followed by its
// line feed takes the line feed with it, so no empty piece is made.
template <typename NextChar>
TextStore::Load read_lines(std::vector<TextLine>& lines, NextChar next)
{
    try {
        lines.clear();
        lines.reserve(TextStore::max_lines + 1);
        std::string piece;
        int c = next();
        if (c == EOF) {
            lines.push_back({});
            return TextStore::Load::ok;
        }
        while (c != EOF) {
            piece.clear();
            bool continued = false;
            while (c != EOF && c != '\n' && static_cast<int>(piece.size()) < TextStore::max_length) {
                piece.push_back(static_cast<char>(c));
                c = next();
            }
            if (c == '\n') {
                c = next();
            } else if (c != EOF) {
                continued = true;  // piece full, the file line goes on
            }
            if (static_cast<int>(lines.size()) == TextStore::max_lines)
                return TextStore::Load::too_many_lines;
            lines.push_back({piece, continued});
        }
        return TextStore::Load::ok;
    } catch (const std::bad_alloc&) {
        return TextStore::Load::out_of_memory;
    }
}

} // namespace

TextStore::Load TextStore::load(std::FILE* stream, int& lines_stored)
{
    std::rewind(stream);
    Load result = read_lines(lines, [stream] { return std::getc(stream); });
    if (result == Load::ok && std::ferror(stream)) result = Load::read_error;
    lines_stored = static_cast<int>(lines.size());
    if (result != Load::ok) lines.clear();
    std::clearerr(stream);
    return result;
}

TextStore::Load TextStore::load_text(const std::string& text)
{
    std::size_t pos = 0;
    Load result = read_lines(lines, [&] {
        return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : EOF;
    });
    if (result != Load::ok) lines.clear();
    return result;
}

std::string TextStore::file_text() const
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].text;
        if (!lines[i].continued || i + 1 == lines.size()) out += '\n';
    }
    return out;
}

} // namespace ui

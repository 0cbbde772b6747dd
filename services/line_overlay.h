#pragma once
// A print line built at fixed positions, as field books and labels are laid
// out: each piece is written at its column over blanks, and a later piece
// overwrites what an earlier, wider one put there, so one value too wide for
// its slot never moves the columns after it.
//
//     services::LineOverlay line;
//     line.put(0, ui::fmt("%-5.0f ", plot));
//     line.put(6, ui::fmt("%2.0f   ", rep));
//     line.put(26, cells);
//     sink.write(line.text());
#include <cstddef>
#include <string>
#include <string_view>

namespace services {

class LineOverlay {
public:
    // Writes text from column on, padding with blanks up to column first.
    void put(std::size_t column, std::string_view text)
    {
        if (text_.size() < column + text.size()) text_.resize(column + text.size(), ' ');
        text_.replace(column, text.size(), text);
    }
    // Blanks up to column (nothing when the line is already that long).
    void pad_to(std::size_t column)
    {
        if (text_.size() < column) text_.resize(column, ' ');
    }
    // Cuts or pads the line to exactly width characters.
    void fit(std::size_t width) { text_.resize(width, ' '); }
    std::size_t size() const { return text_.size(); }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

} // namespace services

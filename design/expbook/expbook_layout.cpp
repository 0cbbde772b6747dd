#include "design/expbook/expbook_layout.h"

#include <algorithm>
#include <string_view>

#include "services/line_overlay.h"
#include "ui/format/fmt.h"
#include "ui/text/text.h"

namespace design::expbook {

namespace {

constexpr const char* kPlanted80 =
    "           FACTOR               PLANTED ___ /___/____   HARVESTED ___/___/____";
constexpr const char* kPlanted130 =
    "           FACTOR                                                            PLANTED ___ /___/____   "
    "HARVESTED ___/___/____";
constexpr const char* kCells9 = "   1    2    3    4    5    6    7    8    9 ";
constexpr const char* kCells18 = "   10   11   12   13   14   15   16   17   18 ";

std::string cut(std::string s, int width)
{
    const std::size_t room = static_cast<std::size_t>(std::max(width - 1, 0));
    if (s.size() > room) s.resize(room);
    return s;
}

} // namespace

std::string column_lead(int factors)
{
    services::LineOverlay line;
    line.put(0, "PLOT  REP  ");
    for (int f = 0; f < factors; ++f) line.put(static_cast<std::size_t>(11 + 3 * f), ui::fmt(" %c ", 'A' + f));
    line.pad_to(kCellsStart);
    return line.text();
}

BookHeader standard_header(int width, int factors)
{
    std::string columns = column_lead(factors) + kCells9;
    if (width == 130) columns += kCells18;
    columns += "   PLOT";
    return {"", cut(width == 130 ? kPlanted130 : kPlanted80, width), cut(columns, width)};
}

std::optional<BookHeader> template_header(const std::vector<std::string>& lines, int width, int factors)
{
    auto line = [&](std::size_t i) { return i < lines.size() ? cut(lines[i], width) : std::string(); };
    const std::string first = line(0);
    const std::size_t comma = first.find(',');
    if (comma == std::string::npos || std::string_view(first).substr(0, comma) != "EXP") return std::nullopt;
    const std::string fourth = line(3);
    std::string headers;
    if (fourth.size() >= static_cast<std::size_t>(kCellsStart))
        headers = fourth.substr(kCellsStart, static_cast<std::size_t>(cells_for(width) * 5 + 1));
    return BookHeader{line(1), line(2), cut(column_lead(factors) + headers + "   PLOT", width)};
}

std::string plot_line(const PlotFields& p, int cells)
{
    services::LineOverlay line;
    line.put(0, p.plot ? ui::fmt("%-5.0f ", *p.plot) : std::string(6, ' '));
    line.put(6, p.rep ? ui::fmt("%2.0f   ", *p.rep) : std::string(5, ' '));
    for (std::size_t f = 0; f < p.levels.size(); ++f)
        line.put(11 + 3 * f, p.levels[f] ? ui::fmt("%2.0f ", *p.levels[f]).substr(0, 3) : std::string(3, ' '));
    line.pad_to(kCellsStart);
    std::string tail = ui::repeat_text("|    ", cells) + "| ";
    tail += p.plot ? ui::fmt("%5d", static_cast<int>(*p.plot)) : std::string(5, ' ');
    line.put(kCellsStart, tail);
    return line.text();
}

std::string divider_line(int width, bool dividers)
{
    if (!dividers) return "";
    return std::string(6, ' ') + std::string(width == 130 ? 110 : 65, '-');
}

void write_book(services::ReportSink& out, const Book& book, int count, const std::function<PlotFields(int)>& plot)
{
    const std::string divider = divider_line(book.width, book.dividers);
    const int cells = cells_for(book.width);
    auto page_header = [&]() {
        out.print("\nEXP. %8.8s:%.65s\n", book.name.c_str(), book.title.c_str());
        out.write(book.header.first + "\n");
        out.write(book.header.second + "\n");
        out.write(book.header.columns + "\n");
        out.write(divider + "\n");
    };
    out.write(book.width == 130 ? book.codes.compressed_on : book.codes.compressed_off);
    page_header();
    for (int i = 0; i < count; ++i) {
        out.write(plot_line(plot(i), cells) + "\n");
        out.write(divider + "\n");
        if ((i + 1) % book.plots_per_page == 0 && i + 1 < count) {
            // At 30 plots a page fills the sheet by itself.
            if (book.plots_per_page != 30) out.write(book.codes.form_feed);
            page_header();
        }
    }
    out.write(book.codes.compressed_off);
    out.write(book.codes.form_feed);
}

} // namespace design::expbook

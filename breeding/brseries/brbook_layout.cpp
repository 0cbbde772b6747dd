#include "breeding/brseries/brbook_layout.h"

#include "services/line_overlay.h"
#include "ui/format/fmt.h"

namespace breeding::brseries {

namespace {

const char* const kHeading = " Seed Source   Cross Gen Parent Lines                          Code Plot No";
const char* const kObservations = "   1 :  2 :  3 :  4 :  5 :  6 :  7 :  8 :  9 : 10";

std::string rule(std::size_t width) { return std::string(width, '-'); }

} // namespace

std::string regular_line(const Entry& e, int plot)
{
    services::LineOverlay line;
    line.put(1, ui::fmt("%-6.6s ", e.source_file.c_str()));
    line.put(8, e.has_source_plot ? ui::fmt("%5.0f", e.source_plot) : std::string(5, ' '));
    line.put(13, ui::fmt("%7.7s", e.cross.c_str()));
    line.put(21, e.has_generation ? ui::fmt("F%-1.0f", e.generation) : std::string("F"));
    line.put(25, ui::fmt("%-36.36s", e.parents.c_str()));
    line.put(61, ui::fmt("%6.6s", e.code.c_str()));
    line.put(67, ui::fmt("%8d", plot));
    return line.text();
}

std::string check_line(const std::string& check_name, int plot)
{
    return ui::fmt("               Check variety =  %-26.26s   ******%s", check_name.c_str(),
                   ui::fmt("%d", plot).c_str());
}

void write_book(services::ReportSink& out, const services::PrinterCodes& codes, const BookSettings& s,
                const std::vector<Entry>& entries, const Numbering& numbering)
{
    const bool wide = s.format == BookFormat::wide_132;
    const int per_line = s.blank_lines ? 2 : 1;
    if (wide) out.write(codes.compressed_on);
    const std::string header = ui::fmt("   Exp. Number %-6.6s    %-49.49s", s.file_name.c_str(), s.title.c_str());
    const std::string heading = std::string(kHeading) + (wide ? kObservations : "");
    const std::size_t page = static_cast<std::size_t>(s.plots_per_page);
    const auto& lines = numbering.lines;
    for (std::size_t start = 0; start < lines.size(); start += page) {
        const std::size_t end = std::min(lines.size(), start + page);
        out.write(header + "\n\n" + heading + "\n" + rule(heading.size()) + "\n");
        const Entry* previous = nullptr;
        for (std::size_t i = start; i < end; ++i) {
            const BookLine& l = lines[i];
            if (l.check) {
                out.write(check_line(s.check_name, l.plot) + "\n");
            } else {
                const Entry& e = entries[static_cast<std::size_t>(l.entry)];
                // A new cross gets the blank lines a plot would have.
                if (previous != nullptr && previous->cross != e.cross)
                    for (int k = 1; k < per_line; ++k) out.write("\n");
                previous = &e;
                out.write(regular_line(e, l.plot) + "\n");
            }
            if (s.blank_lines) out.write("\n");
        }
        out.write(codes.form_feed);
        if (s.format == BookFormat::two_page_80) {
            // The second page: plot numbers with the observation columns.
            out.write(header + "\n\n" + ui::fmt("%8s", "Plot No") + kObservations + "\n" + rule(57) + "\n");
            for (std::size_t i = start; i < end; ++i) {
                out.write(ui::fmt("%8d", lines[i].plot) + "\n");
                if (s.blank_lines) out.write("\n");
            }
            out.write(codes.form_feed);
        }
    }
    out.write(codes.compressed_off);
}

} // namespace breeding::brseries

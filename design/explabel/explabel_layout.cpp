#include "design/explabel/explabel_layout.h"

#include "services/line_overlay.h"
#include "ui/format/fmt.h"

namespace design::explabel {

std::array<std::string, 3> frame_lines(int across)
{
    std::array<std::string, 3> lines;
    for (int k = 0; k < across; ++k) {
        const bool first = k == 0;
        lines[0] += first ? "*                                * " : " *                                *  ";
        lines[1] += first ? " FACTOR:                           " : "  FACTOR:                            ";
        lines[2] += first ? "*                                * " : " *                                *  ";
    }
    return lines;
}

std::string first_line(const LabelFields& p, const std::string& experiment)
{
    std::string s = p.plot ? ui::fmt("%5.0f(PLOT)", *p.plot) : std::string(5, ' ') + "(PLOT)";
    s += p.rep ? ui::fmt("%3.0f(REP) ", *p.rep) : std::string(3, ' ') + "(REP) ";
    s += ui::fmt("%8.8s(EXP)   ", experiment.c_str());
    return s;
}

std::string fifth_line(const LabelFields& p)
{
    services::LineOverlay line;
    for (std::size_t k = 0; k < p.levels.size(); ++k) {
        const char letter = static_cast<char>('A' + k);
        line.put(line.size(), p.levels[k] ? ui::fmt(" %c=%3.0f", letter, *p.levels[k]) : ui::fmt(" %c=   ", letter));
    }
    line.fit(kLabelWidth);
    return line.text();
}

void write_labels(services::ReportSink& out, int across, const std::string& experiment, int count,
                  const std::function<LabelFields(int)>& plot)
{
    const std::array<std::string, 3> frame = frame_lines(across);
    std::string first, fifth;
    auto write_row = [&]() {
        out.write(first + "\n");
        for (const std::string& l : frame) out.write(l + "\n");
        out.write(fifth + "\n");
        out.write("\n");
        first.clear();
        fifth.clear();
    };
    int in_row = 0;
    for (int i = 0; i < count; ++i) {
        const LabelFields p = plot(i);
        first += first_line(p, experiment);
        fifth += fifth_line(p);
        if (++in_row == across) {
            write_row();
            in_row = 0;
        }
    }
    if (in_row > 0) write_row();
}

} // namespace design::explabel

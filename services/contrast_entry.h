#pragma once
// The entry of one contrast's coefficients on a panel of treatment rows (ten
// at a time, scrolling): <ENTER> or the arrows to move, <F10> to finish,
// <ESC> to abandon; coefficients that do not sum to zero bring a notice.
// ANOVA-1 and ANOVA-2 differ only in their panels and the notice; the
// coefficient table of the report is theirs in common too.
#include <span>
#include <vector>

#include "services/report_sink.h"
#include "ui/kit/kit.h"

namespace services {

inline constexpr int kContrastRows = 10;

struct ContrastPanel {
    const char* frame_name = "";   // "CT_BORD"
    int column = 0, row = 0, width = 0;  // the frame; its height is the visible rows + 8
    const char* frame_title = "";  // title string of the frame
    const char* treat_prefix = ""; // row fields: prefix + row number ("TREAT0")
    const char* coeff_prefix = "";
    int treat_column = 0, coeff_column = 0, first_row = 0;  // of the first visible row
    double sum_tolerance = 0;      // sums of this size or more are refused
    const char* notice_title = ""; // of the sum notice
    bool notice_blank_lines = false;  // an empty line above and below its text
};

struct ContrastEntry {
    std::vector<double> coefficients;  // treatment lo + j has coefficients[j]
    std::vector<bool> entered;
};

// A fresh entry for t treatments: every coefficient 0, none entered.
ContrastEntry new_contrast(int t);

// Runs the entry on the coefficients as they stand (a second call goes on
// from where the first ended). 0 when the coefficients are complete and sum
// to zero within the panel's tolerance; 1 when the user abandoned the contrast.
int ask_contrast(ui::Kit& kit, const ContrastPanel& panel, int lo, ContrastEntry& entry);

// "Orthogonal Contrast:" and the coefficient table in up to three columns of
// "Treat.    Coeff.", ending with the line of the remaining treatments.
void write_contrast_coefficients(ReportSink& out, int lo, std::span<const double> coefficients);

} // namespace services

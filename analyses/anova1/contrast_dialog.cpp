#include "analyses/anova1/contrast_dialog.h"

namespace analyses::anova1 {

namespace {

const services::ContrastPanel kPanel{.frame_name = "CT_BORD",
                                     .column = 15,
                                     .row = 4,
                                     .width = 49,
                                     .frame_title = "~4~~A~~3~~",
                                     .treat_prefix = "TREAT",
                                     .coeff_prefix = "COEFF",
                                     .treat_column = 29,
                                     .coeff_column = 45,
                                     .first_row = 9,
                                     .sum_tolerance = 0.01,
                                     .notice_title = "~4~0~A~ ANOVA-1 ~3~0~",
                                     .notice_blank_lines = false};

} // namespace

int ask_contrast(ui::Kit& kit, int lo, ContrastEntry& entry) { return services::ask_contrast(kit, kPanel, lo, entry); }

} // namespace analyses::anova1

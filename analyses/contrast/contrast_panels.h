#pragma once
// CONTRAST's panels. Each call gives a fresh record.
#include <string>
#include <vector>

#include "ui/kit/field.h"

namespace analyses::contrast {

ui::Field make_hed_ctbd();  // title panel
ui::Field make_esc_ctbd();  // "Press <ESC> to return to the main program menu"

// The number of treatments.
struct TreatmentForm {
    ui::Field frame, count;  // TRT_CTBD, TRT_CTCT
};
TreatmentForm make_trt_ctbd();

// An entry list panel: frame and, per visible row, the number and value fields.
struct ListPanel {
    ui::Field frame;
    std::vector<ui::Field> numbers, values;
};
ListPanel make_lev_ctbd(int visible_rows);  // treatment levels
ListPanel make_men_ctbd(int visible_rows);  // treatment means
ListPanel make_cof_ctbd(int visible_rows);  // orthogonal coefficients

// Error mean square, degrees of freedom and observations per mean.
struct ErrorForm {
    ui::Field frame, ems, df, obs;  // ERR_CTBD, ERR_CTMS, DEG_CTCT, OBS_CTCT
};
ErrorForm make_err_ctbd();
ui::Field make_err_cthp();  // the help beside it
ui::Field make_cas_cthp();  // the help beside the case range

struct VariableForm {
    ui::Field frame, number;  // VAR_CTBD, VAR_CTNM
};
VariableForm make_var_ctbd();

} // namespace analyses::contrast

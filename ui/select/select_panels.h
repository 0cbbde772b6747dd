#pragma once
// The panel fields of the list prompt, the case-range prompt and the
// instructions box of the highlight list. Each call gives a fresh record;
// the forms move them in place while they run.
#include "ui/kit/field.h"

namespace ui {

Field make_get_list();  // GET_LIST: frame of the list prompt
Field make_gl_line();   // GL_LINE: the typed list (65 characters)
Field make_b1getset();  // B1GETSET: "Do you wish to use all cases?"
Field make_gs_cases();  // GS_CASES: number of cases (display only)
Field make_allcases();  // ALLCASES: Yes/No answer
Field make_b2getset();  // B2GETSET: first and last selected case
Field make_firstset();  // FIRSTSET
Field make_lastset();   // LASTSET
Field make_v_help();    // V_HELP: instructions beside the highlight list

// Width and display format of the case-number fields: five digits, as a
// file holds up to 32767 cases.
inline constexpr int case_field_width = 5;
inline constexpr const char* case_number_format = "%5d";

} // namespace ui

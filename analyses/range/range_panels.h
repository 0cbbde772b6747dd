#pragma once
// RANGE's panels. Each call gives a fresh record.
#include <string>

#include "ui/kit/field.h"

namespace analyses::range {

ui::Field make_ra_title();  // title panel

// The menu bar: box, items "Parameters Range Quit" and their descriptions.
struct MenuBar {
    ui::Field box, items, description;
};
MenuBar make_ra_menub();
inline constexpr int kParametersItem = 1, kRangeItem = 2, kQuitItem = 3;

// The parameter screen and its fields, in the order the form visits them.
struct ParameterPanel {
    ui::Field frame;   // RA_BKGND
    ui::Field ofile;   // RA_OFILE, the data file name (display only)
    ui::Field itest, idisk, means, fcase, alpha, varno, iems, iobs, idf;
};
// file_name: the active data file's name, or empty without one.
ParameterPanel make_ra_bkgnd(const std::string& file_name, bool has_file);

ui::Field make_b_keybrd();  // keyboard input box
ui::Field make_o_meann();   // the number of the mean typed
ui::Field make_i_kmean();   // its value
ui::Field make_ra_stat();   // status box
ui::Field make_ra_pass();   // its text

// Choice items of the test and alpha fields, by position (from 1).
inline constexpr const char* kTestItems[] = {"lsd", "Duncan's Multiple Range Test", "Tukey's Test",
                                             "Student-Neuman-Keul's Test"};
inline constexpr const char* kAlphaItems[] = {"0.05", "0.01", "0.10"};

} // namespace analyses::range

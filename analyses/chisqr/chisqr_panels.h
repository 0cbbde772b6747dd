#pragma once
// CHISQR's screens: the menu bar and the parameter panel BACKGRND, whose
// fields keep their values while the menu runs.
#include <string>

#include "datafile/data_file.h"
#include "ui/dialogs/form.h"
#include "ui/kit/field.h"

namespace analyses::chisqr {

class ChisqrMenu {
public:
    ChisqrMenu();
    ui::Menu& menu() { return menu_; }

    static constexpr int parameters = 1, chisqr = 2, quit = 3;

private:
    ui::Field box_, items_, description_;
    ui::Menu menu_;
};

class ParameterPanel {
public:
    explicit ParameterPanel(const datafile::DataFile* df);
    ParameterPanel(const ParameterPanel&) = delete;
    ParameterPanel& operator=(const ParameterPanel&) = delete;

    ui::Field& frame() { return frame_; }
    ui::Form& form() { return form_; }

    bool from_disk() const;
    int rows() const;     // R0
    int columns() const;  // C0
    int first_case() const;
    int variable() const;
    std::string row_list() const;     // "*" when blank
    std::string column_list() const;

private:
    ui::Field frame_, file_, disk_, nrows_, fcase_, ncols_, varno_, userow_, usecol_;
    ui::Form form_;
};

} // namespace analyses::chisqr

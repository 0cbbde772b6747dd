#pragma once
// PROBABIL's screens: the calculator menu and the panel of one calculator
// (a frame with the calculator's title, its prompts and input fields, and a
// result field). The records are built afresh for every use, so nothing
// typed in one run is carried into the next.
#include <array>
#include <string>

#include "ui/dialogs/form.h"
#include "ui/kit/field.h"

namespace analyses::probabil {

inline constexpr int kMaxInputs = 3;

// One input line. A whole-number field (degrees of freedom) has limits
// low..high; a real-valued field has low = high = 0.
struct InputSpec {
    const char* prompt = "";
    int low = 0;
    int high = 0;
    bool whole() const { return low != 0 || high != 0; }
};

struct PanelSpec {
    const char* title = "";  // the calculator's title inside the frame
    int input_count = 0;
    std::array<InputSpec, kMaxInputs> inputs{};
    const char* result_label = "";
};

// The values typed into a panel, in the order of its inputs; whole-number
// fields read with the integer conversion, the others with the
// floating-point one.
using PanelValues = std::array<double, kMaxInputs>;

class CalculatorPanel {
public:
    explicit CalculatorPanel(const PanelSpec& spec);
    CalculatorPanel(const CalculatorPanel&) = delete;
    CalculatorPanel& operator=(const CalculatorPanel&) = delete;

    ui::Form& form() { return form_; }
    PanelValues values() const;
    // Writes the value into the result field with "%10.7lf" (with "%.7e"
    // when that is too long for the field) and redraws it.
    void show_result(ui::Kit& kit, double value);

private:
    PanelSpec spec_;
    ui::Field frame_;
    ui::Field title_;
    std::array<ui::Field, kMaxInputs> inputs_;
    ui::Field result_;
    ui::Form form_;
};

// The calculator menu: a bar of hot-key words with the description of the
// highlighted one beneath.
class CalculatorMenu {
public:
    CalculatorMenu();
    CalculatorMenu(const CalculatorMenu&) = delete;
    CalculatorMenu& operator=(const CalculatorMenu&) = delete;

    ui::Menu& menu() { return menu_; }

private:
    ui::Field box_;
    ui::Field items_;
    ui::Field description_;
    ui::Menu menu_;
};

// The menu's last item, "Exit To Main Menu".
inline constexpr int kExitItem = 7;

} // namespace analyses::probabil

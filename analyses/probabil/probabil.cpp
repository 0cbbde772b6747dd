#include "analyses/probabil/probabil.h"

#include <array>
#include <cmath>

#include "analyses/probabil/calculators.h"
#include "analyses/probabil/panels.h"
#include "datafile/errors.h"
#include "stats/probability.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/kit/kit.h"

namespace analyses::probabil {

namespace {

// What a calculator makes of its panel's values: a result, or the text of
// the box that refuses them (the panel is then filled again).
struct Outcome {
    const char* refusal = nullptr;
    double value = 0;
};

struct Calculator {
    PanelSpec panel;
    Outcome (*compute)(const PanelValues& v);
};

int whole(double v) { return static_cast<int>(v); }

Outcome chi_square(const PanelValues& v)
{
    const double x = v[1];
    // The series has no meaning for these; the kernel would give -1.
    if (std::isnan(x) || x < 0) return {.refusal = "ERROR : Chi-Square value must not be negative"};
    if (std::isinf(x)) return {.refusal = "ERROR : Chi-Square value is too large"};
    return {.value = chi_square_probability(whole(v[0]), x)};
}

// FISDIS gives 1 for F = 0; a negative F has no probability, and its
// sentinel -1 would read as one, so it is refused like a negative chi-square.
Outcome fisher_f(const PanelValues& v)
{
    const double f = v[2];
    if (std::isnan(f) || f < 0) return {.refusal = "ERROR : F value must not be negative"};
    return {.value = stats::FISDIS(f, whole(v[0]), whole(v[1]))};
}

Outcome normal(const PanelValues& v) { return {.value = normal_probability(v[0])}; }

Outcome inverse_normal(const PanelValues& v)
{
    if (!(v[0] > 0 && v[0] < 1)) return {.refusal = "Your proportion must be between 0 and 1"};
    return {.value = stats::GAUSIN(v[0])};
}

Outcome student_t(const PanelValues& v) { return {.value = student_t_probability(v[1], whole(v[0]))}; }

Outcome inverse_student_t(const PanelValues& v)
{
    if (!(v[0] > 0 && v[0] < 1)) return {.refusal = "Your probability must be between 0 and 1"};
    // Below about 1e-308 the critical value of 1 or 2 df is beyond the
    // largest double; "inf" in the result field would read as a value.
    const double t = stats::STUDIN(whole(v[1]), v[0]);
    if (!std::isfinite(t)) return {.refusal = "ERROR : T value too large for this probability"};
    return {.value = t};
}

constexpr const char* kDfPrompt = " Enter the number of degrees of freedom (1 - 1000) :";
constexpr const char* kProbabilityPrompt = " Enter the probability at which to evaluate the function (0 - 1) :";

// In menu order.
const std::array<Calculator, 6> kCalculators{{
    {{"CHI-SQUARE PROBABILITY", 2,
      {{{" Enter the number of degrees of freedom (1 - 300) :", 1, 300}, {" Enter the Chi-Square value :"}}},
      " Probability :"},
     chi_square},
    {{"FISHER'S F PROBABILITY", 3,
      {{{" Enter the number of degrees of freedom for numerator (1 - 1000) :", 1, 1000},
        {" Enter the number of degrees of freedom for denominator (1 - 1000) :", 1, 1000},
        {" Enter the F value :"}}},
      " Probability :"},
     fisher_f},
    {{"NORMAL PROBABILITY", 1, {{{" Enter the normalized Z value :"}}}, " Probability :"}, normal},
    {{"INVERSE OF NORMAL DISTRIBUTION", 1, {{{kProbabilityPrompt}}}, " Standardized Z value :"},
     inverse_normal},
    {{"STUDENT'S T PROBABILITY", 2, {{{kDfPrompt, 1, 1000}, {" Enter the T value :"}}}, " Probability :"},
     student_t},
    {{"INVERSE OF STUDENT'S T DISTRIBUTION", 2, {{{kProbabilityPrompt}, {kDfPrompt, 1, 1000}}},
      " Student's T value :"},
     inverse_student_t},
}};

// One calculator: fill the panel (Esc goes back to the menu), compute, show
// the result for at most 20 seconds, close the panel.
void run_calculator(ui::Kit& kit, const Calculator& calculator)
{
    CalculatorPanel panel(calculator.panel);
    ui::form_open(kit, panel.form(), nullptr, 0, 0);
    while (ui::form_run(kit, panel.form()) == 0) {
        const Outcome outcome = calculator.compute(panel.values());
        if (outcome.refusal != nullptr) {
            // The box shows the refusal alone, with no stale system reason.
            ui::message_error(kit, "Press <ENTER> to continue", outcome.refusal);
            continue;
        }
        panel.show_result(kit, outcome.value);
        ui::wait_key(kit, 20);
        break;
    }
    ui::form_close(kit, panel.form());
}

} // namespace

int probabil_entry(ui::Kit& kit, datafile::DataFile*)
{
    CalculatorMenu menu;
    int first = 1;
    for (;;) {
        const int item = ui::pick_menu(kit, menu.menu(), first, 0);
        if (item <= 0 || item >= kExitItem) break;
        first = item;
        run_calculator(kit, kCalculators[static_cast<std::size_t>(item - 1)]);
    }
    ui::clear_screen(kit);
    return 0;
}

} // namespace analyses::probabil

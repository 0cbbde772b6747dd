#include "analyses/factor/factor_reading.h"

#include <cmath>
#include <new>

#include "analyses/factor/factor_panels.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/group_level.h"
#include "services/numeric_variables.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/format/fmt.h"
#include "ui/kit/key_codes.h"
#include "ui/text/field_numbers.h"

namespace analyses::factor {

namespace {

constexpr const char* kTitle = "FACTOR";

enum class Read { value, missing, failed };

Read read_number(const datafile::DataFile& df, int v, double& out)
{
    datafile::VarValue value;
    if (datafile::getvar(df, v, value) != 0 || value.is_text()) return Read::failed;
    if (value.number == datafile::missing_value()) return Read::missing;
    out = value.number;
    return Read::value;
}

bool is_missing(double v) { return v == static_cast<double>(datafile::missing_value()); }

// 1 when the user pressed <ESC> in the box.
int read_failure(ui::Kit& kit, int variable, int c)
{
    return ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure while reading variable %d in case %d.", variable, c), 0, 0);
}

} // namespace

std::size_t cell_number(const std::vector<FactorVariable>& factors, const std::vector<int>& d)
{
    std::size_t c = 0;
    for (std::size_t i = 0; i < factors.size(); ++i)
        c = c * static_cast<std::size_t>(factors[i].levels()) + static_cast<std::size_t>(d[i]);
    return c;
}

int read_factor_data(ui::Kit& kit, datafile::DataFile& df, const FactorRequest& request, CellArrays& cells)
{
    const std::size_t n = static_cast<std::size_t>(cell_count(request.factors));
    const double missing = datafile::missing_value();
    try {
        cells.y.assign(request.responses.size(), std::vector<double>(n, missing));
        cells.x.assign(request.covariance ? n : 0, missing);
    } catch (const std::bad_alloc&) {
        ui::message_error(kit, kTitle, "ERROR: Out of memory in getdat()");
        return 1;
    }
    ui::Field box = make_fac_cnb();
    ui::Field number = make_fac_cn();
    ui::show_field(kit, box, ui::show_mode::window);
    auto done = [&](int status) {
        ui::close_field(kit, box);
        ui::clear_screen(kit);
        return status;
    };
    std::vector<int> d(request.factors.size());
    for (int c = request.first; c <= request.last; ++c) {
        number.set_text(ui::fmt("%3d", c));
        ui::show_field(kit, number, ui::show_mode::redraw);
        if (datafile::getcase(df, c) != 0) {
            if (ui::errbox(kit, kTitle, ui::fmt("ERROR: Failure getting case number %d from file.", c), 0, 0) == 1)
                return done(1);
            continue;
        }
        if (datafile::case_selected() == 0) continue;
        bool skip = false;
        for (std::size_t i = 0; i < request.factors.size() && !skip; ++i) {
            const FactorVariable& f = request.factors[i];
            double x = 0;
            const Read r = read_number(df, f.number, x);
            if (r == Read::failed) {
                if (read_failure(kit, f.number, c) == 1) return done(1);
                skip = true;
                break;
            }
            if (r == Read::missing) x = missing;
            const std::optional<int> level = services::rounded_level_index(x, f.lo, f.hi);
            if (!level) {
                const double shown = std::isfinite(x) ? std::floor(x + 0.5) : x;
                ui::message_error(
                    kit, kTitle,
                    ui::fmt("ERROR: Variable %d, case %d, is %.2f, outside of the given range.", f.number, c, shown));
                return done(1);
            }
            d[i] = *level;
        }
        if (skip) continue;
        const std::size_t cell = cell_number(request.factors, d);
        if (request.covariance) {
            double x = 0;
            const Read r = read_number(df, request.covariate, x);
            if (r == Read::failed && read_failure(kit, request.covariate, c) == 1) return done(1);
            if (r == Read::value) cells.x[cell] = x;
        }
        for (std::size_t v = 0; v < request.responses.size(); ++v) {
            double y = 0;
            const Read r = read_number(df, request.responses[v], y);
            if (r == Read::failed) {
                if (read_failure(kit, request.responses[v], c) == 1) return done(1);
                continue;
            }
            // A missing value never empties a cell an earlier case filled.
            if (r == Read::missing) continue;
            if (!is_missing(cells.y[v][cell])) {
                ui::message_error(kit, kTitle, ui::fmt("ERROR: Duplicate factor combination in case %d", c));
                return done(1);
            }
            cells.y[v][cell] = y;
        }
    }
    return done(0);
}

bool covariate_complete(const std::vector<double>& x)
{
    for (double v : x)
        if (is_missing(v)) return false;
    return true;
}

int estimate_missing(ui::Kit& kit, const FactorRequest& request, std::size_t r, std::vector<double>& y, int& missing)
{
    missing = 0;
    const std::size_t nf = request.factors.size();
    std::vector<int> d(nf, 0);
    for (std::size_t c = 0; c < y.size(); ++c) {
        // Level indices of cell c.
        std::size_t rest = c;
        for (std::size_t i = nf; i-- > 0;) {
            const std::size_t n = static_cast<std::size_t>(request.factors[i].levels());
            d[i] = static_cast<int>(rest % n);
            rest /= n;
        }
        if (!is_missing(y[c])) continue;
        ++missing;
        ui::Field box = make_miss_b();
        for (std::size_t i = 0; i < nf; ++i) {
            const FactorVariable& f = request.factors[i];
            box.set_row_text(5 + static_cast<int>(i),
                             ui::fmt("   %-15.15s %-23.23s %2d %14d", request.model.factor_names[i].c_str(),
                                     f.description.c_str(), f.number, f.lo + d[i]));
        }
        ui::Field title = make_miss_var();
        const std::string text = ui::fmt("Variable: %.45s", request.response_descriptions[r].c_str());
        const int pad = std::max(0, (title.width - static_cast<int>(text.size())) / 2);
        title.set_text(std::string(static_cast<std::size_t>(pad), ' ') + text);
        ui::Field estimate = make_estimate();
        ui::show_field(kit, box, ui::show_mode::window);
        ui::show_field(kit, title, ui::show_mode::redraw);
        int key = 0;
        for (;;) {
            ui::show_field(kit, estimate, ui::show_mode::redraw);
            key = ui::edit_field(kit, estimate, ui::edit_input_colour);
            if (key == ui::key::esc) break;
            if (key != ui::key::enter && key != ui::key::enter_unchanged) continue;
            // An estimate typed must be a number; a blank field is 0.
            if (ui::check_real_number(kit, estimate) == 0) break;
        }
        ui::close_field(kit, box);
        if (key == ui::key::esc) return 1;
        const double v = ui::read_real(estimate.text());
        y[c] = std::isfinite(v) ? v : 0.0;
    }
    return 0;
}

} // namespace analyses::factor

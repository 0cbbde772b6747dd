#include "analyses/multireg/multireg_reading.h"

#include "datafile/numeric_fields.h"
#include "datafile/selection.h"
#include "analyses/multireg/multireg_report.h"
#include "services/case_pass.h"
#include "services/store_values.h"
#include "ui/dialogs/dialogs.h"
#include "ui/format/fmt.h"

namespace analyses::multireg {

namespace {

constexpr const char* kErrorTitle = "Press <ENTER> to continue";

// The model variables of the case in the buffer; false when one is missing.
bool case_values(const datafile::NumericFields& fields, std::vector<double>& x)
{
    for (std::size_t v = 0; v < fields.size(); ++v) {
        const std::optional<float> value = fields.value(v);
        if (!value) return false;
        x[v] = *value;
    }
    return true;
}

void missing_case(ui::Kit& kit, int c)
{
    ui::message_error(kit, kErrorTitle, ui::fmt("ERROR : Missing values in data case %d", c));
}

} // namespace

int read_multireg_data(ui::Kit& kit, datafile::DataFile& df, const MultiregRequest& request,
                       ui::Progress& progress, stats::kernels::CrossProductMatrix& m)
{
    const datafile::NumericFields fields(df, request.variables);
    std::vector<double> x(request.variables.size());
    bool missing = false;
    const services::CasePass pass = services::read_cases(
        df, request.first, request.last, progress, services::ProgressEvery::tenth_and_last, [&](int c) {
            if (!case_values(fields, x)) {
                missing_case(kit, c);
                missing = true;
                return false;
            }
            m.add(x);
            return true;
        });
    if (pass.status != 0) {
        ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
        return 1;
    }
    return missing ? 1 : 0;
}

int residual_pass(ui::Kit& kit, datafile::DataFile& df, const MultiregRequest& request, const MultiregResult& r,
                  bool with_table, const ResidualStorage& storage, services::ReportSink& out)
{
    if (with_table) write_residual_head(out);
    const datafile::NumericFields fields(df, request.variables);
    std::vector<double> x(request.variables.size());
    DurbinWatson dw;
    int missing_at = 0;
    // The residual of the case in the buffer, into the table and the statistic.
    auto residual = [&](int c, Residual& e) {
        if (!case_values(fields, x)) {
            missing_at = c;
            return false;
        }
        e = residual_of(r, x);
        dw.add(e.residual);
        if (with_table) write_residual_line(out, c, x.back(), e);
        return true;
    };
    if (storage.store) {
        const services::StoreOutcome done =
            services::store_values(df, request.first, request.last, [&](services::CaseValues& values) {
                if (datafile::case_selected() == 0) return services::CaseAction::skip;
                Residual e;
                if (!residual(values.case_number(), e)) return services::CaseAction::stop;
                values.set(storage.variable, e.residual);
                return services::CaseAction::write;
            });
        if (!done.ok()) {
            ui::errbox(kit, kErrorTitle, ui::fmt("ERROR : %s() failed", done.failed_call ? done.failed_call : "putvar"),
                       0, 0);
            return 1;
        }
    } else {
        ui::Progress quiet(kit);
        const services::CasePass pass = services::read_cases(
            df, request.first, request.last, quiet, services::ProgressEvery::tenth_and_last, [&](int c) {
                Residual e;
                return residual(c, e);
            });
        if (pass.status != 0) {
            ui::errbox(kit, kErrorTitle, "ERROR : getcase() failed", 0, 0);
            return 1;
        }
    }
    if (missing_at != 0) {
        missing_case(kit, missing_at);
        return 1;
    }
    write_residual_end(out, with_table, dw.statistic());
    return 0;
}

} // namespace analyses::multireg

#include "analyses/hierarch/hierarch_reading.h"

#include <optional>

#include "datafile/selection.h"
#include "services/case_pass.h"
#include "ui/dialogs/dialogs.h"

namespace analyses::hierarch {

void read_hierarchy(ui::Kit& kit, datafile::DataFile& df, const HierarchRequest& q, ui::Progress& progress,
                    std::vector<std::vector<stats::kernels::CellSums>>& cells)
{
    std::vector<double> values(q.groupings.size());
    for (int c = q.first; c <= q.last; ++c) {
        progress.update(c);
        if (datafile::getcase(df, c) != 0) {
            ui::errbox(kit, "File read ERROR", "Getcase while getting values.", 0, 0);
            continue;
        }
        if (datafile::case_selected() == 0) continue;
        bool placed = true;
        for (std::size_t r = 0; r < q.groupings.size() && placed; ++r) {
            const std::optional<float> x = services::numeric_value(df, q.groupings[r].var);
            if (x)
                values[r] = *x;
            else
                placed = false;
        }
        const std::optional<std::size_t> cell = placed ? cell_of(q.groupings, values) : std::nullopt;
        if (!cell) continue;
        for (std::size_t k = 0; k < q.responses.size(); ++k) {
            const std::optional<float> y = services::numeric_value(df, q.responses[k]);
            if (y) cells[k][*cell].add(*y);
        }
    }
    progress.show(q.last);
}

} // namespace analyses::hierarch

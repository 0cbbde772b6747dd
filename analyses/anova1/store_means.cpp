#include "analyses/anova1/store_means.h"

namespace analyses::anova1 {

services::StoreOutcome store_means(datafile::DataFile& df, int group, int lo, const std::vector<int>& dependents,
                                   const std::vector<std::vector<double>>& means)
{
    const int t = means.empty() ? 0 : static_cast<int>(means.front().size());
    const int first = df.ncases() + 1;
    return services::store_values(df, first, first + t - 1, [&](services::CaseValues& c) {
        const int j = c.case_number() - first;
        c.set(group, lo + j);
        for (std::size_t i = 0; i < dependents.size(); ++i)
            c.set(dependents[i], means[i][static_cast<std::size_t>(j)]);
        return services::CaseAction::write;
    });
}

} // namespace analyses::anova1

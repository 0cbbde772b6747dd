#include "analyses/anova1/store_means.h"

namespace analyses::anova1 {

int store_means(datafile::DataFile& df, int group, int lo, const std::vector<int>& dependents,
                const std::vector<std::vector<double>>& means)
{
    const int before = df.ncases();
    const std::size_t t = means.empty() ? 0 : means.front().size();
    for (std::size_t j = 0; j < t; ++j) {
        if (int rc = datafile::blankcase(df); rc != 0) return rc;
        if (int rc = datafile::putvar(df, group, datafile::VarValue::of_number(static_cast<float>(lo + static_cast<int>(j)))); rc != 0)
            return rc;
        for (std::size_t i = 0; i < dependents.size(); ++i) {
            const float m = static_cast<float>(means[i][j]);
            if (int rc = datafile::putvar(df, dependents[i], datafile::VarValue::of_number(m)); rc != 0) return rc;
        }
        if (int rc = datafile::putcase(df, before + 1 + static_cast<int>(j)); rc != 0) return rc;
    }
    return 0;
}

} // namespace analyses::anova1

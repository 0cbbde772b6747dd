#include "analyses/anova2/store_means.h"

namespace analyses::anova2 {

services::StoreOutcome StoredMeans::append(datafile::DataFile& df, int g2, int lo2, int b)
{
    first_ = df.ncases() + 1;
    b_ = b;
    return services::store_values(df, first_, first_ + b + 2, [&](services::CaseValues& c) {
        const int j = c.case_number() - first_;
        if (j < b) c.set(g2, lo2 + j);
        return services::CaseAction::write;
    });
}

services::StoreOutcome StoredMeans::store(datafile::DataFile& df, int response, const std::vector<double>& means,
                                          double cv, double lsd) const
{
    return services::store_values(df, first_, first_ + b_ + 2, [&](services::CaseValues& c) {
        const int j = c.case_number() - first_;
        if (j < b_)
            c.set(response, means[static_cast<std::size_t>(j)]);
        else if (j == b_ + 1)
            c.set(response, cv);
        else if (j == b_ + 2)
            c.set(response, lsd);
        else
            return services::CaseAction::skip;
        return services::CaseAction::write;
    });
}

} // namespace analyses::anova2

#include "analyses/anova2/store_means.h"

#include "datafile/missing_value.h"

namespace analyses::anova2 {

namespace {

int write_value(datafile::DataFile& df, int c, int var, double x)
{
    if (int rc = datafile::getcase(df, c); rc != 0) return rc;
    if (int rc = datafile::putvar(df, var, datafile::VarValue::of_number(static_cast<float>(x))); rc != 0) return rc;
    return datafile::putcase(df, c);
}

} // namespace

int StoredMeans::append(datafile::DataFile& df, int g2, int lo2, int b)
{
    if (df.ncases() + b + 3 > datafile::kMaxCases) return -2;
    first_ = df.ncases() + 1;
    b_ = b;
    for (int j = 0; j < b + 3; ++j) {
        if (int rc = datafile::blankcase(df); rc != 0) return rc;
        if (j >= b) continue;
        if (int rc = datafile::putvar(df, g2, datafile::VarValue::of_number(static_cast<float>(lo2 + j))); rc != 0)
            return rc;
        if (int rc = datafile::putcase(df, first_ + j); rc != 0) return rc;
    }
    return 0;
}

int StoredMeans::store(datafile::DataFile& df, int response, const std::vector<double>& means, double cv,
                       double lsd) const
{
    for (int j = 0; j < b_ && j < static_cast<int>(means.size()); ++j)
        if (int rc = write_value(df, first_ + j, response, means[static_cast<std::size_t>(j)]); rc != 0) return rc;
    if (int rc = write_value(df, first_ + b_ + 1, response, cv); rc != 0) return rc;
    return write_value(df, first_ + b_ + 2, response, lsd);
}

} // namespace analyses::anova2

#pragma once
// The b + 3 cases ANOVA-2 appends for the means over the second group
// variable: case j holds level lo2 + j and, per response, its mean; case b
// stays blank; cases b + 1 and b + 2 receive the CV and the LSD.
#include <vector>

#include "datafile/data_file.h"
#include "services/store_values.h"

namespace analyses::anova2 {

class StoredMeans {
public:
    // Appends the cases and writes the levels (refused before any change when
    // the file has no room for them).
    services::StoreOutcome append(datafile::DataFile& df, int g2, int lo2, int b);
    // One response's column: means[j] for level j (the missing value for a
    // level without data), then the CV and the LSD.
    services::StoreOutcome store(datafile::DataFile& df, int response, const std::vector<double>& means, double cv,
                                 double lsd) const;

private:
    int first_ = 0;  // case number of the first appended case
    int b_ = 0;
};

} // namespace analyses::anova2

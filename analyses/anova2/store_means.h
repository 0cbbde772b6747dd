#pragma once
// The b + 3 cases ANOVA-2 appends for the means over the second group
// variable: case j holds level lo2 + j and, per response, its mean; case b
// stays blank; cases b + 1 and b + 2 receive the CV and the LSD.
#include <vector>

#include "datafile/data_file.h"

namespace analyses::anova2 {

class StoredMeans {
public:
    // Appends the cases and writes the levels. 0, or the store's status of the
    // first operation that failed (cases appended before it stay in the file);
    // -2 when the file has no room for b + 3 more cases (nothing appended).
    int append(datafile::DataFile& df, int g2, int lo2, int b);
    // One response's column: means[j] for level j (the missing value for a
    // level without data), then the CV and the LSD. 0 or the failed status.
    int store(datafile::DataFile& df, int response, const std::vector<double>& means, double cv, double lsd) const;

private:
    int first_ = 0;  // case number of the first appended case
    int b_ = 0;
};

} // namespace analyses::anova2

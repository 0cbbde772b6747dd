#pragma once
// A data file for the prompt tests, built from a readable table and open for
// the test's duration.
#include <gtest/gtest.h>

#include <string>

#include "datafile/data_file.h"
#include "tests/fixtures/fixture.h"

namespace select_test {

class OpenFile {
public:
    explicit OpenFile(const std::string& table)
    {
        fixtures::build_data_file(dir_ / "T", table);
        int rc = datafile::initdfn(df_, dir_ / "T");
        EXPECT_EQ(rc, 0);
    }
    datafile::DataFile* get() const { return df_.get(); }

private:
    fixtures::TempDir dir_;
    datafile::DataFilePtr df_;
};

// n numeric variables V1..Vn and one case.
inline std::string numeric_table(int n)
{
    std::string t = "title Many variables\n";
    for (int v = 1; v <= n; ++v) t += "var N 5.1 V" + std::to_string(v) + "\n";
    t += "data\n";
    for (int v = 1; v <= n; ++v) t += "1 ";
    return t + "\n";
}

// One numeric variable and cases 1..n.
inline std::string cases_table(int n)
{
    std::string t = "var N 5.0 Plot\ndata\n";
    for (int c = 1; c <= n; ++c) t += std::to_string(c) + "\n";
    return t;
}

} // namespace select_test

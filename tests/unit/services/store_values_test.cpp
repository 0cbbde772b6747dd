// Storing results into the data file: ranges of cases and new variables.
#include <gtest/gtest.h>

#include <cstring>

#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "datafile/selection.h"
#include "services/store_values.h"
#include "tests/fixtures/fixture.h"

namespace {

using services::CaseAction;
using services::CaseValues;
using services::StoreOutcome;

class Store : public ::testing::Test {
protected:
    void open(const std::string& table)
    {
        fixtures::build_data_file(dir / "s", table);
        ASSERT_EQ(datafile::initdfn(df, dir / "s"), 0);
    }
    // Variable v of case c as read back from disk through a fresh handle.
    datafile::VarValue read_back(int c, int v)
    {
        datafile::DataFilePtr again;
        datafile::closedfn(df);
        EXPECT_EQ(datafile::initdfn(again, dir / "s"), 0);
        datafile::VarValue out;
        EXPECT_EQ(datafile::getcase(*again, c), 0);
        EXPECT_EQ(datafile::getvar(*again, v, out), 0);
        datafile::closedfn(again);
        EXPECT_EQ(datafile::initdfn(df, dir / "s"), 0);
        return out;
    }
    fixtures::TempDir dir;
    datafile::DataFilePtr df;
};

const char* kTrial = "size 20\nvar N 3.0 g\nvar N 5.1 y\nvar T 4 name\ndata\n1 4.0 a\n2 5.0 b\n1 6.0 c\n";

TEST_F(Store, HeaderExampleAppendsOneCasePerTreatment)
{
    open(kTrial);
    const float missing = datafile::missing_value();
    const int group = 1, lo = 1, t = 3;
    const std::vector<int> vars{2};
    const std::vector<std::vector<double>> means{{5.0, 5.0, missing}};
    const int first = df->ncases() + 1;
    const StoreOutcome out = services::store_values(*df, first, first + t - 1, [&](CaseValues& c) {
        const int j = c.case_number() - first;
        c.set(group, lo + j);
        for (std::size_t k = 0; k < vars.size(); ++k) c.set(vars[k], means[k][j]);
        return CaseAction::write;
    });
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.appended, 3);
    EXPECT_EQ(df->ncases(), 6);
    EXPECT_EQ(read_back(4, 1).number, 1.0f);
    EXPECT_EQ(read_back(6, 1).number, 3.0f);
    EXPECT_EQ(read_back(5, 2).number, 5.0f);
    EXPECT_EQ(read_back(6, 2).number, missing);  // a treatment without data: blank
}

TEST_F(Store, FillsExistingCasesFromTheirOwnValuesAndRunsPastTheEnd)
{
    open(kTrial);
    // Cases 2..5: y doubled where there is a y, case 3 left alone; 4 and 5 are new.
    const StoreOutcome out = services::store_values(*df, 2, 5, [](CaseValues& c) {
        if (c.case_number() == 3) return CaseAction::skip;
        datafile::VarValue y;
        datafile::getvar(c.file(), 2, y);
        c.set(2, y.number == datafile::missing_value() ? 0.0 : 2.0 * y.number);
        c.set(3, "new");
        return CaseAction::write;
    });
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.appended, 2);
    EXPECT_EQ(read_back(1, 2).number, 4.0f);
    EXPECT_EQ(read_back(2, 2).number, 10.0f);
    EXPECT_EQ(read_back(2, 3).text, "new");
    EXPECT_EQ(read_back(3, 2).number, 6.0f);
    EXPECT_EQ(read_back(3, 3).text, "c");
    EXPECT_EQ(read_back(4, 2).number, 0.0f);
    EXPECT_EQ(read_back(5, 1).number, datafile::missing_value());  // untouched in a new case
}

TEST_F(Store, StopEndsThePassWithoutFailing)
{
    open(kTrial);
    const StoreOutcome out = services::store_values(*df, 1, 3, [](CaseValues& c) {
        if (c.case_number() == 2) return CaseAction::stop;
        c.set(2, 9.0);
        return CaseAction::write;
    });
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.written, 1);
    EXPECT_EQ(read_back(2, 2).number, 5.0f);
}

TEST_F(Store, RefusedBeforeAnyCall)
{
    open(kTrial + std::string("set cases 32765\n"));
    struct Case {
        int first, last;
        const char* reason;
    } cases[] = {
        {0, 1, "Cases can only be stored from case 1 to 32766"},
        {32767, 32767, "Cases can only be stored from case 1 to 32766"},
        {32766, 32768, "The file would pass 32767 cases"},
    };
    for (const Case& c : cases) {
        int calls = 0;
        const StoreOutcome out = services::store_values(*df, c.first, c.last, [&](CaseValues&) {
            ++calls;
            return CaseAction::write;
        });
        EXPECT_EQ(out.status, -1) << c.first;
        EXPECT_EQ(out.failed_call, nullptr);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(datafile::last_error_text(), c.reason);
        EXPECT_EQ(df->ncases(), 32765);
    }
    // The last case the file can take.
    EXPECT_TRUE(services::store_values(*df, 32766, 32767, [](CaseValues&) { return CaseAction::write; }).ok());
    EXPECT_EQ(df->ncases(), 32767);
}

TEST_F(Store, AFailedPutvarEndsThePassAndCountsTrue)
{
    open(kTrial);
    struct Case {
        int variable;
        double value;
        int status;
        const char* reason;
    } cases[] = {
        {2, 1e300, -1, "Number too large to store in a data file"},
        {9, 1.0, 22, "Invalid argument"},
    };
    for (const Case& c : cases) {
        const StoreOutcome out = services::store_values(*df, 3, 5, [&](CaseValues& v) {
            v.set(2, 7.0);
            if (v.case_number() == 4) v.set(c.variable, c.value);
            return CaseAction::write;
        });
        EXPECT_EQ(out.status, c.status);
        EXPECT_STREQ(out.failed_call, "putvar");
        EXPECT_EQ(out.failed_at, 4);
        EXPECT_EQ(out.written, 1);   // case 3 only
        EXPECT_EQ(out.appended, 1);  // case 4, left blank
        const int code = datafile::error_number();
        EXPECT_EQ(code > 0 ? datafile::error_message(code) : datafile::last_error_text(), c.reason);
        EXPECT_EQ(read_back(4, 2).number, datafile::missing_value());
        EXPECT_EQ(df->ncases(), 4);
        // Start again on the original three cases.
        datafile::closedfn(df);
        open(kTrial);
    }
}

TEST_F(Store, DefineVariablesAllOrNothing)
{
    open(kTrial);  // 20 bytes, 12 used: 8 free
    auto def = [](char type, int width, const char* d) {
        datafile::VarInfo v;
        v.type = type;
        v.width = static_cast<std::int16_t>(width);
        v.description = d;
        return v;
    };
    std::vector<datafile::VarInfo> too_many{def('N', 12, "a"), def('N', 4, "b"), def('T', 1, "c")};
    std::vector<datafile::VarInfo> bad_text{def('T', 0, "a")};
    for (auto* defs : {&too_many, &bad_text}) {
        const StoreOutcome out = services::define_variables(*df, *defs);
        EXPECT_EQ(out.status, -1);
        EXPECT_EQ(out.written, 0);
        EXPECT_EQ(df->nvars(), 3);
    }
    EXPECT_EQ(datafile::last_error_text(), "A text variable must be 1 to 65 characters wide");
    std::vector<datafile::VarInfo> fits{def('N', 12, "mean"), def('T', 4, "tag")};
    const StoreOutcome out = services::define_variables(*df, fits);
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.written, 2);
    EXPECT_EQ(fits[0].number, 4);
    EXPECT_EQ(fits[1].number, 5);
    EXPECT_EQ(df->free(), 0);
    EXPECT_EQ(read_back(2, 4).number, datafile::missing_value());
}

} // namespace

#pragma once
// The reading pass of an analysis: cases first..last read with getcase, the
// progress panel brought up to date, deselected cases (case-selected flag 0)
// passed over, and each selected case handed to the caller, whose case
// buffer then holds it (getvar reads its values).
//
//     ui::Progress progress(kit);
//     progress.start();
//     CasePass pass = read_cases(df, first, last, progress, ProgressEvery::tenth_and_last,
//                                [&](int c) { ...getvar...; return true; });
//     if (pass.status != 0) errbox(... pass.failed_case ...);
#include <functional>
#include <optional>

#include "datafile/data_file.h"
#include "ui/progress/progress.h"

namespace services {

enum class ProgressEvery {
    tenth_and_last,  // cases divisible by 10, and the last one
    every_case,
};

struct CasePass {
    int status = 0;       // getcase's status when a case could not be read, else 0
    int failed_case = 0;  // that case
    bool stopped = false; // the visitor ended the pass
    int selected = 0;     // cases handed to the visitor
};

// visit returns false to end the pass.
CasePass read_cases(datafile::DataFile& df, int first, int last, ui::Progress& progress, ProgressEvery every,
                    const std::function<bool(int case_number)>& visit);

// The value of numeric variable n in the case buffer, or nullopt when it is
// the missing value (compared as single-precision reals) or cannot be read.
// A pass over many cases looks its variables up once with
// datafile::NumericFields instead.
std::optional<float> numeric_value(const datafile::DataFile& df, int n);

} // namespace services

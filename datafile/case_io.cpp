// getcase, putcase, blankcase: whole records through the case file.
#include <cstring>

#include "datafile/data_file.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/io.h"
#include "datafile/selection.h"

namespace datafile {

namespace {

int out_of_range()
{
    set_error_number(kErrOutOfRange);
    return kErrOutOfRange;
}

} // namespace

int getcase(DataFile& df, int n)
{
    if (n < 1 || n > df.ncases_)
        return out_of_range();
    const ssize_t got = df.dat_.read(n, df.casebuf_.data());
    if (got < 0)
        return set_error_from_errno();
    df.curcase_ = n - 1;
    if (got != static_cast<ssize_t>(df.casebuf_.size()))
        return fail_with_text("Damaged data file: " + df.dat_path_ + " ends inside case " +
                              std::to_string(n));
    if (df.casebuf_[0] != kCaseMarker)
        return fail_with_text("Invalid VERDA file structure detected");
    detail::note_case_selected(
        selection_active() ? evaluate_selection(selection_criteria(), &df, n) : 1);
    return 0;
}

int putcase(DataFile& df, int n)
{
    if (df.read_only_)
        return detail::refuse_read_only();
    if (n < 1 || n > df.ncases_)
        return out_of_range();
    df.casebuf_[0] = kCaseMarker;
    if (df.dat_.write(n, df.casebuf_.data()) != 0)
        return set_error_from_errno();
    df.curcase_ = n - 1;
    return 0;
}

int blankcase(DataFile& df)
{
    if (df.read_only_)
        return detail::refuse_read_only();
    if (df.ncases_ >= kMaxCases)
        return fail_with_text("The file is full: 32767 cases");  // short: it ends an error box line
    std::memset(df.casebuf_.data(), ' ', df.casebuf_.size());
    df.casebuf_[0] = kCaseMarker;
    if (df.dat_.write(df.ncases_ + 1, df.casebuf_.data()) != 0)
        return set_error_from_errno();
    // The count in the header changes only after the case is on disk, and the
    // count in memory only after the header says so.
    const int count = df.ncases_ + 1;
    const std::uint8_t le[2] = {static_cast<std::uint8_t>(count & 0xFF),
                                static_cast<std::uint8_t>(count >> 8)};
    if (io::write_at(df.txtfd_, le, 2, 2) != 0)
        return set_error_from_errno();
    df.ncases_ = count;
    df.curcase_ = count;
    return 0;
}

} // namespace datafile

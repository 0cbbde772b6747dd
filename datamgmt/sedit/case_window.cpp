#include "datamgmt/sedit/case_window.h"

#include <algorithm>

#include "datafile/errors.h"

namespace datamgmt::sedit {

void CaseWindow::clear()
{
    slots_.clear();
    flags_.clear();
    first_ = last_ = 0;
    changed_count_ = 0;
}

int CaseWindow::load(datafile::DataFile& df, int a)
{
    if (const int rc = flush(df); rc != 0)
        return rc;
    if (a < 1 || a > df.ncases()) {
        datafile::set_error_number(datafile::kErrOutOfRange);
        return datafile::kErrOutOfRange;
    }
    clear();
    const int first = a > kWindowLead ? a - kWindowLead : 1;
    const int count = std::min(kWindowCases, df.ncases() - first + 1);
    slots_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (const int rc = datafile::getcase(df, first + i); rc != 0) {
            clear();
            return rc;
        }
        const auto buf = df.casebuf();
        slots_.emplace_back(buf.begin(), buf.end());
    }
    flags_.assign(static_cast<std::size_t>(count), false);
    first_ = first;
    last_ = first + count - 1;
    return 0;
}

int CaseWindow::select(datafile::DataFile& df, int a)
{
    if (empty() || a < first_ || a > last_)
        if (const int rc = load(df, a); rc != 0)
            return rc;
    const auto& slot = slots_[static_cast<std::size_t>(a - first_)];
    std::copy(slot.begin(), slot.end(), df.casebuf().begin());
    return 0;
}

void CaseWindow::mark_changed(const datafile::DataFile& df, int a)
{
    if (empty() || a < first_ || a > last_)
        return;
    const std::size_t i = static_cast<std::size_t>(a - first_);
    const auto buf = df.casebuf();
    slots_[i].assign(buf.begin(), buf.end());
    if (!flags_[i]) {
        flags_[i] = true;
        ++changed_count_;
    }
}

int CaseWindow::flush(datafile::DataFile& df)
{
    if (changed_count_ == 0)
        return 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!flags_[i])
            continue;
        std::copy(slots_[i].begin(), slots_[i].end(), df.casebuf().begin());
        if (const int rc = datafile::putcase(df, first_ + static_cast<int>(i)); rc != 0)
            return rc;
        flags_[i] = false;
        --changed_count_;
    }
    return 0;
}

int CaseWindow::reload(datafile::DataFile& df)
{
    const int first = first_;
    clear();
    if (df.ncases() == 0)
        return 0;
    // Load at a case whose window starts at the old first case.
    const int at = std::min(std::max(first, 1) + kWindowLead, df.ncases());
    return load(df, at);
}

} // namespace datamgmt::sedit

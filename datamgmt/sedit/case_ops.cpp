#include "datamgmt/sedit/case_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "datafile/errors.h"
#include "datafile/rewrite.h"

namespace datamgmt::sedit {

namespace {

CaseOpResult failed(int status, CopyStep step) { return {status, step}; }

// pwrite of all bytes at an offset; 0 or the error number.
int write_at(const std::string& path, const void* data, std::size_t size, off_t offset)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return datafile::set_error_from_errno();
    const ssize_t n = ::pwrite(fd, data, size, offset);
    int rc = 0;
    if (n < 0)
        rc = datafile::set_error_from_errno();
    else if (static_cast<std::size_t>(n) != size)
        rc = datafile::fail_with_text("Short write to the descriptor file");
    if (::close(fd) != 0 && rc == 0)
        rc = datafile::set_error_from_errno();
    return rc;
}

// Closes df, runs change on the closed pair, opens it again. change's
// status, or initdfn's when the reopening fails.
template <class Change>
int while_closed(datafile::DataFilePtr& df, Change change)
{
    const std::string name = df->name(), txt = df->txt_path(), dat = df->dat_path();
    datafile::closedfn(df);
    const int rc = change(txt, dat);
    const int code = datafile::error_number();
    const std::string text = datafile::last_error_text();
    const int reopened = datafile::initdfn(df, name);
    if (rc != 0) {
        datafile::set_last_error_text(text);
        datafile::set_error_number(code);
        return rc;
    }
    return reopened;
}

} // namespace

namespace {

// Copies every case of df into a rewrite, n blank cases before case `at`
// (at = ncases + 1: after the last), leaving out cases skip_first..skip_last,
// and puts the result in place.
CaseOpResult rewrite_cases(datafile::DataFilePtr& df, int at, int blanks, int skip_first, int skip_last)
{
    datafile::PairRewrite w;
    if (const int rc = w.begin(*df); rc != 0)
        return failed(rc, CopyStep::putcase);
    const int count = df->ncases();
    for (int c = 1; c <= count + 1; ++c) {
        if (c == at)
            for (int i = 0; i < blanks; ++i)
                if (const int rc = w.put_blank(); rc != 0)
                    return failed(rc, CopyStep::putcase);
        if (c > count || (c >= skip_first && c <= skip_last))
            continue;
        if (const int rc = datafile::getcase(*df, c); rc != 0)
            return failed(rc, CopyStep::getcase);
        if (const int rc = w.put(df->casebuf()); rc != 0)
            return failed(rc, CopyStep::putcase);
    }
    if (const int rc = w.commit(df); rc != 0)
        return failed(rc, CopyStep::none);
    return {};
}

} // namespace

CaseOpResult insert_cases(datafile::DataFilePtr& df, int first, int last)
{
    const int n = last - first + 1;
    const int old_count = df->ncases();
    if (n < 1 || first < 1 || first > old_count + 1)
        return failed(datafile::kErrOutOfRange, CopyStep::none);
    if (old_count + n > datafile::kMaxCases)
        return failed(datafile::fail_with_text("A data file holds at most 32767 cases"), CopyStep::blankcase);
    return rewrite_cases(df, first, n, 0, -1);
}

CaseOpResult remove_cases(datafile::DataFilePtr& df, int first, int last)
{
    if (first < 1 || last > df->ncases() || last < first)
        return failed(datafile::kErrOutOfRange, CopyStep::none);
    return rewrite_cases(df, 0, 0, first, last);
}

int set_file_title(datafile::DataFilePtr& df, std::string_view title)
{
    std::string record(std::string(title.substr(0, datafile::kDescriptionLength)));
    record.resize(datafile::kDescriptionLength, ' ');
    return while_closed(df, [&](const std::string& txt, const std::string&) {
        return write_at(txt, record.data(), record.size(), datafile::kDescriptorRecord);
    });
}

} // namespace datamgmt::sedit

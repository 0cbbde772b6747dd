#include "datamgmt/sedit/case_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "datafile/errors.h"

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

CaseOpResult insert_cases(datafile::DataFile& df, int first, int last)
{
    const int n = last - first + 1;
    const int old_count = df.ncases();
    if (n < 1 || first < 1 || first > old_count + 1)
        return failed(datafile::kErrOutOfRange, CopyStep::none);
    if (old_count + n > datafile::kMaxCases)
        return failed(datafile::fail_with_text("A data file holds at most 32767 cases"), CopyStep::blankcase);
    for (int i = 0; i < n; ++i)
        if (const int rc = datafile::blankcase(df); rc != 0)
            return failed(rc, CopyStep::blankcase);
    for (int c = old_count; c >= first; --c) {
        if (const int rc = datafile::getcase(df, c); rc != 0)
            return failed(rc, CopyStep::getcase);
        if (const int rc = datafile::putcase(df, c + n); rc != 0)
            return failed(rc, CopyStep::putcase);
    }
    auto buf = df.casebuf();
    std::fill(buf.begin(), buf.end(), static_cast<std::uint8_t>(' '));
    for (int c = first; c <= last; ++c)
        if (const int rc = datafile::putcase(df, c); rc != 0)
            return failed(rc, CopyStep::putcase);
    return {};
}

CaseOpResult remove_cases(datafile::DataFilePtr& df, int first, int last)
{
    const int old_count = df->ncases();
    if (first < 1 || last > old_count || last < first)
        return failed(datafile::kErrOutOfRange, CopyStep::none);
    const int n = last - first + 1;
    for (int c = last + 1; c <= old_count; ++c) {
        if (const int rc = datafile::getcase(*df, c); rc != 0)
            return failed(rc, CopyStep::getcase);
        if (const int rc = datafile::putcase(*df, c - n); rc != 0)
            return failed(rc, CopyStep::putcase);
    }
    const int count = old_count - n;
    const off_t length = static_cast<off_t>(count) * df->reclen();
    const int rc = while_closed(df, [&](const std::string& txt, const std::string& dat) {
        // The count first: a header that says fewer cases than NAME.DAT
        // holds still opens; one that says more would not read.
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(count & 0xff),
                                       static_cast<std::uint8_t>((count >> 8) & 0xff)};
        if (const int w = write_at(txt, bytes, 2, 2); w != 0)
            return w;
        if (::truncate(dat.c_str(), length) != 0)
            return datafile::set_error_from_errno();
        return 0;
    });
    return rc == 0 ? CaseOpResult{} : failed(rc, CopyStep::none);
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

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "datafile/data_file.h"
#include "datafile/descriptor.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/io.h"
#include "datafile/regular_file.h"
#include "datafile/rewrite.h"

namespace datafile {

namespace {

// Opens an existing file for update, or creates it (never over an existing
// one). created tells the caller what to remove should the open fail later.
int open_or_create(const std::string& wanted, std::string& found, bool may_create, bool& created,
                   int& fd, bool& read_only)
{
    found = find_file(wanted);
    if (!found.empty()) {
        // Only a regular file: a FIFO in a pair's place would hang the first read.
        int err = 0;
        fd = open_regular(found, O_RDWR, err);
        // A write-protected pair (a read-only disk, a file without write
        // permission) still opens for reading: STAT needs no more.
        if (fd < 0 && (err == EACCES || err == EROFS || err == EPERM)) {
            fd = open_regular(found, O_RDONLY, err);
            read_only = fd >= 0;
        }
        if (fd >= 0)
            return 0;
        if (err > 0) {
            set_error_number(err);
            return err;
        }
        return fail_with_text(open_error_text(err) + ": " + found);
    }
    if (!may_create) {
        set_error_number(ENOENT);
        return ENOENT;
    }
    found = wanted;
    fd = ::open(found.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return set_error_from_errno();
    created = true;
    return 0;
}

int load_descriptor(int fd, Descriptor& d)
{
    std::vector<std::uint8_t> bytes(kHeaderBytes);
    ssize_t got = io::read_at(fd, bytes.data(), bytes.size(), 0);
    if (got < 0)
        return set_error_from_errno();
    bytes.resize(static_cast<std::size_t>(got));
    if (int rc = parse_header(bytes, d); rc != 0)
        return rc;
    const std::size_t defs = static_cast<std::size_t>(d.nvars) * kDescriptorRecord;
    bytes.resize(kHeaderBytes + defs);
    got = io::read_at(fd, bytes.data() + kHeaderBytes, defs, kHeaderBytes);
    if (got < 0)
        return set_error_from_errno();
    bytes.resize(kHeaderBytes + static_cast<std::size_t>(got));
    return parse_definitions(bytes, d);
}

} // namespace

std::string normalize_base_name(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return upper_own_name(std::move(s));
}

DataFile::~DataFile()
{
    if (txtfd_ >= 0)
        ::close(txtfd_);
    if (registered_)
        detail::unregister_name(name_);
}

int initdfn(DataFilePtr& out, std::string_view name, int create_size, std::string_view title)
{
    out.reset();
    const std::string base = normalize_base_name(name);
    if (base.empty() || base.back() == '/')
        return fail_with_text("No data file name given");
    if (detail::is_open_name(base)) {
        set_error_number(kErrAlreadyOpen);
        return kErrAlreadyOpen;
    }
    // A rewrite a kill interrupted is finished or cleared before the pair is
    // read (datafile/rewrite.h).
    if (int rc = detail::finish_interrupted_rewrite(base); rc != 0)
        return rc;
    DataFilePtr df(new (std::nothrow) DataFile);
    if (!df) {
        set_error_number(kErrOutOfMemory);
        return kErrOutOfMemory;
    }
    df->name_ = base;
    detail::register_name(base);
    df->registered_ = true;

    const bool may_create = create_size > 0;
    if (may_create && create_size > kMaxRecordSize)
        return fail_with_text("The record size of a new data file must be 1 to 512");
    bool dat_created = false, txt_created = false;
    auto fail = [&](int rc) {
        // Only what this call created is removed again; the error number stays.
        if (txt_created)
            ::unlink(df->txt_path_.c_str());
        if (dat_created)
            ::unlink(df->dat_path_.c_str());
        df.reset();
        return rc;
    };

    int datfd = -1;
    const int dat_rc = open_or_create(base + ".DAT", df->dat_path_, may_create, dat_created, datfd, df->read_only_);
    df->dat_.attach(datfd);
    if (dat_rc)
        return fail(dat_rc);
    if (int rc = open_or_create(base + ".TXT", df->txt_path_, may_create, txt_created, df->txtfd_,
                                df->read_only_))
        return fail(rc);
    if (txt_created) {
        const auto header = header_record(create_size, 0, 0);
        const auto title_rec = title_record(title);
        std::uint8_t both[kHeaderBytes];
        std::copy(header.begin(), header.end(), both);
        std::copy(title_rec.begin(), title_rec.end(), both + kDescriptorRecord);
        if (io::write_at(df->txtfd_, both, sizeof both, 0) != 0)
            return fail(set_error_from_errno());
    }

    Descriptor d;
    if (int rc = load_descriptor(df->txtfd_, d))
        return fail(rc);
    df->title_ = std::move(d.title);
    df->ncases_ = d.ncases;
    df->reclen_ = d.record_size + 1;
    df->dat_.set_record_length(df->reclen_);
    df->vars_.reserve(d.vars.size());
    int offset = 1;
    for (auto& v : d.vars) {
        df->vars_.push_back({static_cast<std::int16_t>(offset), std::move(v)});
        offset += df->vars_.back().info.width;
    }
    df->used_ = offset - 1;
    df->casebuf_.assign(static_cast<std::size_t>(df->reclen_), ' ');
    df->casebuf_[0] = kCaseMarker;
    df->curcase_ = 0;
    out = std::move(df);
    return 0;
}

int closedfn(DataFilePtr& df)
{
    df.reset();
    return 0;
}

int reloaddfn(DataFilePtr& df)
{
    if (!df)
        return 0;
    const std::string name = df->name();
    df.reset();
    return initdfn(df, name);
}

int reopendfn(DataFile& df)
{
    const std::string name = df.name_;
    // The name is taken off the open list so that it opens again.
    if (df.registered_) {
        detail::unregister_name(name);
        df.registered_ = false;
    }
    DataFilePtr fresh;
    if (int rc = initdfn(fresh, name); rc != 0) {
        detail::register_name(name);
        df.registered_ = true;
        return rc;
    }
    DataFile& f = *fresh;
    std::swap(df.title_, f.title_);
    std::swap(df.dat_path_, f.dat_path_);
    std::swap(df.txt_path_, f.txt_path_);
    df.dat_.swap(f.dat_);
    std::swap(df.txtfd_, f.txtfd_);
    std::swap(df.ncases_, f.ncases_);
    std::swap(df.reclen_, f.reclen_);
    std::swap(df.used_, f.used_);
    std::swap(df.curcase_, f.curcase_);
    std::swap(df.vars_, f.vars_);
    std::swap(df.casebuf_, f.casebuf_);
    std::swap(df.registered_, f.registered_);  // fresh now closes the old files only
    return 0;
}

} // namespace datafile

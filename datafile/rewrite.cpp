#include "datafile/rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "datafile/descriptor.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/io.h"

namespace datafile {

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

std::string directory_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the renames in a directory durable; a file system that cannot sync a
// directory (some network ones) is no reason to fail.
void sync_directory(const std::string& path)
{
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The file of the pair as initdfn finds it, or the name a new one gets.
std::string pair_file(const std::string& base, const char* ext)
{
    std::string found = find_file(base + ext);
    return found.empty() ? base + ext : found;
}

unsigned mode_of(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0666;
}

void put_le16(std::vector<std::uint8_t>& bytes, std::size_t at, int value)
{
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int check_layout(const PairLayout& layout)
{
    if (layout.record_size < 1 || layout.record_size > kMaxRecordSize)
        return fail_with_text("The record size of a data file must be 1 to 512");
    int used = 0;
    for (const VarInfo& v : layout.vars) {
        const int most = v.is_text() ? kMaxTextWidth : 4;
        if (v.width < 1 || v.width > most || (!v.is_text() && v.width != 4))
            return fail_with_text("A variable's width does not fit the data file format");
        used += v.width;
    }
    if (used > layout.record_size)
        return fail_with_text("The variables do not fit in the record size");
    return 0;
}

} // namespace

PairLayout layout_of(const DataFile& df)
{
    PairLayout layout{df.reclen() - 1, df.title(), {}};
    for (int n = 1; n <= df.nvars(); ++n)
        layout.vars.push_back(*df.var(n));
    return layout;
}

std::string rewrite_cases_path(const std::string& base) { return base + ".$DA"; }
std::string rewrite_descriptor_path(const std::string& base) { return base + ".$TX"; }
std::string rewrite_committed_path(const std::string& base) { return base + ".$TC"; }

PairRewrite::~PairRewrite() { abandon(); }

int PairRewrite::begin(const DataFile& df)
{
    abandon();
    if (df.read_only())
        return detail::refuse_read_only();
    // The descriptor as it is, so that everything but the count stays byte
    // for byte.
    const int fd = ::open(df.txt_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return set_error_from_errno();
    std::vector<std::uint8_t> bytes(kHeaderBytes + static_cast<std::size_t>(df.nvars()) * kDescriptorRecord);
    const ssize_t got = io::read_at(fd, bytes.data(), bytes.size(), 0);
    const int read_errno = errno;
    ::close(fd);
    if (got < 0) {
        errno = read_errno;
        return set_error_from_errno();
    }
    if (static_cast<std::size_t>(got) != bytes.size())
        return fail_with_text("Damaged data file: " + df.txt_path() + " is shorter than its variables");
    if (int rc = begin(df, layout_of(df)); rc != 0)
        return rc;
    descriptor_ = std::move(bytes);
    return 0;
}

int PairRewrite::begin(const DataFile& df, PairLayout layout)
{
    abandon();
    if (df.read_only())
        return detail::refuse_read_only();
    if (int rc = check_layout(layout); rc != 0)
        return rc;
    base_ = df.name();
    reclen_ = layout.record_size + 1;
    cases_ = 0;
    descriptor_.clear();
    const auto header = header_record(layout.record_size, 0, static_cast<int>(layout.vars.size()));
    const auto title = title_record(layout.title);
    descriptor_.insert(descriptor_.end(), header.begin(), header.end());
    descriptor_.insert(descriptor_.end(), title.begin(), title.end());
    for (const VarInfo& v : layout.vars) {
        const auto rec = definition_record(v, true);
        descriptor_.insert(descriptor_.end(), rec.begin(), rec.end());
    }
    mode_ = mode_of(df.dat_path());
    const std::string path = rewrite_cases_path(base_);
    // Whatever an interrupted rewrite left under these names never counted.
    ::unlink(rewrite_descriptor_path(base_).c_str());
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return set_error_from_errno();
    active_ = true;
    buffer_.clear();
    buffer_.reserve(kBufferBytes + static_cast<std::size_t>(reclen_));
    written_ = 0;
    return 0;
}

int PairRewrite::begin_adding(const DataFile& df, std::vector<VarInfo>& added)
{
    if (int rc = begin(df); rc != 0)
        return rc;
    int room = df.free();
    int nvars = df.nvars();
    for (VarInfo& info : added) {
        if (!info.is_text()) {
            info.type = 'N';
            info.width = kNumericWidth;
        } else if (info.width < 1 || info.width > kMaxTextWidth) {
            abandon();
            return fail_with_text("A text variable must be 1 to 65 characters wide");
        }
        if (room < info.width) {
            abandon();
            return fail_with_text("No more room in data file for the new variable");
        }
        room -= info.width;
        info.number = static_cast<std::int16_t>(++nvars);
        info.description = stored_description(info.description);
        const auto rec = definition_record(info, true);
        descriptor_.insert(descriptor_.end(), rec.begin(), rec.end());
    }
    put_le16(descriptor_, 4, nvars);
    return 0;
}

int PairRewrite::put(std::span<const std::uint8_t> record)
{
    if (!active_ || record.size() != static_cast<std::size_t>(reclen_)) {
        set_error_number(kErrOutOfRange);
        return kErrOutOfRange;
    }
    if (cases_ >= kMaxCases)
        return fail_with_text("A data file holds at most 32767 cases");
    buffer_.insert(buffer_.end(), record.begin(), record.end());
    buffer_[buffer_.size() - record.size()] = kCaseMarker;
    ++cases_;
    return buffer_.size() >= kBufferBytes ? flush_buffer() : 0;
}

int PairRewrite::put_blank()
{
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(std::max(reclen_, 1)), ' ');
    return put(blank);
}

int PairRewrite::flush_buffer()
{
    if (buffer_.empty())
        return 0;
    if (io::write_at(fd_, buffer_.data(), buffer_.size(), written_) != 0)
        return set_error_from_errno();
    written_ += static_cast<off_t>(buffer_.size());
    buffer_.clear();
    return 0;
}

// The cases, then the descriptor that counts them, each on the disk before
// the rename that makes them the pair. After 0 the new pair counts.
int PairRewrite::make_durable(const DataFile& df)
{
    if (!active_ || df.name() != base_) {
        set_error_number(kErrOutOfRange);
        return kErrOutOfRange;
    }
    if (int rc = flush_buffer(); rc != 0) {
        abandon();
        return rc;
    }
    if (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0) {
        const int rc = set_error_from_errno();
        abandon();
        return rc;
    }
    ::close(fd_);
    fd_ = -1;
    put_le16(descriptor_, 2, cases_);
    const std::string tx = rewrite_descriptor_path(base_);
    const int tfd = ::open(tx.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (tfd < 0) {
        const int rc = set_error_from_errno();
        abandon();
        return rc;
    }
    int rc = 0;
    if (io::write_at(tfd, descriptor_.data(), descriptor_.size(), 0) != 0 ||
        ::fchmod(tfd, mode_of(df.txt_path())) != 0 || ::fsync(tfd) != 0)
        rc = set_error_from_errno();
    if (::close(tfd) != 0 && rc == 0)
        rc = set_error_from_errno();
    if (rc == 0 && ::rename(tx.c_str(), rewrite_committed_path(base_).c_str()) != 0)
        rc = set_error_from_errno();
    if (rc != 0) {
        abandon();
        return rc;
    }
    sync_directory(base_);
    active_ = false;
    return 0;
}

int PairRewrite::commit(DataFilePtr& df)
{
    if (!df) {
        set_error_number(kErrOutOfRange);
        return kErrOutOfRange;
    }
    if (int rc = make_durable(*df); rc != 0)
        return rc;
    // From here on the new pair counts: opening the file puts it in place.
    closedfn(df);
    return initdfn(df, base_);
}

int PairRewrite::commit(DataFile& df)
{
    if (int rc = make_durable(df); rc != 0)
        return rc;
    return reopendfn(df);
}

void PairRewrite::abandon()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (active_) {
        ::unlink(rewrite_descriptor_path(base_).c_str());
        ::unlink(rewrite_cases_path(base_).c_str());
    }
    active_ = false;
    buffer_.clear();
}

namespace detail {

int finish_interrupted_rewrite(const std::string& base)
{
    const std::string cases = rewrite_cases_path(base), committed = rewrite_committed_path(base);
    if (!exists(committed)) {
        ::unlink(rewrite_descriptor_path(base).c_str());
        ::unlink(cases.c_str());
        return 0;
    }
    // NAME.$DA is gone when the kill came between the two renames.
    if ((exists(cases) && ::rename(cases.c_str(), pair_file(base, ".DAT").c_str()) != 0) ||
        ::rename(committed.c_str(), pair_file(base, ".TXT").c_str()) != 0) {
        const int code = errno;
        return fail_with_text("The rewritten data file " + base + " could not be put in place: " +
                              error_message(code));
    }
    sync_directory(base);
    return 0;
}

} // namespace detail

} // namespace datafile

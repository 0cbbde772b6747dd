// checkdfn, filestatus, fileinfo, removedfn: questions about whole files.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/descriptor.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/io.h"
#include "datafile/regular_file.h"

namespace datafile {

int checkdfn(const DataFile* df, std::span<const std::int16_t> widths, std::string_view types,
             int min_reclen, int min_vars, int count)
{
    if (!df || df->reclen() < min_reclen || df->nvars() < min_vars)
        return 1;
    for (int i = 0; i < count; ++i) {
        const VarInfo* v = df->var(i + 1);
        if (!v || static_cast<std::size_t>(i) >= widths.size() ||
            static_cast<std::size_t>(i) >= types.size() || v->width != widths[i] ||
            v->type != types[i])
            return 1;
    }
    return 0;
}

int filestatus(std::string_view name)
{
    DataFilePtr df;
    const int rc = initdfn(df, name);
    df.reset();
    set_error_number(0);
    return rc == kErrAlreadyOpen ? 2 : rc == 0 ? 1 : 0;
}

int fileinfo(std::string_view name, std::string& title, int& record_size, int& ncases, int& nvars)
{
    const std::string base = normalize_base_name(name);
    if (detail::is_open_name(base)) {
        set_error_number(kErrAlreadyOpen);
        return kErrAlreadyOpen;
    }
    const std::string path = find_file(base + ".TXT");
    if (path.empty()) {
        set_error_number(ENOENT);
        return ENOENT;
    }
    int err = 0;
    const int fd = open_regular(path, O_RDONLY, err);
    if (fd < 0) {
        if (err > 0) {
            set_error_number(err);
            return err;
        }
        return fail_with_text(open_error_text(err) + ": " + path);
    }
    std::vector<std::uint8_t> bytes(kHeaderBytes);
    const ssize_t got = io::read_at(fd, bytes.data(), bytes.size(), 0);
    int rc = 0;
    if (got < 0)
        rc = set_error_from_errno();
    ::close(fd);
    if (rc)
        return rc;
    bytes.resize(static_cast<std::size_t>(got));
    Descriptor d;
    if ((rc = parse_header(bytes, d)) != 0)
        return rc;
    title = d.title;
    record_size = d.record_size;
    ncases = d.ncases;
    nvars = d.nvars;
    return 0;
}

int removedfn(std::string_view name)
{
    if (filestatus(name) != 1)
        return 1;
    const std::string base = normalize_base_name(name);
    const std::string txt = find_file(base + ".TXT");
    const std::string dat = find_file(base + ".DAT");
    ::unlink(txt.c_str());
    ::unlink(dat.c_str());
    return 0;
}

} // namespace datafile

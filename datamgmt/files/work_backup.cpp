#include "datamgmt/files/work_backup.h"

#include <unistd.h>

#include <cerrno>

#include "datafile/errors.h"
#include "ui/files/file_names.h"

namespace datamgmt::files {

PairPaths work_backup_paths(const std::string& base)
{
    return {ui::existing_or_new(base + ".@TX"), ui::existing_or_new(base + ".@DA")};
}

ui::CopyFailure make_work_backup(const datafile::DataFile& df)
{
    PairSwap swap;
    const ui::CopyFailure copied = swap.copy({df.txt_path(), df.dat_path()}, work_backup_paths(df.name()));
    if (copied != ui::CopyFailure::none)
        return copied;
    if (swap.install() != 0)
        return ui::CopyFailure::writing;
    swap.commit();
    return ui::CopyFailure::none;
}

int restore_work_backup(datafile::DataFile& df)
{
    PairSwap swap;
    if (swap.copy(work_backup_paths(df.name()), {df.txt_path(), df.dat_path()}) != ui::CopyFailure::none)
        return datafile::error_number() != 0 ? datafile::error_number() : datafile::kErrSeeText;
    if (int rc = swap.install(); rc != 0) {
        datafile::set_error_number(rc);
        return rc;
    }
    if (int rc = datafile::reopendfn(df); rc != 0) {
        // A pair that does not open is not left in place.
        const int code = datafile::error_number();
        const std::string text = datafile::last_error_text();
        swap.rollback();
        datafile::reopendfn(df);
        datafile::set_last_error_text(text);
        datafile::set_error_number(code);
        return rc;
    }
    swap.commit();
    return 0;
}

int remove_work_backup(const std::string& base)
{
    const PairPaths p = work_backup_paths(base);
    int first = 0;
    for (const std::string* f : {&p.txt, &p.dat})
        if (::unlink(f->c_str()) != 0 && errno != ENOENT && first == 0) {
            first = errno;
            datafile::set_error_from_errno();
        }
    return first;
}

} // namespace datamgmt::files

#include "datafile/data_file.h"
#include "datafile/detail.h"
#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/rename_noreplace.h"

namespace datafile {

int renamedfn(DataFile& df, std::string_view new_name)
{
    const std::string base = normalize_base_name(new_name);
    if (base.empty() || base.back() == '/')
        return fail_with_text("No data file name given");
    if (detail::is_open_name(base) && !equal_nocase(base, df.name_)) {
        set_error_number(kErrAlreadyOpen);
        return kErrAlreadyOpen;
    }
    const std::string new_txt = base + ".TXT", new_dat = base + ".DAT";
    for (const auto* p : {&new_txt, &new_dat}) {
        if (!find_file(*p).empty()) {
            set_error_number(EEXIST);
            return EEXIST;
        }
    }
    if (rename_noreplace(df.txt_path_, new_txt) != 0)
        return set_error_from_errno();
    if (rename_noreplace(df.dat_path_, new_dat) != 0) {
        const int rc = set_error_from_errno();
        rename_noreplace(new_txt, df.txt_path_);
        return rc;
    }
    detail::rename_registered(df.name_, base);
    df.name_ = base;
    df.txt_path_ = new_txt;
    df.dat_path_ = new_dat;
    return 0;
}

} // namespace datafile

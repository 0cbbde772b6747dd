#include "datamgmt/files/panels.h"

namespace datamgmt::files {

using ui::make_field;

ui::Field make_file_mnu()
{
    return make_field({.name = "FILE_MNU", .column = 5, .row = 1, .width = 70, .height = 1, .level = 1,
                       .flags = ui::field_role::text, .colour = 0,
                       .text = " Open  Close  Make  Path  List  Erase  Name  Backup  Restore  Quit"});
}

ui::Field make_file_mnh()
{
    return make_field({.name = "FILE_MNH", .column = 5, .row = 3, .width = 70, .height = 1, .level = 1,
                       .flags = ui::field_role::text, .colour = 4, .buffer_rows = 10,
                       .text = " Activate an existing data file\n"
                               " Deactivate the current data file\n"
                               " Create a new data file\n"
                               " Change the default path\n"
                               " Get a directory of VERDA data files\n"
                               " Delete the current VERDA data file\n"
                               " Rename the current VERDA data file\n"
                               " Make a backup of the current VERDA data file\n"
                               " Restore the current file from its previous backup\n"
                               " Return to the main VERDA menu"});
}

// The status box ends on row 19, above the change-path dialog's frame
// (rows 20-24), which opens while it is shown.
ui::Field make_file_csb()
{
    return make_field({.name = "FILE_CSB", .column = 1, .row = 17, .width = 77, .height = 2, .level = 1,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ FILES: Current Status ~3~~",
                       .text = "  Current Data File:\n  Current Default Path:"});
}

ui::Field make_file_cf()
{
    return make_field({.name = "FILE_CF", .column = 26, .row = 17, .width = 50, .height = 1, .level = 2,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_file_cp()
{
    return make_field({.name = "FILE_CP", .column = 26, .row = 18, .width = 50, .height = 1, .level = 2,
                       .flags = ui::field_role::text, .colour = 4});
}

ui::Field make_file_nmb()
{
    return make_field({.name = "FILE_NMB", .column = 5, .row = 8, .width = 70, .height = 3, .level = 3,
                       .flags = ui::field_role::panel, .colour = 0, .title = "~4~~A~ FILES ~3~~"});
}

ui::Field make_file_nm()
{
    return make_field({.name = "FILE_NM", .column = 6, .row = 10, .width = 68, .height = 1, .level = 4,
                       .flags = ui::field_role::text_input, .colour = 1, .buffer_columns = ui::path_field_columns});
}

} // namespace datamgmt::files

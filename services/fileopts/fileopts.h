#pragma once
// The file options: the shared dialogs with which a subprogram lets the user
// name a data file to create or open, change the default data path, and
// browse the data files of a directory.
//
// Every dialog works on the caller's active-file handle. A new file replaces
// the handle only after it opened: the file held before is closed then, and
// kept when the new one fails. Names are qualified with ui::prefspec (no
// wildcards, extension dropped), so "trial" becomes DEFAULT/TRIAL.
//
//     int flags = services::fileopts::title_enabled | services::fileopts::size_enabled;
//     services::fileopts::file_options_menu(kit, active, "SORT: Output file",
//                                 services::fileopts::item_writing | services::fileopts::item_path,
//                                 flags, 0, nullptr);
#include <string>

#include "datafile/data_file.h"
#include "ui/kit/field.h"
#include "ui/kit/kit.h"

namespace services::fileopts {

// Output flags of the create dialog (the caller's int, passed by reference).
inline constexpr int title_enabled = 0x0001;
inline constexpr int size_enabled = 0x0002;
// On entry: the status field is enabled. On return: set only when the status
// field was enabled and left at "ACTIVE  " and a file was opened or created;
// callers use it to decide whether the new file stays active afterwards.
inline constexpr int status_active = 0x0004;
inline constexpr int status_starts_active = 0x1000;  // status starts as "ACTIVE  "

// Item mask of the file options menu; Quit always appears.
inline constexpr int item_writing = 0x1;
inline constexpr int item_reading = 0x2;
inline constexpr int item_path = 0x4;

// The numbers file_options_menu returns.
inline constexpr int chose_writing = 1;
inline constexpr int chose_reading = 2;
inline constexpr int chose_path = 3;
inline constexpr int chose_quit = 4;

// How the change-path dialog checks a directory.
enum class PathCheck {
    directory,  // it must be an existing directory
    has_files,  // the editor's rule: a search for "*.*" in it must find a file
};

// How the file options of a subprogram treat a name, the size and the path.
struct CreateVariant {
    const char* form_title = "Enter VERDA file name (Press F1 for help - ESC to quit)";
    // true: an existing file brings up the exists menu (open, append, write
    // over, choose another); false: it is opened as it is.
    bool exists_menu = true;
    // Size field: min_size > 0 starts it at "%-3d" of min_size, range
    // min_size..512; min_size 0 starts it at size_start, range size_low..512.
    int size_start = 100;
    int size_low = 1;
    PathCheck path_check = PathCheck::directory;  // for the menu's Path item
};
// The editor's variant: its own title, size starting at "512" with the range
// 0..512, no exists menu, a path accepted only when it holds a file.
CreateVariant editor_create_variant();

// The menu "for_Writing for_Reading Path Quit" (the items in mask), titled
// "~4~~A~ %s ~3~~" with title (nullptr: "FILE OPTIONS"). for Writing runs the
// create dialog with flags, min_size and default_title; for Reading the open
// dialog; Path the change-path dialog. It returns after a file was created or
// opened, on Quit or Esc: the item last chosen (chose_*), 0 for Esc.
int file_options_menu(ui::Kit& kit, datafile::DataFilePtr& active, const char* title, int mask, int& flags,
                      int min_size, const char* default_title,
                      const CreateVariant& variant = CreateVariant{});

// Form "Enter VERDA file name ..." with name, title, size and status. 0 when
// a file was opened or created (it is then active), 1 when the user left
// with Esc. min_size 0: no minimum. default_title may be null.
int create_dialog(ui::Kit& kit, datafile::DataFilePtr& active, int& flags, int min_size,
                  const char* default_title, const CreateVariant& variant = CreateVariant{});

// Form "OPEN (Press F1 for help -- ESC to quit)". 0 when a file was opened
// (it is then active), 1 when the user left with Esc.
int open_dialog(ui::Kit& kit, datafile::DataFilePtr& active);

// Form "CHANGE PATH (Press F1 for help - ESC to quit)". 0 when the default
// path was changed, 1 otherwise.
int change_path_dialog(ui::Kit& kit, PathCheck check = PathCheck::directory);

// The data files (NAME.TXT) of the directory or wildcard pattern in the
// field's text ("" or a directory: all of them), at most 128, in a selection
// list headed "Files: %s"; I or F1 shows a file's title and counts. Enter puts
// the chosen entry (directory and base name) into the field, redraws it and
// returns 0; Esc, an invalid name or no match return 1 and leave
// the field as it was.
int file_list(ui::Kit& kit, ui::Field& field);

// The most entries the file list shows.
inline constexpr int kMaxListedFiles = 128;

} // namespace services::fileopts

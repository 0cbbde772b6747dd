#pragma once
// The working backup NAME.@TX / NAME.@DA that a subprogram rewriting the
// active file in place makes before it starts and copies back when it
// cannot finish. Both directions go through temporary names renamed into
// place (PairSwap), so neither the data file nor the backup is ever half
// written; after a restore the open DataFile is reopened in place, so its
// description (a variable added meanwhile, the case count) is that of the
// restored pair.
#include <string>

#include "datafile/data_file.h"
#include "datamgmt/files/file_pair.h"

namespace datamgmt::files {

// NAME.@TX and NAME.@DA beside the pair of base name base, found whatever
// the case of their names (new ones upper-case).
PairPaths work_backup_paths(const std::string& base);

// Copies the open pair to its working backup (replacing an older one only
// when the copy is complete). CopyFailure::none, or the failure with the
// reason in the error number.
ui::CopyFailure make_work_backup(const datafile::DataFile& df);

// Puts the backup back over the pair and reopens df in place. 0, or the
// failure's code (the error number holds the reason) with the backup kept
// and the pair as it was.
int restore_work_backup(datafile::DataFile& df);

// Deletes both backup files; 0, or the system's error number of the first
// that could not be deleted.
int remove_work_backup(const std::string& base);

} // namespace datamgmt::files

#pragma once
// Copying a file (backups, restores, saving a report): copy_file without a
// screen, copyfile with the failure shown in an error box.
#include <string>

#include "ui/kit/kit.h"

namespace ui {

enum class CopyFailure { none, opening_source, creating_destination, reading, writing };

// Copies source to destination, reading until the end of the file. Both are
// found whatever the case of their own names (existing_or_new). The copy is
// written to a temporary name beside the destination and renamed into place
// only when complete, so a failed copy never damages an existing destination
// (nor the source, when both name the same file). A destination that exists
// and may not be written counts as not created. On failure the program-wide
// error number holds the system's reason and nothing new is left behind.
CopyFailure copy_file(const std::string& source, const std::string& destination);

// "ERROR: Failure opening source", "ERROR: Failure creating destination",
// "ERROR: Failure reading file.", "ERROR: Failure writing file." ("" for none).
const char* copy_failure_text(CopyFailure failure);

// Copies source to destination (copy_file); 0, or 1 after an error box titled
// "FILE COPY" with the failure's text and the system's reason.
int copyfile(Kit& kit, const std::string& source, const std::string& destination);

} // namespace ui

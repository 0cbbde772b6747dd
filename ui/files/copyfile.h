#pragma once
// copyfile: copy_file with the failure shown to the user.
#include <string>

#include "ui/kit/kit.h"

namespace ui {

// Copies source to destination (copy_file); 0, or 1 after an error box titled
// "FILE COPY" with the failure's text and the system's reason.
int copyfile(Kit& kit, const std::string& source, const std::string& destination);

} // namespace ui

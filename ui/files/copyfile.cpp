#include "ui/files/copyfile.h"

#include "ui/dialogs/dialogs.h"
#include "ui/files/copy_file.h"

namespace ui {

int copyfile(Kit& kit, const std::string& source, const std::string& destination) {
    CopyFailure failure = copy_file(source, destination);
    if (failure == CopyFailure::none) return 0;
    errbox(kit, "FILE COPY", copy_failure_text(failure), 0, 0);
    return 1;
}

} // namespace ui

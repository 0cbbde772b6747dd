#pragma once
// The check of a variable that is to receive another file's variable (a
// source variable mapped to a target): the types must agree, a text target
// must hold the source's width where its caller asks for that, and a target
// takes only one source. Each caller words the faults in its own messages.
#include <span>

#include "datafile/var_info.h"

namespace services {

struct TargetFit {
    bool other_type = false;  // one numeric, the other text
    bool narrower = false;    // both text, the target narrower than the source
    bool used = false;        // named for an earlier source variable
    bool ok() const { return !other_type && !narrower && !used; }
};

// earlier: the targets given for the source variables before this one.
TargetFit fit_target(const datafile::VarInfo& source, const datafile::VarInfo& target,
                     std::span<const int> earlier);

} // namespace services

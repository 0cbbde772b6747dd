#pragma once
// The editor's three help screens: an introduction, the statement reference
// sheet and examples.
#include <string>
#include <vector>

namespace datamgmt::select {

const std::vector<std::vector<std::string>>& help_screens();

} // namespace datamgmt::select

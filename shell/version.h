#pragma once
// The program's name and version, as the title panel, --version and --help
// show them.

namespace shell {

inline constexpr const char* kProgramName = "VERDA-C";
inline constexpr const char* kVersion = "0.1.0";

} // namespace shell

#pragma once
// CONFIG's printer codes as the user types and reads them: byte values in
// decimal separated by blanks or commas, a lone 0 for an empty code.
#include <optional>
#include <string>
#include <string_view>

namespace shell::config_program {

// nullopt for a token outside 0..255 or more than 40 bytes. A token without
// digits reads as 0; the code ends at the first 0.
std::optional<std::string> parse_code(std::string_view text);

// "%d " per byte; empty_as_zero gives "0 " for an empty code (the view).
std::string code_text(const std::string& code, bool empty_as_zero);

} // namespace shell::config_program

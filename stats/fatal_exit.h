#pragma once
// The fatal exit of the probability functions. The statistical core sits below
// the screen layer, so it cannot stop the screen itself: it throws FatalExit,
// and the program's entry catches it, stops the screen, writes what() and a
// line end to standard output and ends with status 1.
#include <stdexcept>
#include <string>

namespace stats {

// The text the fatal exit writes after the function's own line.
inline constexpr const char* kFatalText = "Please contact VERDA office";

class FatalExit : public std::runtime_error {
public:
    // first_line: the function's message with its line end, for example
    // "argument p=              0 in GAUSIN illegal\n".
    explicit FatalExit(const std::string& first_line)
        : std::runtime_error(first_line + kFatalText), first_line_(first_line)
    {
    }
    const std::string& first_line() const { return first_line_; }

private:
    std::string first_line_;
};

} // namespace stats

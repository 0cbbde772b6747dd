#pragma once
// The fatal exit: quit_with_message throws it; the program's entry (and
// tests) catch it, stop the screen, write the message and a line end to
// standard output and end with status 1.
#include <exception>
#include <string>

namespace ui {

class FatalExit : public std::exception {
public:
    explicit FatalExit(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

} // namespace ui

#pragma once
// The program-wide error number and last error text. Operations that fail set
// them; errbox shows and consumes them. Kept apart from the C library's errno,
// which curses and the C library leave set in passing.
#include <string>

namespace datafile {

// The store's own codes. Positive numbers other than these are the
// operating system's error numbers (errno values).
inline constexpr int kErrSeeText = -1;     // see last_error_text()
inline constexpr int kErrOutOfMemory = 12;
inline constexpr int kErrOutOfRange = 22;  // case or variable number out of range
inline constexpr int kErrAlreadyOpen = 201;

// 0 none, > 0 an operating-system error number, -1 "see the last error text",
// or one of the store's own codes (22, 12, 201).
int error_number();
// Any code but -1 also resets the last error text to "Unknown Error": a text
// belongs to the failure that set it and must not come back as the reason of
// a later one. -1 keeps the text (for putting a saved code and text back:
// text first, then the number).
void set_error_number(int code);

// Copies the C library's errno into the error number; for use right after a
// system call failed. Returns the code it stored (-1 "Unknown Error" when
// errno is 0).
int set_error_from_errno();

const std::string& last_error_text();
void set_last_error_text(std::string text);

// Sets the error number to -1 with the given text; returns -1.
int fail_with_text(std::string text);

// The reason a code stands for, as an error box shows it: the last error text
// for -1, "Data file already open" for 201, the system's message for other
// positive numbers, "" for 0.
std::string error_message(int code);

} // namespace datafile

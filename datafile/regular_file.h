#pragma once
// Opening only regular files. A FIFO, a device or a directory named where a
// file is read (VERDA.CFG, a macro file, a key script, a data file) would
// hang the program or read as garbage: it is refused with a reason instead.
#include <string>

namespace datafile {

// err for a file that is no regular file and no directory (a FIFO, a
// device, a socket).
inline constexpr int kNotRegular = -1;

// Opens path with the open(2) flags (O_CLOEXEC added) when it is a regular
// file: the fd. Otherwise -1 and err = the system's error number (EISDIR
// for a directory) or kNotRegular. A FIFO is opened without blocking, so no
// open waits for a writer or reader; the fd is blocking again when it is
// returned. With O_CREAT an existing file of another kind is refused before
// the open (O_TRUNC never reaches it).
int open_regular(const std::string& path, int flags, int& err, int mode = 0666);

// The reason err stands for, as an error box shows it ("Is a directory",
// "Not a regular file" for a FIFO or a device, the system's message).
std::string open_error_text(int err);

} // namespace datafile

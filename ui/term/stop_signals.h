#pragma once
// Stop signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT), handled alike by every
// backend. While a backend listens, the first one is only noted: the
// backend's next key wait throws Interrupted, so the run unwinds and nothing
// held in memory is lost (a file operation in progress finishes first). A
// second one, or one that comes while no backend listens, ends the program
// at once by that signal, after the restore hook has run.
namespace ui::term {

// Installs the handlers (again is harmless; the last hook counts). restore,
// when given, must be safe to call from a signal handler.
void install_stop_handlers(void (*restore)() = nullptr);
void listen_for_stop(bool on);
// The signal noted while listening, or 0.
int noted_stop_signal();

} // namespace ui::term

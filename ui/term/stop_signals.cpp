#include "ui/term/stop_signals.h"

#include <signal.h>

#include <atomic>
#include <csignal>

namespace ui::term {

namespace {

std::atomic<int> g_noted{0};
std::atomic<bool> g_listening{false};
std::atomic<void (*)()> g_restore{nullptr};

extern "C" void on_stop_signal(int sig)
{
    int none = 0;
    if (g_listening.load() && g_noted.compare_exchange_strong(none, sig)) return;
    if (auto restore = g_restore.load()) restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

void install_stop_handlers(void (*restore)())
{
    g_restore = restore;
    struct sigaction sa {};
    sa.sa_handler = on_stop_signal;
    sa.sa_flags = 0;  // no SA_RESTART: a blocked key read returns
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(sig, &sa, nullptr);
}

void listen_for_stop(bool on) { g_listening = on; }

int noted_stop_signal() { return g_noted.load(); }

} // namespace ui::term

#include "ui/kit/run_kit.h"

#include <csignal>
#include <cstdio>

#include "ui/kit/fatal_exit.h"
#include "ui/term/curses_backend.h"
#include "ui/term/headless.h"

namespace ui {

int run_with_kit(const KitStartOptions& options, const std::function<int(Kit&)>& body)
{
    std::unique_ptr<Kit> kit;
    auto stop = [&] {
        if (kit) kit_stop(*kit);
    };
    try {
        std::unique_ptr<term::Backend> backend;
        if (!options.keys_path.empty())
            backend = term::make_headless_backend(options.keys_path, options.screen_path);
        else
            backend = term::make_curses_backend(options.monochrome);
        kit = kit_start(std::move(backend));
        int status = body(*kit);
        stop();
        return status;
    } catch (const FatalExit& e) {
        stop();
        std::fputs(e.message().c_str(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
        return 1;
    } catch (const term::Interrupted& e) {
        // Everything has unwound and the terminal is back: end by the signal
        // itself, as the shell that sent it expects.
        stop();
        std::fflush(nullptr);
        std::signal(e.signal(), SIG_DFL);
        std::raise(e.signal());
        return 128 + e.signal();
    } catch (const term::ScriptExhausted&) {
        stop();
        return 3;
    } catch (const term::StartError& e) {
        stop();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        stop();
        std::fprintf(stderr, "verda: %s\n", e.what());
        return 1;
    } catch (...) {
        // Anything else would end in std::terminate with the terminal unrestored.
        stop();
        std::fputs("verda: unexpected error\n", stderr);
        return 1;
    }
}

} // namespace ui

// verda: the program a user starts.
#include <cstdio>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/start_up.h"
#include "shell/version.h"
#include "ui/kit/run_kit.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    shell::CommandLine cl = shell::parse_command_line(args);
    if (cl.help) {
        std::fputs(shell::usage_text().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("%s %s\n", shell::kProgramName, shell::kVersion);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s\n", cl.error.c_str());
        return 1;
    }
    ui::KitStartOptions opts{.keys_path = cl.keys_path, .screen_path = cl.screen_path,
                             .monochrome = cl.monochrome};
    return ui::run_with_kit(opts, [&](ui::Kit& kit) { return shell::run_verda(kit, cl); });
}

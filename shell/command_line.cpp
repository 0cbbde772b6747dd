#include "shell/command_line.h"

#include <string_view>

#include "shell/version.h"

namespace shell {

namespace {

bool long_value(std::string_view arg, std::string_view name, std::string& out)
{
    if (arg.size() <= name.size() || arg.substr(0, name.size()) != name || arg[name.size()] != '=')
        return false;
    out = std::string(arg.substr(name.size() + 1));
    return true;
}

} // namespace

CommandLine parse_command_line(const std::vector<std::string>& args)
{
    CommandLine cl;
    for (const std::string& a : args) {
        std::string_view arg = a;
        if (arg.empty()) continue;
        if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            std::string value;
            if (arg == "--help") {
                cl.help = true;
            } else if (arg == "--version") {
                cl.version = true;
            } else if (long_value(arg, "--keys", value) || arg == "--keys") {
                if (value.empty() && cl.error.empty())
                    cl.error = "verda: --keys needs a file name: --keys=FILE";
                cl.keys_path = value;
            } else if (long_value(arg, "--screen", value)) {
                cl.screen_path = value;
            } else if (cl.error.empty()) {
                cl.error = "verda: unknown option " + a + " (see verda --help)";
            }
            continue;
        }
        // A longer argument beginning with "/" is a Linux path, not a switch.
        bool is_switch = arg[0] == '-' || (arg[0] == '/' && arg.size() <= 2);
        if (is_switch) {
            if (arg.size() >= 2 && (arg[1] == 'm' || arg[1] == 'M')) cl.monochrome = true;
            continue;
        }
        cl.file = a;
    }
    if (cl.error.empty() && !cl.screen_path.empty() && cl.keys_path.empty())
        cl.error = "verda: --screen=FILE is for headless runs and needs --keys=FILE";
    return cl;
}

std::string usage_text()
{
    std::string t;
    t += "Usage: verda [-m] [DATAFILE]\n";
    t += "       verda --keys=SCRIPT [--screen=OUT] [-m] [DATAFILE]\n";
    t += "\n";
    t += "VERDA-C: statistics for agricultural research experiments.\n";
    t += "\n";
    t += "  DATAFILE        the data file to open (NAME for the pair NAME.DAT and NAME.TXT);\n";
    t += "                  with several, the last one counts\n";
    t += "  -m, -M, /m, /M  monochrome screen\n";
    t += "  --keys=SCRIPT   run without a terminal, taking the keys from SCRIPT\n";
    t += "  --screen=OUT    with --keys: write the screen to OUT at each {Snap} and at the end\n";
    t += "  --help          show this text\n";
    t += "  --version       show the version\n";
    t += "\n";
    t += "Exit status: 0 after the quit confirmation, 1 after a fatal error,\n";
    t += "3 when a key script runs out.\n";
    return t;
}

} // namespace shell

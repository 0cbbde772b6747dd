#include "ui/config/config.h"

namespace config {

Config& current() {
    static Config config;
    return config;
}

} // namespace config

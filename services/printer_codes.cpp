#include "services/printer_codes.h"

#include "ui/config/config.h"

namespace services {

PrinterCodes configured_printer_codes()
{
    const config::PrinterCodes& c = config::current().codes;
    return {.form_feed = c.form_feed,
            .enlarged_on = c.double_on,
            .enlarged_off = c.double_off,
            .compressed_on = c.compress_on,
            .compressed_off = c.compress_off};
}

} // namespace services

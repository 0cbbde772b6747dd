#pragma once
// The report sink over the report file of the output pipeline.
#include "services/report_sink.h"
#include "ui/output/report.h"

namespace services {

class ReportFileSink : public ReportSink {
public:
    explicit ReportFileSink(ui::Report& report) : report_(report) {}
    // A failed write is remembered by the report; finish() tells the user.
    void write(std::string_view text) override { report_.write(text); }

private:
    ui::Report& report_;
};

} // namespace services

#pragma once
// Where an analysis writes its report: text as the report formats make it,
// the caller supplying the line ends. The report functions of every analysis
// write through this one interface, so a unit test collects the text in a
// string and the entry sends it to the report file.
#include <string>
#include <string_view>

namespace services {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void write(std::string_view text) = 0;
    // write(ui::fmt(format, ...)): the program's formatter.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// Collects the report in memory.
class StringSink : public ReportSink {
public:
    void write(std::string_view text) override { text_.append(text); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace services

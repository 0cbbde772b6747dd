#pragma once
// The report of one subprogram run, as the analyses use it:
//
//     ui::Report report;
//     if (!report.open(kit)) return;                 // error box already shown
//     report.print("\n          Data file : %s%s%s\n", on, name, off);
//     report.write(ui::fmt("%10.4f\n", mean));
//     ...
//     report.finish(kit);     // output options (menu), then the file is deleted
//
// A run that ends early after opening its report calls report.discard(kit)
// (or simply lets the Report go: its destructor closes and deletes the file).
// Writes after a failed write do nothing; finish then tells the user instead
// of offering a cut report.
#include <memory>
#include <string_view>

#include "ui/kit/kit.h"
#include "ui/output/out_file.h"
#include "ui/output/output.h"

namespace ui {

class Report {
public:
    Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    // A report not handed to the output options is closed, and deleted when
    // this report created it (mode 0).
    ~Report();

    // Opens the report file (null: ZZZPRINT in the default directory) with
    // open_output's mode; returns open_output's status.
    int open(const char* name = nullptr, int mode = 0);
    // Opens ZZZPRINT; on failure shows an error box and returns false.
    bool open(Kit& kit);
    bool is_open() const { return handle_ != nullptr; }

    // Text as it stands (the caller supplies the line ends), or formatted
    // with ui::fmt. 0, or the error number of the first failed write.
    int write(std::string_view text);
    int print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool failed() const { return handle_ != nullptr && handle_->write_error != 0; }

    // Hands the report to the output options: finish with 0x80 (menu, then
    // delete), discard with 0x85 (deleted unseen), hand_over with any action.
    // Afterwards the report is closed. Returns output_options' result.
    int finish(Kit& kit) { return hand_over(kit, output_action::finished); }
    int discard(Kit& kit) { return hand_over(kit, output_action::discard); }
    int hand_over(Kit& kit, int action);

    // The output file itself, for code that works on it directly.
    std::unique_ptr<OutFile>& handle() { return handle_; }

private:
    void close_unused();

    std::unique_ptr<OutFile> handle_;
    bool created_ = false;
};

} // namespace ui

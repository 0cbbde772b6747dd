#pragma once
// The listing as it is written: header, the list of variables, the heading
// lines, one line a case with the page breaks, the closing rule and codes.
#include <string>
#include <vector>

#include "datafile/var_info.h"
#include "datamgmt/prlist/prlist_layout.h"
#include "services/printer_codes.h"
#include "services/report_sink.h"

namespace datamgmt::prlist {

struct ListingHead {
    std::string data_file_name;  // as DataFile::name() holds it
    std::string title;
    int first = 0, last = 0;
    bool descriptions = false;
    bool pagination = false;
    std::vector<datafile::VarInfo> variables;  // those listed, for the descriptions
    services::PrinterCodes codes;
};

class ListingWriter {
public:
    static constexpr int kPageLines = 60;  // a page break comes when the line count reaches this

    ListingWriter(services::ReportSink& sink, const Layout& layout, const ListingHead& head)
        : sink_(sink), layout_(layout), head_(head)
    {
    }
    // Everything before the first case line.
    void begin();
    // One case: " %3d" and the cells, after a page break when one is due.
    void case_line(int case_number, const std::vector<std::string>& cells);
    // The closing rule, the compress-off code of a wide listing, the form feed.
    void end();

private:
    void headings();

    services::ReportSink& sink_;
    const Layout& layout_;
    const ListingHead& head_;
    int lines_ = 0;
};

} // namespace datamgmt::prlist

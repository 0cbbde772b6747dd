#include "datamgmt/prlist/prlist_report.h"

#include "services/report_header.h"
#include "ui/format/fmt.h"

namespace datamgmt::prlist {

void ListingWriter::headings()
{
    sink_.print("%s\n", layout_.heading1.c_str());
    sink_.print("%s\n", layout_.heading2.c_str());
    sink_.write(std::string(layout_.heading2.size(), '-'));
    sink_.write("\n");
    lines_ += 3;
}

void ListingWriter::begin()
{
    const services::PrinterCodes& codes = head_.codes;
    services::write_report_header(sink_,
                                  {.data_file = "\nData file : %s%s%s\n",
                                   .title = "Title : %s\n\n",
                                   .function = "Function : PRLIST\n",
                                   .case_range = "Data case no. %d to %d\n\n"},
                                  codes, head_.data_file_name, head_.title, head_.first, head_.last);
    if (head_.descriptions) {
        sink_.write("List Of Variables\n");
        sink_.write("------------------------------\n");
        sink_.write("Var Type    Name / Description\n");
        for (const datafile::VarInfo& v : head_.variables) {
            sink_.print("%3d", v.number);
            if (v.is_text())
                sink_.print(" TEXT%3d", v.width);
            else
                sink_.write(" NUMERIC");
            sink_.print(" %s\n", v.description.c_str());
        }
        sink_.write("\n");
    }
    if (layout_.wide) sink_.write(codes.compressed_on);
    const std::string name = services::report_file_name(head_.data_file_name);
    if (head_.descriptions && head_.pagination) {
        // The list of variables has a page of its own.
        sink_.write(codes.form_feed);
        sink_.print("\nData file : %s\n", name.c_str());
        sink_.print("Title : %s\n\n", head_.title.c_str());
        lines_ = 4;
    } else if (head_.pagination) {
        lines_ = 7;
    }
    headings();
}

void ListingWriter::case_line(int case_number, const std::vector<std::string>& cells)
{
    if (head_.pagination && ++lines_ >= kPageLines) {
        sink_.write(head_.codes.form_feed);
        sink_.print("\nData file : %s\n", services::report_file_name(head_.data_file_name).c_str());
        sink_.print("Title : %s\n\n", head_.title.c_str());
        lines_ = 5;
        headings();
    }
    std::string line = ui::fmt(" %3d", case_number);
    for (const std::string& cell : cells) line += cell;
    line += '\n';
    sink_.write(line);
}

void ListingWriter::end()
{
    sink_.write(std::string(layout_.heading2.size(), '-'));
    sink_.write("\n");
    if (layout_.wide) sink_.write(head_.codes.compressed_off);
    sink_.write(head_.codes.form_feed);
}

} // namespace datamgmt::prlist

#include "design/expbook/expbook.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "design/expbook/expbook_layout.h"
#include "design/expbook/expbook_panels.h"
#include "services/fileopts/dir_search.h"
#include "services/fileopts/fileopts.h"
#include "services/printer_codes.h"
#include "services/report_file_sink.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/form.h"
#include "ui/files/file_names.h"
#include "ui/format/fmt.h"
#include "ui/output/report.h"
#include "ui/select/sel_list.h"
#include "ui/text/field_numbers.h"
#include "ui/text/text.h"

namespace design::expbook {

namespace {

constexpr const char* kTitle = "EXPBOOK";

int case_range_help(ui::Kit& kit, int ncases)
{
    ui::notice_box(kit, "~4~~A~ Case Range ~3~~", {"", ui::fmt(" The Data file contains %d cases. ", ncases), ""},
                   0, 0, ui::msgbox_style());
    return 0;
}

int template_instructions(ui::Kit& kit)
{
    ui::notice_box(kit, "~4~0~A~ INSTRUCTIONS FOR THE USE OF TEMPLATE FILES ~3~0~",
                   {" When you select NO as an answer to the prompt for standard header you will ",
                    "     be asked to enter the name of the template file that you wish to use. ",
                    " Template files are special ASCII files which you must have previously made ",
                    "     to individualize the heading for your books. ",
                    " You should use the ASCII subprogram of VERDA-C and copy the master template ",
                    "     for the correct type into another ASCII file which you will use. ",
                    " This new file must have a .TPL extension. ",
                    " You may then edit the new .TPL file to customize the heading for your books. ",
                    " The beginning of the first line of each template file must remain the same. ",
                    " DO NOT CHANGE THE FIRST LINE OF THE TEMPLATE FILE BEFORE THE * MARK! ",
                    " You may enter a description of the template file on the first line after the ",
                    "     * mark and it will not be written in your books. ",
                    " The second and third lines are comment lines and you may enter whatever you ",
                    "     wish remembering not to go past the final 'Plot' on the fourth line. ",
                    " The fourth line contains text followed by the column headers and only the ",
                    "     column headers may be changed so that you know each column's contents. ",
                    " DO NOT ERASE THE TEXT ON THE FOURTH LINE BEFORE THE * MARK! ",
                    " The fourth line of the template files is read in such a way as to count over ",
                    "     to the correct column starting position and to only copy to the correct ",
                    "     ending position. ",
                    " The fifth line ruler contains the | markers which are for your use only and ",
                    "     any changes to this line will not be reflected in your books "},
                   0, 0, ui::msgbox_style());
    return 0;
}

// F1 on the template name: the *.TPL files (any letter case) of the
// directory or pattern typed, at most 128, in a selection list.
int template_list(ui::Kit& kit, ui::Field& field)
{
    const std::string text = ui::normalise_path(ui::trim_right(field.text()));
    std::optional<std::string> pattern;
    if (text.empty())
        pattern = ui::default_directory() + "*";
    else if (text.back() == '/') {
        if (std::optional<std::string> dir = ui::qualify_directory(text)) pattern = *dir + "*";
    } else
        pattern = ui::prefspec(text, true, false);
    if (!pattern) {
        ui::msgbox(kit, text, "           Invalid Path.           ", 0, 0);
        return 0;
    }
    const std::string spec = *pattern + ".TPL";
    const std::string directory = pattern->substr(0, pattern->rfind('/') + 1);
    services::fileopts::DirSearch search;
    std::vector<std::string> names;
    if (services::fileopts::dir_first(search, spec) == 0)
        for (std::string name; static_cast<int>(names.size()) < services::fileopts::kMaxListedFiles &&
                               services::fileopts::dir_next(search, name) == 0;)
            names.push_back(name);
    services::fileopts::dir_end(search);
    datafile::set_error_number(0);
    if (names.empty()) {
        ui::msgbox(kit, spec, "          No files found.          ", 0, 0);
        return 0;
    }
    std::unique_ptr<ui::SelList> list = ui::sel_create(ui::msgbox_style(), ui::make_ms_msg(), 16, 0);
    if (!list) return 0;
    for (const std::string& n : names)
        if (ui::sel_add(*list, n.substr(0, n.rfind('.'))) != 0) return 0;
    ui::sel_show(kit, *list, ui::fit_path_text(ui::fmt("Files: %s", spec.c_str()), ui::title_room), 0, 0);
    const ui::SelItem* chosen = ui::sel_run(kit, *list, 0, 0, {});
    std::string picked;
    if (chosen != nullptr) picked = directory + chosen->text.substr(1);
    ui::sel_close(kit, *list);
    ui::sel_free(list);
    if (chosen != nullptr) {
        field.set_text(picked);
        ui::show_field(kit, field, ui::show_mode::redraw);
    }
    return 0;
}

bool has_extension(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return name.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}

bool template_error(ui::Kit& kit, const std::string& text)
{
    ui::message_error(kit, kTitle, text);
    return false;
}

// The template's first four lines, line ends stripped. False after its
// error box.
bool read_template(ui::Kit& kit, const std::string& typed, std::vector<std::string>& lines)
{
    std::string name = typed;
    if (!has_extension(name))
        name += ".TPL";
    else if (const std::string ext = name.substr(name.rfind('.')); !datafile::equal_nocase(ext, ".TPL"))
        return template_error(kit, "ERROR : Not a template file");
    const std::optional<std::string> qualified = ui::prefspec(name, true, true);
    if (!qualified) return template_error(kit, ui::fmt("File %s not found", name.c_str()));
    const std::string path = datafile::find_file(*qualified);
    if (path.empty()) return template_error(kit, ui::fmt("File %s does not exist", qualified->c_str()));
    if (::access(path.c_str(), R_OK) != 0 && errno == EACCES)
        return template_error(kit, "ERROR : Read permission denied");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return template_error(kit, "ERROR : Cannot open parameter file");
    lines.clear();
    std::string line;
    bool open_line = false;
    for (int c; lines.size() < 4 && (c = std::fgetc(f)) != EOF;) {
        open_line = true;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open_line = false;
        } else if (c != '\r' && line.size() < 256) {
            line += static_cast<char>(c);
        }
    }
    if (open_line && lines.size() < 4) lines.push_back(line);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return template_error(kit, "ERROR : Could not read from parameter file");
    return true;
}

// The template form until a usable template is named; false for Esc or
// after an error box (the input form runs again).
bool ask_template(ui::Kit& kit, int width, int factors, BookHeader& header)
{
    ui::Field frame = make_tpl_exbd();
    ui::Field name = make_tpl_file();
    ui::Form form{&frame, "0", {{&name, {}, template_list}}};
    ui::form_open(kit, form, kTitle, 0, 0);
    const int rc = ui::form_run(kit, form);
    ui::form_close(kit, form);
    if (rc != 0) return false;
    std::vector<std::string> lines;
    if (!read_template(kit, ui::trim_right(name.text()), lines)) return false;
    std::optional<BookHeader> h = template_header(lines, width, factors);
    if (!h) return template_error(kit, "ERROR : Not an EXPBOOK template file");
    header = *h;
    return true;
}

struct Request {
    int first = 1, last = 0;
    Book book;
};

bool ask_book(ui::Kit& kit, const datafile::DataFile& df, Request& r)
{
    const int ncases = df.ncases();
    ui::Field frame = make_eb_input();
    ui::Field first = make_eb_fcase(), last = make_eb_lcase(ncases), plots = make_eb_plots();
    ui::Field cols = make_eb_cols(), hdivs = make_eb_hdivs(), hdrs = make_eb_hdrs();
    ui::set_field_range(first, 1, ncases);
    if (ui::set_field_range(last, 0, ncases) != 0) ui::errbox(kit, "Set_num_boundary error", "Last case", 0, 0);
    auto range_help = [ncases](ui::Kit& k, ui::Field&) { return case_range_help(k, ncases); };
    ui::Form form{&frame,
                  "0",
                  {{&first, {}, range_help},
                   {&last, {}, range_help},
                   {&plots},
                   {&cols},
                   {&hdivs},
                   {&hdrs, {}, [](ui::Kit& k, ui::Field&) { return template_instructions(k); }}}};
    const int factors = expplan::factor_columns(df.nvars());
    for (;;) {
        ui::form_open(kit, form, nullptr, 6, 0);
        const int rc = ui::form_run(kit, form);
        ui::form_close(kit, form);
        if (rc != 0) return false;
        r.first = ui::read_whole(first.text());
        r.last = ui::read_whole(last.text());
        if (r.last < r.first) {
            ui::beep(kit);
            continue;
        }
        r.book.plots_per_page = ui::read_whole(plots.text());
        r.book.width = ui::read_whole(cols.text()) == 130 ? 130 : 80;
        r.book.dividers = !hdivs.text().empty() && hdivs.text()[0] == 'Y';
        if (!hdrs.text().empty() && hdrs.text()[0] == 'Y') {
            r.book.header = standard_header(r.book.width, factors);
            return true;
        }
        if (ask_template(kit, r.book.width, factors, r.book.header)) return true;
    }
}

} // namespace

int expbook_run(ui::Kit& kit, datafile::DataFile& df)
{
    Request r;
    if (!ask_book(kit, df, r)) return 0;
    r.book.name = ui::base_name(df.name());
    r.book.title = df.title();
    r.book.codes = services::configured_printer_codes();
    ui::Report report;
    if (!report.open(kit)) return 0;
    services::ReportFileSink sink(report);
    const int factors = expplan::factor_columns(df.nvars());
    write_book(sink, r.book, r.last - r.first + 1,
               [&](int i) { return expplan::read_plot(kit, df, r.first + i, factors); });
    report.finish(kit);
    return 0;
}

} // namespace design::expbook

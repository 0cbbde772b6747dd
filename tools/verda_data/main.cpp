// verda-data: a VERDA data file's description, and CSV export and import,
// for scripts, R and spreadsheets. Exit 0 on success, 1 on an error (one
// line on stderr), 2 on a usage error.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/cp437.h"
#include "datafile/csv.h"
#include "datafile/data_file.h"
#include "datafile/errors.h"
#include "datafile/missing_value.h"
#include "shell/version.h"

namespace {

constexpr const char* kUsage =
    "usage: verda-data info FILE\n"
    "       verda-data export FILE [--vars=LIST] [--cases=A-B]\n"
    "       verda-data import CSV FILE [--title=T] [--record=N] [--no-header] [--append]\n"
    "FILE is a data file pair's base name (NAME for NAME.DAT and NAME.TXT; a .DAT\n"
    "or .TXT suffix is accepted). LIST is written as \"1,3-5\" or \"*\".\n";

struct Failure {
    std::string text;
};
struct Usage {
    std::string text;
};

std::string base_of(std::string name)
{
    if (name.size() > 4) {
        std::string tail = name.substr(name.size() - 4);
        for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (tail == ".DAT" || tail == ".TXT") name.resize(name.size() - 4);
    }
    return name;
}

datafile::DataFilePtr open_pair(const std::string& name)
{
    datafile::DataFilePtr df;
    const int rc = datafile::initdfn(df, base_of(name));
    if (rc != 0) {
        const std::string reason = rc == datafile::kErrSeeText ? datafile::last_error_text() : std::strerror(rc);
        throw Failure{name + ": " + reason};
    }
    return df;
}

// "1,3-5" or "*" over 1..high, in the order given.
std::vector<int> parse_list(const std::string& text, int high)
{
    std::vector<int> out;
    if (text == "*") {
        for (int i = 1; i <= high; ++i) out.push_back(i);
        return out;
    }
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        const std::size_t dash = piece.find('-');
        char* end = nullptr;
        const long a = std::strtol(piece.c_str(), &end, 10);
        long b = a;
        if (dash != std::string::npos) b = std::strtol(piece.c_str() + dash + 1, nullptr, 10);
        if (piece.empty() || a < 1 || b > high || a > b) throw Usage{"bad list piece \"" + piece + "\" (1 to " + std::to_string(high) + ")"};
        for (long i = a; i <= b; ++i) out.push_back(static_cast<int>(i));
    }
    if (out.empty()) throw Usage{"empty list"};
    return out;
}

int info(const std::string& name)
{
    datafile::DataFilePtr df = open_pair(name);
    std::cout << "Title: " << datafile::cp437_to_utf8(df->title()) << "\n"
              << "Record size: " << df->reclen() - 1 << "\n"
              << "Cases: " << df->ncases() << "\n"
              << "Variables: " << df->nvars() << "\n"
              << "Free bytes: " << df->free() << "\n";
    for (int n = 1; n <= df->nvars(); ++n) {
        datafile::VarInfo v;
        datafile::gettxt(*df, n, v);
        std::cout << n << "\t" << (v.is_text() ? "text" : "numeric") << "\t" << v.width << "\t" << v.left << "."
                  << v.right << "\t" << datafile::cp437_to_utf8(v.description) << "\n";
    }
    return 0;
}

int export_csv(const std::string& name, const std::string& vars_text, const std::string& cases_text)
{
    datafile::DataFilePtr df = open_pair(name);
    const std::vector<int> vars = parse_list(vars_text.empty() ? "*" : vars_text, df->nvars());
    int first = 1, last = df->ncases();
    if (!cases_text.empty()) {
        if (std::sscanf(cases_text.c_str(), "%d-%d", &first, &last) != 2 || first < 1 || last > df->ncases() ||
            first > last)
            throw Usage{"--cases must be A-B within 1-" + std::to_string(df->ncases())};
    }
    std::string out;
    for (std::size_t i = 0; i < vars.size(); ++i) {
        datafile::VarInfo v;
        datafile::gettxt(*df, vars[i], v);
        const std::string head = v.description.empty() ? "V" + std::to_string(vars[i]) : datafile::cp437_to_utf8(v.description);
        out += (i ? "," : "") + datafile::csv_field(head);
    }
    out += "\n";
    for (int c = first; c <= last; ++c) {
        if (datafile::getcase(*df, c) != 0) throw Failure{name + ": case " + std::to_string(c) + " cannot be read"};
        for (std::size_t i = 0; i < vars.size(); ++i) {
            datafile::VarValue v;
            datafile::getvar(*df, vars[i], v);
            if (i) out += ",";
            if (v.is_text())
                out += datafile::csv_field(datafile::cp437_to_utf8(v.text));
            else if (v.number != datafile::missing_value())
                out += datafile::shortest_float(v.number);
        }
        out += "\n";
    }
    std::cout << out;
    std::cout.flush();
    if (!std::cout) throw Failure{"the CSV could not be written"};
    return 0;
}

struct Column {
    std::string head;
    bool numeric = true;
    int width = 1, left = 1, right = 0;
};

// A field's text in CP437: UTF-8 decoded (nullopt for a character CP437
// lacks), anything else taken as CP437 already.
std::optional<std::string> to_cp437(const std::string& text)
{
    bool utf8 = true;
    for (std::size_t pos = 0; pos < text.size();)
        if (datafile::decode_utf8(text, pos) < 0) {
            utf8 = false;
            break;
        }
    if (!utf8) return text;
    const std::string out = datafile::utf8_to_cp437(text, '\0');
    if (out.find('\0') != std::string::npos) return std::nullopt;
    return out;
}

bool is_missing(const datafile::CsvField& f)
{
    return f.text.find_first_not_of(' ') == std::string::npos || (!f.quoted && f.text == "NA");
}

int digits_left(double x)
{
    const double a = std::fabs(x);
    return a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
}

int digits_right(const std::string& text)
{
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) return 0;
    std::size_t end = text.find_first_of("eE", dot);
    if (end == std::string::npos) end = text.size();
    return static_cast<int>(end - dot - 1);
}

std::string where(std::size_t row, std::size_t col) { return "line " + std::to_string(row + 1) + ", column " + std::to_string(col + 1) + ": "; }

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool copy_file(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    return in.good() || in.eof() ? static_cast<bool>(out) : false;
}

int import_csv(const std::string& csv_path, const std::string& name, const std::string& title, int record,
               bool header, bool append)
{
    std::ifstream in(csv_path, std::ios::binary);
    if (!in) throw Failure{csv_path + ": " + std::strerror(errno)};
    std::stringstream buffer;
    buffer << in.rdbuf();
    const datafile::CsvTable table = datafile::read_csv(buffer.str());
    if (!table.error.empty()) throw Failure{csv_path + ": " + table.error};
    if (table.rows.empty()) throw Failure{csv_path + ": no rows"};
    const std::size_t ncols = table.rows[0].size();
    const std::size_t first_data = header ? 1 : 0;
    const std::size_t ncases = table.rows.size() - first_data;
    if (ncases > 32767) throw Failure{csv_path + ": more than 32767 cases"};
    // Every value is checked before anything is written.
    std::vector<std::vector<std::optional<std::string>>> cells(ncases, std::vector<std::optional<std::string>>(ncols));
    std::vector<Column> cols(ncols);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (table.rows[r].size() != ncols)
            throw Failure{csv_path + ": " + where(r, table.rows[r].size()) + std::to_string(table.rows[r].size()) +
                          " fields where the first line has " + std::to_string(ncols)};
        for (std::size_t c = 0; c < ncols; ++c) {
            const datafile::CsvField& f = table.rows[r][c];
            const std::optional<std::string> text = to_cp437(f.text);
            if (!text) throw Failure{csv_path + ": " + where(r, c) + "a character the data file cannot hold"};
            if (r < first_data) {
                cols[c].head = text->substr(0, 65);
                continue;
            }
            if (is_missing(f)) continue;
            cells[r - first_data][c] = *text;
            const std::optional<double> x = datafile::parse_number(f.text);
            // Spreadsheets quote numbers too: a quoted number is a number.
            if (!x) cols[c].numeric = false;
            cols[c].width = std::max(cols[c].width, static_cast<int>(text->size()));
        }
    }
    datafile::DataFilePtr target;
    const std::string base = base_of(name);
    if (append) {
        target = open_pair(base);
        if (static_cast<int>(ncols) > target->nvars())
            throw Failure{name + ": " + std::to_string(ncols) + " columns for " + std::to_string(target->nvars()) + " variables"};
        if (target->ncases() + static_cast<long>(ncases) > 32767) throw Failure{name + ": more than 32767 cases"};
        for (std::size_t c = 0; c < ncols; ++c) {
            datafile::VarInfo v;
            datafile::gettxt(*target, static_cast<int>(c + 1), v);
            cols[c].numeric = !v.is_text();
            cols[c].width = v.width;
        }
    }
    // Numbers and widths checked against the variables they go to.
    for (std::size_t r = 0; r < ncases; ++r)
        for (std::size_t c = 0; c < ncols; ++c) {
            const auto& cell = cells[r][c];
            if (!cell) continue;
            const std::size_t line = r + first_data;
            if (cols[c].numeric) {
                const std::optional<double> x = datafile::parse_number(*cell);
                if (!x) throw Failure{csv_path + ": " + where(line, c) + "text in a numeric column"};
                if (std::fabs(*x) >= 1.7e38) throw Failure{csv_path + ": " + where(line, c) + "a number the data file cannot hold"};
                cols[c].left = std::max(cols[c].left, digits_left(*x));
                cols[c].right = std::max(cols[c].right, digits_right(*cell));
            } else if (static_cast<int>(cell->size()) > (append ? cols[c].width : 65)) {
                throw Failure{csv_path + ": " + where(line, c) + "text too wide for its variable"};
            }
        }
    if (!append) {
        int bytes = 0;
        for (Column& col : cols) {
            if (col.numeric) {
                col.width = 4;
                col.left = std::min(col.left, 65);
                col.right = std::min(col.right, 15);
            } else {
                col.left = col.width;
                col.right = 0;
            }
            bytes += col.width;
        }
        if (bytes > record || record > 512) throw Failure{name + ": the variables take " + std::to_string(bytes) + " bytes, more than a record of " + std::to_string(record)};
    }

    // Written under temporary names, renamed into place when complete.
    const std::string dir = base.find('/') == std::string::npos ? std::string(".") : base.substr(0, base.rfind('/'));
    const std::string temp = dir + "/VDTMP" + std::to_string(::getpid());
    datafile::DataFilePtr out;
    if (append) {
        const std::string own = datafile::normalize_base_name(target->name());
        datafile::closedfn(target);
        if (!copy_file(own + ".DAT", temp + ".DAT") || !copy_file(own + ".TXT", temp + ".TXT"))
            throw Failure{name + ": could not copy the pair to write it"};
        if (datafile::initdfn(out, temp) != 0) throw Failure{name + ": " + datafile::last_error_text()};
    } else {
        const std::string own = datafile::normalize_base_name(base);
        if (exists(own + ".DAT") || exists(own + ".TXT")) throw Failure{name + ": exists (use --append to add cases)"};
        std::remove((temp + ".DAT").c_str());
        std::remove((temp + ".TXT").c_str());
        if (datafile::initdfn(out, temp, record, title) != 0) throw Failure{name + ": " + datafile::last_error_text()};
        for (std::size_t c = 0; c < ncols; ++c) {
            datafile::VarInfo v;
            v.type = cols[c].numeric ? 'N' : 'T';
            v.width = static_cast<std::int16_t>(cols[c].width);
            v.left = static_cast<std::int16_t>(cols[c].left);
            v.right = static_cast<std::int16_t>(cols[c].right);
            v.description = cols[c].head;
            if (datafile::putdef(*out, v) != 0) throw Failure{name + ": " + datafile::last_error_text()};
        }
    }
    for (std::size_t r = 0; r < ncases; ++r) {
        if (datafile::blankcase(*out) != 0) throw Failure{name + ": " + datafile::last_error_text()};
        for (std::size_t c = 0; c < ncols; ++c) {
            const auto& cell = cells[r][c];
            datafile::VarValue v = cols[c].numeric
                                       ? datafile::VarValue::of_number(cell ? static_cast<float>(*datafile::parse_number(*cell))
                                                                             : datafile::missing_value())
                                       : datafile::VarValue::of_text(cell ? *cell : std::string());
            if (datafile::putvar(*out, static_cast<int>(c + 1), v) != 0) throw Failure{name + ": " + datafile::last_error_text()};
        }
        if (datafile::putcase(*out, out->ncases()) != 0) throw Failure{name + ": " + datafile::last_error_text()};
    }
    const std::string written = datafile::normalize_base_name(out->name());
    datafile::closedfn(out);
    const std::string own = datafile::normalize_base_name(base);
    // NAME.DAT first: with the old NAME.TXT it still reads as the old file.
    if (append) {
        if (std::rename((written + ".DAT").c_str(), (own + ".DAT").c_str()) != 0 ||
            std::rename((written + ".TXT").c_str(), (own + ".TXT").c_str()) != 0)
            throw Failure{name + ": " + std::strerror(errno)};
    } else if (std::rename((written + ".DAT").c_str(), (own + ".DAT").c_str()) != 0 ||
               std::rename((written + ".TXT").c_str(), (own + ".TXT").c_str()) != 0) {
        throw Failure{name + ": " + std::strerror(errno)};
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.empty()) throw Usage{"no command"};
        if (args[0] == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (args[0] == "--version") {
            std::cout << "verda-data " << shell::kVersion << "\n";
            return 0;
        }
        std::vector<std::string> plain;
        std::string vars, cases, title;
        int record = 512;
        bool header = true, append = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a.rfind("--vars=", 0) == 0) vars = a.substr(7);
            else if (a.rfind("--cases=", 0) == 0) cases = a.substr(8);
            else if (a.rfind("--title=", 0) == 0) title = a.substr(8);
            else if (a.rfind("--record=", 0) == 0) record = std::atoi(a.c_str() + 9);
            else if (a == "--no-header") header = false;
            else if (a == "--append") append = true;
            else if (a.rfind("--", 0) == 0) throw Usage{"unknown option " + a};
            else plain.push_back(a);
        }
        if (args[0] == "info" && plain.size() == 1) return info(plain[0]);
        if (args[0] == "export" && plain.size() == 1) return export_csv(plain[0], vars, cases);
        if (args[0] == "import" && plain.size() == 2) {
            if (record < 1 || record > 512) throw Usage{"--record must be 1 to 512"};
            return import_csv(plain[0], plain[1], title, record, header, append);
        }
        throw Usage{"bad command line"};
    } catch (const Usage& u) {
        std::cerr << "verda-data: " << u.text << "\n" << kUsage;
        return 2;
    } catch (const Failure& f) {
        std::cerr << "verda-data: " << f.text << "\n";
        return 1;
    }
}

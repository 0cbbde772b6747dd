#include "ui/term/headless.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "datafile/cp437.h"
#include "ui/term/raw_keys.h"
#include "ui/term/stop_signals.h"

namespace ui::term {

namespace {

constexpr std::size_t max_script_bytes = 16u << 20;

struct NamedKey {
    const char* name;
    int word;
};

constexpr NamedKey named_keys[] = {
    {"Enter", raw::enter},       {"Esc", raw::esc},
    {"Tab", raw::tab},           {"S-Tab", raw::shift_tab},
    {"BS", raw::backspace},      {"Ins", raw::insert},
    {"Del", raw::del},           {"Up", raw::up},
    {"Down", raw::down},         {"Left", raw::left},
    {"Right", raw::right},       {"Home", raw::home},
    {"End", raw::end},           {"PgUp", raw::page_up},
    {"PgDn", raw::page_down},    {"C-Home", raw::ctrl_home},
    {"C-End", raw::ctrl_end},    {"C-PgUp", raw::ctrl_page_up},
    {"C-PgDn", raw::ctrl_page_down}, {"C-Left", raw::ctrl_left},
    {"C-Right", raw::ctrl_right}, {"Space", ' '},
};

// Appends text to the file at path and makes sure it reached it: 0, or the
// errno of the failure.
int append_all(const std::string& path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return errno;
    int e = 0;
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            e = n < 0 ? errno : ENOSPC;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
    return e;
}

[[noreturn]] void bad_item(int line, std::string_view item)
{
    throw StartError("key script line " + std::to_string(line) + ": unknown key {" +
                     std::string(item) + "}");
}

bool parse_int(std::istringstream& in, int& value) { return static_cast<bool>(in >> value); }

ScriptItem parse_braced(std::string_view item, int line)
{
    ScriptItem it;
    for (const auto& k : named_keys)
        if (item == k.name) {
            it.word = k.word;
            return it;
        }
    if (item == "Snap") {
        it.kind = ScriptItem::Kind::snap;
        return it;
    }
    std::size_t pos = 0;
    if (long ch = datafile::decode_utf8(item, pos); pos == item.size() && !item.empty()) {
        int b = ch < 0 ? static_cast<unsigned char>(item[0]) : datafile::unicode_to_cp437(static_cast<char32_t>(ch));
        if (b < 0) bad_item(line, item);
        it.word = b;
        return it;
    }
    if (item.size() >= 2 && item[0] == 'F') {
        int n = 0;
        for (std::size_t i = 1; i < item.size(); ++i) {
            if (item[i] < '0' || item[i] > '9') bad_item(line, item);
            n = n * 10 + (item[i] - '0');
            if (n > 12) bad_item(line, item);
        }
        if (n < 1) bad_item(line, item);
        it.word = raw::function_key(n);
        return it;
    }
    if (item.size() == 3 && item[0] == 'A' && item[1] == '-') {
        it.word = raw::alt_key(item[2]);
        if (it.word == 0) bad_item(line, item);
        return it;
    }
    if (item.size() == 3 && item[0] == 'C' && item[1] == '-') {
        char c = item[2];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') bad_item(line, item);
        it.word = c & 0x1F;
        return it;
    }
    if (item.starts_with("Click ") || item.starts_with("RClick ")) {
        bool right = item[0] == 'R';
        std::istringstream in{std::string(item.substr(right ? 7 : 6))};
        int col = 0, row = 0;
        std::string rest;
        if (!parse_int(in, col) || !parse_int(in, row) || (in >> rest) || col < 0 ||
            col >= screen_columns || row < 0 || row >= screen_rows)
            bad_item(line, item);
        it.kind = right ? ScriptItem::Kind::right_click : ScriptItem::Kind::left_click;
        it.column = col;
        it.row = row;
        return it;
    }
    bad_item(line, item);
}

} // namespace

std::vector<ScriptItem> parse_key_script(std::string_view script)
{
    std::vector<ScriptItem> items;
    int line = 1;
    bool line_start = true;
    std::size_t pos = 0;
    while (pos < script.size()) {
        char c = script[pos];
        if (c == '\n' || c == '\r') {
            if (c == '\n') ++line;
            line_start = true;
            ++pos;
            continue;
        }
        if (line_start && c == '#') {
            while (pos < script.size() && script[pos] != '\n') ++pos;
            continue;
        }
        line_start = false;
        if (c == '{') {
            if (pos + 1 < script.size() && script[pos + 1] == '{') {
                items.push_back({ScriptItem::Kind::key, '{', 0, 0});
                pos += 2;
                continue;
            }
            std::size_t close = script.find('}', pos + 2);
            std::size_t nl = script.find('\n', pos + 1);
            if (close == std::string_view::npos || (nl != std::string_view::npos && nl < close))
                throw StartError("key script line " + std::to_string(line) + ": '{' without '}'");
            items.push_back(parse_braced(script.substr(pos + 1, close - pos - 1), line));
            pos = close + 1;
            continue;
        }
        std::size_t start = pos;
        long ch = datafile::decode_utf8(script, pos);
        int b = ch < 0 ? static_cast<unsigned char>(script[start]) : datafile::unicode_to_cp437(static_cast<char32_t>(ch));
        if (b < 0)
            throw StartError("key script line " + std::to_string(line) +
                             ": a character that code page 437 does not hold");
        items.push_back({ScriptItem::Kind::key, b, 0, 0});
    }
    return items;
}

HeadlessBackend::HeadlessBackend(std::vector<ScriptItem> script, std::string snapshot_path)
    : script_(std::move(script)), snapshot_path_(std::move(snapshot_path))
{
    const char* no_color = std::getenv("NO_COLOR");
    colours_ = no_color == nullptr || no_color[0] == '\0';
}

void HeadlessBackend::attach(const Screen& screen) { screen_ = &screen; }

void HeadlessBackend::set_script(std::vector<ScriptItem> script)
{
    script_ = std::move(script);
    next_ = 0;
}

void HeadlessBackend::beep()
{
    ++beeps_total_;
    ++beeps_since_snap_;
}

void HeadlessBackend::snap()
{
    std::string text = screen_ ? screen_->text() : std::string();
    text += "[beeps: " + std::to_string(beeps_since_snap_) + "]\n";
    beeps_since_snap_ = 0;
    if (!snapshot_path_.empty()) {
        // A screen that could not be written (a full disk) ends the run with
        // a reason: a test must not compare what was never written.
        if (const int e = append_all(snapshot_path_, text); e != 0)
            throw StartError("verda: cannot write the screen to " + snapshot_path_ + ": " + std::strerror(e));
    }
    snapshots_.push_back(std::move(text));
}

void HeadlessBackend::take_snaps()
{
    while (next_ < script_.size() && script_[next_].kind == ScriptItem::Kind::snap) {
        ++next_;
        snap();
    }
}

HeadlessBackend::~HeadlessBackend()
{
    if (takes_stop_signals_) listen_for_stop(false);
}

void HeadlessBackend::take_stop_signals()
{
    install_stop_handlers();
    listen_for_stop(true);
    takes_stop_signals_ = true;
}

bool HeadlessBackend::read_input(InputEvent& event, int timeout_ms)
{
    if (int sig = noted_stop_signal()) throw Interrupted(sig);
    take_snaps();
    // A timed wait passes as if its time had run out; it takes no key.
    if (timeout_ms >= 0) return false;
    if (next_ >= script_.size()) {
        snap();
        if (!quiet_) std::cerr << "verda: the key script ran out while the program waited for a key\n";
        throw ScriptExhausted();
    }
    const ScriptItem& it = script_[next_++];
    event.word = it.word;
    event.column = it.column;
    event.row = it.row;
    event.kind = it.kind == ScriptItem::Kind::left_click    ? InputEvent::Kind::left_click
                 : it.kind == ScriptItem::Kind::right_click ? InputEvent::Kind::right_click
                                                            : InputEvent::Kind::key;
    return true;
}

std::unique_ptr<HeadlessBackend> make_headless_backend(const std::string& keys_path,
                                                       const std::string& screen_path)
{
    // Only a regular file: a directory would read as an empty script and a
    // FIFO could wait for a writer for ever.
    const int fd = ::open(keys_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw StartError("verda: cannot read the key script " + keys_path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw StartError("verda: cannot read the key script " + keys_path +
                         (S_ISDIR(st.st_mode) ? ": Is a directory" : ": Not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            throw StartError("verda: cannot read the key script " + keys_path + ": " + std::strerror(e));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > max_script_bytes) {
            ::close(fd);
            throw StartError("verda: the key script " + keys_path + " is too large");
        }
    }
    ::close(fd);
    std::vector<ScriptItem> items;
    try {
        items = parse_key_script(text);
    } catch (const StartError& e) {
        throw StartError("verda: " + keys_path + ": " + e.what());
    }
    if (!screen_path.empty()) {
        const int out = ::open(screen_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
        if (out < 0)
            throw StartError("verda: cannot create the screen file " + screen_path + ": " + std::strerror(errno));
        ::close(out);
    }
    auto backend = std::make_unique<HeadlessBackend>(std::move(items), screen_path);
    backend->take_stop_signals();
    return backend;
}

} // namespace ui::term

#include "ui/kit/headless_session.h"

#include "ui/macro/macro.h"

namespace ui {

HeadlessSession::HeadlessSession(std::string_view keys)
{
    macro_reset();
    auto backend = std::make_unique<term::HeadlessBackend>(term::parse_key_script(keys), std::string());
    backend->set_quiet(true);
    backend_ = backend.get();
    kit_ = kit_start(std::move(backend));
}

HeadlessSession::~HeadlessSession() { macro_reset(); }

void HeadlessSession::set_keys(std::string_view keys)
{
    backend_->set_script(term::parse_key_script(keys));
    ran_out_ = false;
}

int HeadlessSession::run(const std::function<int(Kit&)>& body)
{
    try {
        return body(*kit_);
    } catch (const term::ScriptExhausted&) {
        ran_out_ = true;
        return ran_out;
    }
}

std::string HeadlessSession::screen() const { return kit_->screen().text(); }
std::string HeadlessSession::row(int r) const { return kit_->screen().row_text(r); }
int HeadlessSession::beeps() const { return backend_->beep_count(); }
const std::vector<std::string>& HeadlessSession::snapshots() const { return backend_->snapshots(); }
std::size_t HeadlessSession::keys_left() const { return backend_->remaining(); }

} // namespace ui

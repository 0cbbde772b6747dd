#include "datamgmt/files/file_pair.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

#include "datafile/errors.h"
#include "datafile/find_file.h"
#include "datafile/rename_noreplace.h"
#include "ui/files/file_names.h"

namespace datamgmt::files {

namespace {

// A fresh hidden name beside path, created empty and exclusively so that no
// other file is ever taken; "" when none could be made.
std::string reserve_beside(const std::string& path, const char* tag)
{
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string own = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = dir + "." + own + "." + tag + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST)
            break;
    }
    datafile::set_error_from_errno();
    return {};
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

} // namespace

PairPaths backup_paths(const std::string& base)
{
    return {ui::existing_or_new(base + ".&TX"), ui::existing_or_new(base + ".&DA")};
}

PairSwap::~PairSwap()
{
    if (installed_)
        commit();
    else
        remove_temporaries();
}

void PairSwap::remove_temporaries()
{
    for (std::string* p : {&fresh_.txt, &fresh_.dat}) {
        if (!p->empty())
            ::unlink(p->c_str());
        p->clear();
    }
}

ui::CopyFailure PairSwap::copy(const PairPaths& from, const PairPaths& to)
{
    remove_temporaries();
    installed_ = false;
    target_ = to;
    fresh_.txt = reserve_beside(to.txt, "new");
    if (fresh_.txt.empty())
        return ui::CopyFailure::creating_destination;
    ui::CopyFailure f = ui::copy_file(from.txt, fresh_.txt);
    if (f == ui::CopyFailure::none) {
        fresh_.dat = reserve_beside(to.dat, "new");
        f = fresh_.dat.empty() ? ui::CopyFailure::creating_destination : ui::copy_file(from.dat, fresh_.dat);
    }
    if (f != ui::CopyFailure::none) {
        const int code = datafile::error_number();
        remove_temporaries();
        datafile::set_error_number(code);
    }
    return f;
}

int PairSwap::install()
{
    auto fail = [&](int code) {
        undo();
        datafile::set_error_number(code);
        return code;
    };
    // Set aside what is in place, so that either both new files arrive or
    // the old pair is put back.
    for (auto [target, kept, aside] : {std::tuple{&target_.txt, &kept_.txt, &aside_txt_},
                                        std::tuple{&target_.dat, &kept_.dat, &aside_dat_}}) {
        if (!exists(*target))
            continue;
        *kept = reserve_beside(*target, "old");
        if (kept->empty())
            return fail(datafile::error_number());
        if (::rename(target->c_str(), kept->c_str()) != 0) {
            const int code = datafile::set_error_from_errno();
            ::unlink(kept->c_str());
            kept->clear();
            return fail(code);
        }
        *aside = true;
    }
    return install_new();
}

int PairSwap::install_new()
{
    auto fail = [&](int code) {
        undo();
        datafile::set_error_number(code);
        return code;
    };
    if (datafile::rename_noreplace(fresh_.txt, target_.txt) != 0)
        return fail(datafile::set_error_from_errno());
    placed_txt_ = true;
    fresh_.txt.clear();
    if (datafile::rename_noreplace(fresh_.dat, target_.dat) != 0)
        return fail(datafile::set_error_from_errno());
    placed_dat_ = true;
    fresh_.dat.clear();
    installed_ = true;
    return 0;
}

void PairSwap::undo()
{
    if (placed_dat_)
        ::unlink(target_.dat.c_str());
    if (placed_txt_)
        ::unlink(target_.txt.c_str());
    if (aside_dat_)
        ::rename(kept_.dat.c_str(), target_.dat.c_str());
    if (aside_txt_)
        ::rename(kept_.txt.c_str(), target_.txt.c_str());
    placed_dat_ = placed_txt_ = aside_dat_ = aside_txt_ = false;
    kept_ = {};
    remove_temporaries();
    installed_ = false;
}

void PairSwap::commit()
{
    for (std::string* p : {&kept_.txt, &kept_.dat}) {
        if (!p->empty())
            ::unlink(p->c_str());
        p->clear();
    }
    placed_dat_ = placed_txt_ = aside_dat_ = aside_txt_ = false;
    installed_ = false;
}

void PairSwap::rollback() { undo(); }

int copy_pair_new(const PairPaths& from, const PairPaths& to)
{
    if (!datafile::find_file(to.txt).empty() || !datafile::find_file(to.dat).empty()) {
        datafile::set_error_number(EEXIST);
        return EEXIST;
    }
    PairSwap swap;
    if (swap.copy(from, to) != ui::CopyFailure::none)
        return datafile::error_number() != 0 ? datafile::error_number() : EIO;
    const int rc = swap.install_new();
    if (rc == 0)
        swap.commit();
    return rc;
}

} // namespace datamgmt::files

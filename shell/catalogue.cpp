#include "shell/catalogue.h"

#include "analyses/probabil/probabil.h"
#include "analyses/princomp/princomp.h"
#include "analyses/probit/probit.h"
#include "analyses/range/range.h"
#include "analyses/regr/regr.h"
#include "analyses/anova1/anova1.h"
#include "analyses/anova2/anova2.h"
#include "analyses/chisqr/chisqr.h"
#include "analyses/contrast/contrast.h"
#include "analyses/corr/corr.h"
#include "analyses/curves/curves.h"
#include "analyses/freq/freq.h"
#include "analyses/factor/factor.h"
#include "analyses/hierarch/hierarch.h"
#include "analyses/latinsq/latinsq.h"
#include "analyses/lp/lp.h"
#include "analyses/mean/mean.h"
#include "analyses/neighbor/neighbor.h"
#include "analyses/hotellin/hotellin.h"
#include "analyses/multireg/multireg.h"
#include "analyses/nonortho/nonortho.h"
#include "analyses/stat/stat.h"
#include "analyses/tables/tables.h"
#include "analyses/ttest/ttest.h"
#include "datamgmt/addon/addon.h"
#include "datamgmt/ascii/ascii.h"
#include "breeding/brseries/brseries.h"
#include "datamgmt/files/files.h"
#include "datamgmt/groupit/groupit.h"
#include "shell/config/config_entry.h"
#include "datamgmt/prlist/prlist.h"
#include "datamgmt/select/select.h"
#include "datamgmt/sedit/sedit.h"
#include "datamgmt/calc/calc.h"
#include "datamgmt/sort/sort.h"
#include "datamgmt/tabtrans/tabtrans.h"
#include "datamgmt/transpos/transpos.h"
#include "design/expseries/expseries.h"

// To hook a subprogram in: declare its entry in a header of its own folder,
// include that header here and put the entry function in place of not_built
// on its line.

namespace shell {

namespace {

constexpr bool file = true;      // needs an active file with cases and variables
constexpr bool no_file = false;  // runs without the checks (the no-file table)
constexpr Argument handle = Argument::handle;
constexpr Argument address = Argument::address;

constexpr std::array<Subprogram, kSubprogramCount> kCatalogue{{
    {"ACSERIES",  no_file, address, not_built},
    {"ADDON",     file,    handle,  datamgmt::addon::addon_entry},
    {"ANOVA-1",   file,    handle,  analyses::anova1::anova1_entry},
    {"ANOVA-2",   file,    handle,  analyses::anova2::anova2_entry},
    {"ANOVALAT",  file,    handle,  not_built},
    {"ASCII",     no_file, address, Entry(datamgmt::ascii::ascii_entry, datamgmt::ascii::kModeAscii)},
    {"ASEDIT",    no_file, address, Entry(datamgmt::ascii::ascii_entry, datamgmt::ascii::kModeEdit)},
    {"BRSERIES",  no_file, address, breeding::brseries::brseries_entry},
    {"CALC",      file,    handle,  datamgmt::calc::calc_entry},
    {"CHISQR",    no_file, handle,  analyses::chisqr::chisqr_entry},
    {"CONFIG",    no_file, handle,  shell::config_program::config_entry},
    {"CONTRAST",  no_file, handle,  analyses::contrast::contrast_entry},
    {"CORR",      file,    handle,  analyses::corr::corr_entry},
    {"CROSSTAB",  file,    handle,  not_built},
    {"CURVES",    file,    handle,  analyses::curves::curves_entry},
    {"DIALLEL",   file,    handle,  not_built},
    {"ECON",      file,    handle,  not_built},
    {"EXPSERIES", no_file, address, design::expseries::expseries_entry},
    {"FACTOR",    file,    handle,  analyses::factor::factor_entry},
    {"FILES",     no_file, address, datamgmt::files::files_entry},
    {"FREQ",      file,    handle,  analyses::freq::freq_entry},
    {"GROUPIT",   file,    handle,  datamgmt::groupit::groupit_entry},
    {"HIERARCH",  file,    handle,  analyses::hierarch::hierarch_entry},
    {"HOTELLIN",  file,    handle,  analyses::hotellin::hotellin_entry},
    {"LATINSQ",   file,    handle,  analyses::latinsq::latinsq_entry},
    {"LP",        file,    handle,  analyses::lp::lp_entry},
    {"MEAN",      file,    handle,  analyses::mean::mean_entry},
    {"MISVALEST", file,    handle,  not_built},
    {"MULTIDIS",  file,    handle,  not_built},
    {"MULTIREG",  file,    handle,  analyses::multireg::multireg_entry},
    {"NEIGHBOR",  file,    handle,  analyses::neighbor::neighbor_entry},
    {"NONORTHO",  file,    handle,  analyses::nonortho::nonortho_entry},
    {"NONPARAM",  no_file, handle,  not_built},
    {"PLOT",      file,    handle,  not_built},
    {"PRINCOMP",  file,    handle,  analyses::princomp::princomp_entry},
    {"PRLIST",    file,    handle,  datamgmt::prlist::prlist_entry},
    {"PROBABIL",  no_file, handle,  analyses::probabil::probabil_entry},
    {"PROBIT",    file,    handle,  analyses::probit::probit_entry},
    {"RANGE",     no_file, handle,  analyses::range::range_entry},
    {"REGR",      file,    handle,  analyses::regr::regr_entry},
    {"SEDIT",     no_file, address, datamgmt::sedit::sedit_entry},
    {"SELECT",    no_file, handle,  datamgmt::select::select_entry},
    {"SORT",      no_file, address, datamgmt::sort::sort_entry},
    {"STABIL",    file,    handle,  not_built},
    {"STAT",      file,    handle,  analyses::stat::stat_entry},
    {"TABLES",    file,    handle,  analyses::tables::tables_entry},
    {"TABTRANS",  file,    handle,  datamgmt::tabtrans::tabtrans_entry},
    {"TRANSPOS",  file,    handle,  datamgmt::transpos::transpos_entry},
    {"T-TEST",    file,    handle,  analyses::ttest::ttest_entry},
    {"VARSERIES", no_file, address, not_built},
}};

// A hooked-in entry must take the argument its line names.
constexpr bool entries_match_arguments()
{
    for (const Subprogram& s : kCatalogue) {
        if (s.name.empty() || s.name.size() > 9) return false;
        if (s.entry.built() && s.entry.argument() != s.argument) return false;
    }
    return true;
}
static_assert(entries_match_arguments(), "a catalogue entry does not take the argument of its line");

} // namespace

const std::array<Subprogram, kSubprogramCount>& catalogue() { return kCatalogue; }

} // namespace shell

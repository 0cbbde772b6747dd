#pragma once
// FACTOR's panels and fields. Each call gives a fresh record.
#include <string>

#include "ui/kit/field.h"

namespace analyses::factor {

// The Design Menu.
ui::Field make_menu2();                   // the 35 entries
ui::Field make_highbarf(int design);      // the bar over one entry
ui::Field make_deshelp();                 // the highlighted design's description

// Models: the number of factors of a custom model, and the table of sources.
ui::Field make_numfacsb();
ui::Field make_numfacs();
// AOVTAB with rows list rows (at least one): the confirmation of a
// catalogue design, or (custom) the entry list of 10 rows.
ui::Field make_aovtab(int rows, bool custom);
ui::Field make_isok2();
ui::Field make_kvalue(int row);

// The run.
ui::Field make_factitle();
ui::Field make_var_bord(int factor, const std::string& factor_name);
ui::Field make_varno();
ui::Field make_lowlevel();
ui::Field make_hilevel();
ui::Field make_varinfo(int rows);
ui::Field make_isok1();
ui::Field make_fac_covb();
ui::Field make_fac_cov();
ui::Field make_fac_chv(bool covariance);  // FAC_CHV2 with covariance, else FAC_CHV1
ui::Field make_fac_cnb();
ui::Field make_fac_cn();
ui::Field make_waitmsg();
ui::Field make_miss_b();
ui::Field make_miss_var();
ui::Field make_estimate();

} // namespace analyses::factor

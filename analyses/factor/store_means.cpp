#include "analyses/factor/store_means.h"

#include "datafile/missing_value.h"
#include "stats/kernels/balanced.h"

namespace analyses::factor {

namespace {

std::vector<int> levels_of(const FactorRequest& q)
{
    std::vector<int> levels;
    for (const FactorVariable& f : q.factors) levels.push_back(f.levels());
    return levels;
}

struct StoredCase {
    enum class Kind { mean, standard_error, blank };
    Kind kind;
    std::size_t block;  // index into FactorResult::means
    std::size_t cell;
};

std::vector<StoredCase> layout(const FactorRequest& q)
{
    const std::vector<int> levels = levels_of(q);
    std::vector<StoredCase> cases;
    std::size_t block = 0;
    for (const Source& s : q.model.sources) {
        if (s.error) continue;
        const std::size_t n = stats::kernels::margin_cells(levels, s.k);
        for (std::size_t j = 0; j < n; ++j) cases.push_back({StoredCase::Kind::mean, block, j});
        cases.push_back({StoredCase::Kind::standard_error, block, 0});
        cases.push_back({StoredCase::Kind::blank, block, 0});
        ++block;
    }
    return cases;
}

} // namespace

long stored_case_count(const FactorRequest& q) { return static_cast<long>(layout(q).size()); }

services::StoreOutcome store_factor_means(datafile::DataFile& df, const FactorRequest& q, std::size_t r,
                                          const FactorResult& res, int first)
{
    const std::vector<StoredCase> cases = layout(q);
    const int response = q.responses[r];
    const std::size_t nf = q.factors.size();
    return services::store_values(df, first, first + static_cast<int>(cases.size()) - 1, [&](services::CaseValues& c) {
        const StoredCase& s = cases[static_cast<std::size_t>(c.case_number() - first)];
        const MeansBlock& b = res.means[s.block];
        switch (s.kind) {
        case StoredCase::Kind::blank: return services::CaseAction::skip;
        case StoredCase::Kind::standard_error: {
            const SourceLine& l = res.sources[b.source];
            c.set(response, l.has_s ? l.s : static_cast<double>(datafile::missing_value()));
            return services::CaseAction::write;
        }
        case StoredCase::Kind::mean: break;
        }
        if (r == 0) {
            // Levels of the margin's factors, factor 0 most significant.
            const unsigned k = q.model.sources[b.source].k;
            std::size_t rest = s.cell;
            for (std::size_t i = nf; i-- > 0;) {
                if (!(k >> i & 1u)) continue;
                const std::size_t n = static_cast<std::size_t>(q.factors[i].levels());
                c.set(q.factors[i].number, static_cast<double>(q.factors[i].lo + static_cast<int>(rest % n)));
                rest /= n;
            }
        }
        c.set(response, res.covariance ? b.adjusted[s.cell] : b.mean[s.cell]);
        return services::CaseAction::write;
    });
}

} // namespace analyses::factor

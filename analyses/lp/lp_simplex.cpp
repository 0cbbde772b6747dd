#include "analyses/lp/lp_simplex.h"

namespace analyses::lp {

namespace {

constexpr double kEpsilon = 1e-08;

std::vector<double> reduced_costs(const Tableau& t)
{
    std::vector<double> d(static_cast<std::size_t>(t.columns));
    for (int j = 0; j < t.columns; ++j) {
        double sum = 0;
        for (int i = 0; i < t.rows; ++i) sum += t.c[static_cast<std::size_t>(t.basis[static_cast<std::size_t>(i)])] * t.at(i, j);
        d[static_cast<std::size_t>(j)] = sum - t.c[static_cast<std::size_t>(j)];
    }
    return d;
}

// Ties of the ratio test go to the row whose activity coefficients, divided
// by its pivot element, are lexicographically smaller; rows that agree in
// every activity column leave no rule to choose and are reported as cycling.
enum class Tie { keep, replace, undecided };

Tie break_tie(const Tableau& t, int l, int i, int e)
{
    for (int j = 0; j < t.activities; ++j) {
        const double ql = t.at(l, j) / t.at(l, e), qi = t.at(i, j) / t.at(i, e);
        if (qi < ql) return Tie::replace;
        if (qi > ql) return Tie::keep;
    }
    return Tie::undecided;
}

void pivot(Tableau& t, int l, int e)
{
    t.basis[static_cast<std::size_t>(l)] = e;
    std::vector<double> p(static_cast<std::size_t>(t.rows));
    for (int i = 0; i < t.rows; ++i) p[static_cast<std::size_t>(i)] = t.at(i, e);
    const double pl = p[static_cast<std::size_t>(l)];
    for (int j = 0; j < t.columns; ++j) t.at(l, j) /= pl;
    t.b[static_cast<std::size_t>(l)] /= pl;
    for (int i = 0; i < t.rows; ++i) {
        if (i == l) continue;
        const double pi = p[static_cast<std::size_t>(i)];
        t.b[static_cast<std::size_t>(i)] -= pi * t.b[static_cast<std::size_t>(l)];
        if (pi == 0) continue;
        for (int j = 0; j < t.columns; ++j) {
            const double alj = t.at(l, j);
            if (alj == 0) continue;
            double& aij = t.at(i, j);
            aij -= pi * alj;
            if (aij > -kEpsilon && aij <= kEpsilon) aij = 0;
        }
    }
}

} // namespace

int augmented_columns(const Problem& p)
{
    int a = p.columns + p.rows;
    for (Code c : p.code)
        if (c == Code::greater_equal) ++a;
    return a;
}

Tableau build_tableau(const Problem& p)
{
    Tableau t;
    t.rows = p.rows;
    t.activities = p.columns;
    t.columns = augmented_columns(p);
    const std::size_t r = static_cast<std::size_t>(p.rows), a = static_cast<std::size_t>(t.columns);
    t.a.assign(r * a, 0.0);
    t.c.assign(a, 0.0);
    t.b = p.rhs;
    t.basis.assign(r, 0);
    t.own.assign(r, 0);
    t.code = p.code;
    t.equality_artificial.assign(a, false);
    for (int j = 0; j < p.columns; ++j) t.c[static_cast<std::size_t>(j)] = p.objective[static_cast<std::size_t>(j)];
    int next = p.columns;
    for (int i = 0; i < p.rows; ++i) {
        for (int j = 0; j < p.columns; ++j) t.at(i, j) = p.at(i, j);
        const std::size_t row = static_cast<std::size_t>(i);
        t.own[row] = next;
        t.basis[row] = next;
        t.at(i, next) = 1.0;
        if (p.code[row] == Code::less_equal) {
            ++next;
        } else {
            t.c[static_cast<std::size_t>(next)] = kBigM;
            if (p.code[row] == Code::equal) t.equality_artificial[static_cast<std::size_t>(next)] = true;
            ++next;
            if (p.code[row] == Code::greater_equal) t.at(i, next++) = -1.0;
        }
    }
    return t;
}

Solution solve(Tableau t, const std::function<void(int)>& on_iteration)
{
    Solution s;
    for (;;) {
        s.d = reduced_costs(t);
        int e = -1;
        for (int j = 0; j < t.columns; ++j)
            if (s.d[static_cast<std::size_t>(j)] < 0 && (e < 0 || s.d[static_cast<std::size_t>(j)] < s.d[static_cast<std::size_t>(e)])) e = j;
        if (e >= 0 && s.iterations >= kMaxIterations) {
            s.outcome = Outcome::iteration_limit;
            break;
        }
        if (e < 0) {
            if (s.iterations == 0) {
                s.outcome = Outcome::bad_matrix;
                break;
            }
            s.outcome = Outcome::optimal;
            for (int i = 0; i < t.rows; ++i) {
                const std::size_t row = static_cast<std::size_t>(i);
                if (t.b[row] != 0 && t.c[static_cast<std::size_t>(t.basis[row])] == kBigM) {
                    s.outcome = Outcome::infeasible;
                    break;
                }
                if (t.code[row] != Code::less_equal) s.d[static_cast<std::size_t>(t.own[row])] += kBigM;
            }
            if (s.outcome != Outcome::optimal) break;
            s.x.assign(static_cast<std::size_t>(t.columns), 0.0);
            for (int i = 0; i < t.rows; ++i) {
                const std::size_t row = static_cast<std::size_t>(i);
                s.objective += t.c[static_cast<std::size_t>(t.basis[row])] * t.b[row];
                s.x[static_cast<std::size_t>(t.basis[row])] = t.b[row];
            }
            break;
        }
        int l = -1;
        double best = 0;
        bool cycling = false;
        for (int i = 0; i < t.rows; ++i) {
            if (!(t.at(i, e) > 0)) continue;
            const double ratio = t.b[static_cast<std::size_t>(i)] / t.at(i, e);
            if (l < 0 || ratio < best) {
                l = i;
                best = ratio;
            } else if (ratio == best) {
                const Tie tie = break_tie(t, l, i, e);
                if (tie == Tie::replace) {
                    l = i;
                } else if (tie == Tie::undecided) {
                    s.cycle_row_l = l + 1;
                    s.cycle_row_i = i + 1;
                    cycling = true;
                    break;
                }
            }
        }
        if (cycling) {
            s.outcome = Outcome::cycling;
            break;
        }
        if (l < 0) {
            s.outcome = Outcome::unbounded;
            s.unbounded_column = e + 1;
            break;
        }
        pivot(t, l, e);
        ++s.iterations;
        if (on_iteration) on_iteration(s.iterations);
    }
    s.final = std::move(t);
    return s;
}

std::vector<RowPrice> shadow_prices(const Solution& s)
{
    const Tableau& t = s.final;
    std::vector<RowPrice> out;
    for (int i = 0; i < t.rows; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        const int own = t.own[row];
        const int excess = t.code[row] == Code::greater_equal ? own + 1 : own;
        out.push_back({s.d[static_cast<std::size_t>(own)], s.x[static_cast<std::size_t>(excess)]});
    }
    return out;
}

std::vector<PriceRange> price_ranges(const Solution& s)
{
    const Tableau& t = s.final;
    std::vector<PriceRange> by_column(static_cast<std::size_t>(t.activities));
    std::vector<bool> basic(static_cast<std::size_t>(t.activities), false);
    for (int q = 0; q < t.rows; ++q) {
        const int basis = t.basis[static_cast<std::size_t>(q)];
        if (basis >= t.activities) continue;
        double r = -9e8, sv = 9e8;
        int r_column = -1, s_column = -1;
        for (int p = 0; p < t.columns; ++p) {
            const double a = t.at(q, p);
            // The artificial column of an "=" row carries a free dual price,
            // not a reduced cost: it bounds nothing.
            if (a == 0 || t.equality_artificial[static_cast<std::size_t>(p)]) continue;
            const double w = s.d[static_cast<std::size_t>(p)] / a;
            if (w < 0 && w > r) {
                r = w;
                r_column = p;
            } else if (w > 0 && w < sv) {
                sv = w;
                s_column = p;
            }
        }
        const double c = t.c[static_cast<std::size_t>(basis)];
        const std::size_t k = static_cast<std::size_t>(basis);
        basic[k] = true;
        by_column[k] = {basis + 1, s_column + 1, c - sv, r_column + 1, c - r};
    }
    std::vector<PriceRange> out;
    for (int j = 0; j < t.activities; ++j)
        if (basic[static_cast<std::size_t>(j)] && s.d[static_cast<std::size_t>(j)] == 0) out.push_back(by_column[static_cast<std::size_t>(j)]);
    return out;
}

} // namespace analyses::lp

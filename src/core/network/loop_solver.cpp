#include "network/loop_solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <limits>

#include "text/text.h"

namespace vexal {
namespace {
// Newton steps at one supply pressure, and solves of the supply search.
constexpr int kMaxNewtonSteps = 200;
constexpr int kMaxSupplySolves = 100;
// A loss law's slope is 0 at zero flow (and an outlet's at zero
// discharge); the linear systems need a positive one. The floor is far
// below any slope at a flow that matters, so it only keeps the systems
// regular and the pressures across an idle pipe equal.
constexpr double kMinSlope = 1e-9;
// Rounding of sums and differences of values of one magnitude.
constexpr double kRoundingMargin = 64 * std::numeric_limits<double>::epsilon();

// How close the lowest outlet must come to its pressure at supply pressure ps.
double Tolerance(double ps) { return std::max(kLoopPressureTolerance, kRoundingMargin * std::fabs(ps)); }

// Signed square root: an outlet's discharge as the pseudo pipe of the
// iteration sees it (a pressure below zero would draw water in).
double SignedRoot(double p) { return p >= 0 ? std::sqrt(p) : -std::sqrt(-p); }
}  // namespace

struct LoopSolver::Work {
    std::vector<int> unknown;  // node -> row of the linear system, -1 for the supply
    int size = 0;
    Eigen::SparseMatrix<double> m;
    // Where each link's four (or one) entries sit in m's value array.
    struct Slots {
        int ff = -1, tt = -1, ft = -1, tf = -1;
    };
    std::vector<Slots> pipeSlots;
    std::vector<int> outletSlot;
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt;
    bool analysed = false;
    Eigen::VectorXd rhs, dh;
    std::vector<double> slope, fresh, residual, outletFlow;
    bool factored = false;  // ldlt holds the factors of m with `slope`
};

LoopSolver::LoopSolver(const LoopNetwork& network, const LoopLossLaw& law)
    : net_(network), law_(law), work_(std::make_unique<Work>()) {}

LoopSolver::~LoopSolver() = default;

std::string LoopSolver::Check(int& badNode, int& badPipe) const {
    badNode = -1;
    badPipe = -1;
    const int n = net_.nodeCount;
    if (net_.supply < 0 || net_.supply >= n) return "供水节点不在管网中";
    for (size_t j = 0; j < net_.pipes.size(); ++j) {
        const LoopPipe& p = net_.pipes[j];
        if (p.from < 0 || p.from >= n || p.to < 0 || p.to >= n || p.from == p.to) {
            badPipe = static_cast<int>(j);
            return "管段两端节点相同";
        }
    }
    if (net_.outlets.empty()) return "管网中没有喷头";
    // Reached from the supply: a breadth-first walk over the pipes.
    std::vector<int> start(static_cast<size_t>(n) + 1, 0), adjacent;
    for (const LoopPipe& p : net_.pipes) {
        ++start[static_cast<size_t>(p.from) + 1];
        ++start[static_cast<size_t>(p.to) + 1];
    }
    for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    adjacent.resize(static_cast<size_t>(start.back()));
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (const LoopPipe& p : net_.pipes) {
        adjacent[static_cast<size_t>(fill[static_cast<size_t>(p.from)]++)] = p.to;
        adjacent[static_cast<size_t>(fill[static_cast<size_t>(p.to)]++)] = p.from;
    }
    std::vector<char> seen(static_cast<size_t>(n), 0);
    std::vector<int> queue{net_.supply};
    seen[static_cast<size_t>(net_.supply)] = 1;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int a = queue[head];
        for (int k = start[static_cast<size_t>(a)]; k < start[static_cast<size_t>(a) + 1]; ++k) {
            const int b = adjacent[static_cast<size_t>(k)];
            if (!seen[static_cast<size_t>(b)]) {
                seen[static_cast<size_t>(b)] = 1;
                queue.push_back(b);
            }
        }
    }
    for (int a = 0; a < n; ++a) {
        if (!seen[static_cast<size_t>(a)]) {
            badNode = a;
            return "管网不连通";
        }
    }
    return {};
}

bool LoopSolver::SolveAtSupply(double ps, LoopSolution& sol, std::string& error) {
    Work& w = *work_;
    const size_t nodes = static_cast<size_t>(net_.nodeCount);
    const size_t pipes = net_.pipes.size();
    const size_t outlets = net_.outlets.size();

    if (w.unknown.size() != nodes) {
        // The pattern of the system is the network's, made once.
        w.unknown.assign(nodes, -1);
        w.size = 0;
        for (size_t a = 0; a < nodes; ++a)
            if (static_cast<int>(a) != net_.supply) w.unknown[a] = w.size++;
        std::vector<Eigen::Triplet<double>> entries;
        entries.reserve(4 * pipes + nodes);
        for (int r = 0; r < w.size; ++r) entries.emplace_back(r, r, 1.0);
        for (const LoopPipe& p : net_.pipes) {
            const int f = w.unknown[static_cast<size_t>(p.from)], t = w.unknown[static_cast<size_t>(p.to)];
            if (f >= 0 && t >= 0) {
                entries.emplace_back(f, t, 1.0);
                entries.emplace_back(t, f, 1.0);
            }
        }
        w.m.resize(w.size, w.size);
        w.m.setFromTriplets(entries.begin(), entries.end());
        w.m.makeCompressed();
        auto slotOf = [&](int r, int c) {
            if (r < 0 || c < 0) return -1;
            return static_cast<int>(&w.m.coeffRef(r, c) - w.m.valuePtr());
        };
        w.pipeSlots.resize(pipes);
        for (size_t j = 0; j < pipes; ++j) {
            const int f = w.unknown[static_cast<size_t>(net_.pipes[j].from)];
            const int t = w.unknown[static_cast<size_t>(net_.pipes[j].to)];
            w.pipeSlots[j] = {slotOf(f, f), slotOf(t, t), slotOf(f, t), slotOf(t, f)};
        }
        w.outletSlot.resize(outlets);
        for (size_t e = 0; e < outlets; ++e) {
            const int r = w.unknown[static_cast<size_t>(net_.outlets[e].node)];
            w.outletSlot[e] = slotOf(r, r);
        }
        w.analysed = false;
        w.rhs.resize(w.size);
        w.dh.resize(w.size);
    }
    w.slope.resize(pipes + outlets);
    w.fresh.resize(pipes + outlets);
    w.residual.resize(pipes + outlets);

    // A start: the previous solution when there is one (its flows scaled
    // as the square-law networks scale), else every node at the supply
    // pressure and a modest flow everywhere.
    const bool warm = sol.pressure.size() == nodes && sol.flow.size() == pipes &&
                      w.outletFlow.size() == outlets && sol.supplyPressure > 0 && ps > 0;
    if (warm) {
        const double scale = std::sqrt(ps / sol.supplyPressure);
        const double shift = ps - sol.supplyPressure;
        for (double& p : sol.pressure) p += shift;
        for (double& q : sol.flow) q *= scale;
        for (double& q : w.outletFlow) q *= scale;
    } else {
        sol.pressure.assign(nodes, ps);
        sol.flow.assign(pipes, 0.1);
        w.outletFlow.resize(outlets);
        for (size_t e = 0; e < outlets; ++e) w.outletFlow[e] = net_.outlets[e].c * SignedRoot(ps);
    }
    sol.supplyPressure = ps;
    sol.pressure[static_cast<size_t>(net_.supply)] = ps;

    std::vector<double>& H = sol.pressure;
    std::vector<double>& Q = sol.flow;
    std::vector<double>& qe = w.outletFlow;
    std::vector<double> balance(nodes);
    double lastMerit = 0;
    bool reused = false;
    for (int step = 0;; ++step) {
        // Residuals of the loss laws (pipes, then outlets as pseudo pipes to
        // the atmosphere) and of the node balances.
        double worstLoss = 0, worstFlow = 0;
        std::fill(balance.begin(), balance.end(), 0.0);
        for (size_t j = 0; j < pipes; ++j) {
            const LoopPipe& p = net_.pipes[j];
            double s = 0;
            const double r = law_.Loss(j, Q[j], s);
            w.fresh[j] = std::max(s, kMinSlope);
            w.residual[j] = r + p.lift - (H[static_cast<size_t>(p.from)] - H[static_cast<size_t>(p.to)]);
            worstLoss = std::max(worstLoss, std::fabs(w.residual[j]));
            balance[static_cast<size_t>(p.from)] -= Q[j];
            balance[static_cast<size_t>(p.to)] += Q[j];
        }
        for (size_t e = 0; e < outlets; ++e) {
            const LoopOutlet& o = net_.outlets[e];
            const double c2 = o.c * o.c;
            const double pn = H[static_cast<size_t>(o.node)];
            w.fresh[pipes + e] = std::max(2 * std::fabs(qe[e]) / c2, kMinSlope);
            w.residual[pipes + e] = qe[e] * std::fabs(qe[e]) / c2 - pn;
            worstFlow = std::max(worstFlow, std::fabs(qe[e] - o.c * SignedRoot(pn)));
            balance[static_cast<size_t>(o.node)] -= qe[e];
        }
        for (size_t a = 0; a < nodes; ++a)
            if (static_cast<int>(a) != net_.supply) worstFlow = std::max(worstFlow, std::fabs(balance[a]));
        if (!std::isfinite(worstLoss) || !std::isfinite(worstFlow)) {
            error = "管网计算发散";
            return false;
        }
        // Beyond the tolerances, what doubles can tell apart at these
        // magnitudes (only networks needing thousands of MPa get there).
        double topP = 0, topQ = 0;
        for (double h : H) topP = std::max(topP, std::fabs(h));
        for (double q : Q) topQ = std::max(topQ, std::fabs(q));
        for (double q : qe) topQ = std::max(topQ, std::fabs(q));
        const double tolP = std::max(kLoopPressureTolerance, kRoundingMargin * topP);
        const double tolQ = std::max(kLoopFlowTolerance, kRoundingMargin * topQ);
        if (worstLoss <= tolP && worstFlow <= tolQ) break;
        if (step >= kMaxNewtonSteps) {
            error = Format("管网计算 %d 次迭代后未收敛", kMaxNewtonSteps);
            return false;
        }
        ++sol.newtonSteps;

        // The factorisation is most of a step's work. While the iteration
        // converges fast (the last step gained a factor of a hundred), the
        // factors are kept for one further step: a chord step, with the
        // slopes they were made with. The step after it is a full one.
        const double merit = worstLoss + worstFlow;
        const bool reuse = w.factored && !reused && step > 0 && merit < 0.01 * lastMerit;
        reused = reuse;
        lastMerit = merit;
        if (!reuse) w.slope = w.fresh;

        // The Newton step: with ΔQ = (ΔH(from) − ΔH(to) − E)/D for every
        // link, the node balances give M·ΔH = b, M the graph Laplacian
        // weighted by 1/D over the nodes other than the supply.
        double* values = w.m.valuePtr();
        std::fill(values, values + w.m.nonZeros(), 0.0);
        w.rhs.setZero();
        for (size_t j = 0; j < pipes; ++j) {
            const Work::Slots& s = w.pipeSlots[j];
            const double g = 1 / w.slope[j];
            const double moved = Q[j] - w.residual[j] * g;  // flow from `from` to `to`
            if (s.ff >= 0) {
                values[s.ff] += g;
                w.rhs[w.unknown[static_cast<size_t>(net_.pipes[j].from)]] -= moved;
            }
            if (s.tt >= 0) {
                values[s.tt] += g;
                w.rhs[w.unknown[static_cast<size_t>(net_.pipes[j].to)]] += moved;
            }
            if (s.ft >= 0) {
                values[s.ft] -= g;
                values[s.tf] -= g;
            }
        }
        for (size_t e = 0; e < outlets; ++e) {
            const int slot = w.outletSlot[e];
            if (slot < 0) continue;
            const double g = 1 / w.slope[pipes + e];
            values[slot] += g;
            w.rhs[w.unknown[static_cast<size_t>(net_.outlets[e].node)]] -= qe[e] - w.residual[pipes + e] * g;
        }
        if (w.size > 0) {
            if (!w.analysed) {
                w.ldlt.analyzePattern(w.m);
                w.analysed = true;
            }
            if (!reuse) {
                w.ldlt.factorize(w.m);
                w.factored = w.ldlt.info() == Eigen::Success;
                if (!w.factored) {
                    error = "管网方程无法求解";
                    return false;
                }
            }
            w.dh = w.ldlt.solve(w.rhs);
        }
        auto dH = [&](int node) {
            const int r = w.unknown[static_cast<size_t>(node)];
            return r < 0 ? 0.0 : w.dh[r];
        };
        for (size_t j = 0; j < pipes; ++j) {
            const LoopPipe& p = net_.pipes[j];
            Q[j] += (dH(p.from) - dH(p.to) - w.residual[j]) / w.slope[j];
        }
        for (size_t e = 0; e < outlets; ++e)
            qe[e] += (dH(net_.outlets[e].node) - w.residual[pipes + e]) / w.slope[pipes + e];
        for (size_t a = 0; a < nodes; ++a) H[a] += dH(static_cast<int>(a));
    }

    sol.discharge.resize(outlets);
    sol.totalFlow = 0;
    for (size_t e = 0; e < outlets; ++e) {
        sol.discharge[e] = net_.outlets[e].c * SignedRoot(H[static_cast<size_t>(net_.outlets[e].node)]);
        sol.totalFlow += sol.discharge[e];
    }
    ++sol.supplySolves;
    return true;
}

bool LoopSolver::SolveForLowestOutlet(double p0, LoopSolution& sol, std::string& error) {
    // f(ps) = lowest outlet pressure − p0 rises with ps, at most as fast as
    // ps itself (no node gains more than the supply does). So from a point
    // below the root a step of −f never passes it, and from above a step
    // of −f never falls below it: the secant steps are kept at least that
    // long until the root is bracketed, then the Illinois rule narrows the
    // bracket.
    auto lowest = [&](double ps, double& f) {
        if (!SolveAtSupply(ps, sol, error)) return false;
        double low = 0;
        bool first = true;
        for (const LoopOutlet& o : net_.outlets) {
            const double p = sol.pressure[static_cast<size_t>(o.node)];
            if (first || p < low) low = p;
            first = false;
        }
        f = low - p0;
        return true;
    };
    sol.newtonSteps = 0;
    sol.supplySolves = 0;
    double x0 = p0, f0 = 0;
    if (!lowest(x0, f0)) return false;
    if (std::fabs(f0) <= Tolerance(x0)) return true;
    // The square-law networks without heights scale: every pressure is
    // proportional to the supply pressure, which gives the first slope.
    double slope = x0 > 0 && f0 + p0 > 0 ? std::clamp((f0 + p0) / x0, 0.05, 1.0) : 1.0;
    double x1 = 0, f1 = 0;
    int solves = 1;
    // Bracketing.
    for (;;) {
        double step = -f0 / slope;
        if (std::fabs(step) < std::fabs(f0)) step = -f0;
        x1 = x0 + step;
        if (++solves > kMaxSupplySolves || !lowest(x1, f1)) {
            if (error.empty()) error = "供水压力搜索未收敛";
            return false;
        }
        if (std::fabs(f1) <= Tolerance(x1)) return true;
        if ((f1 > 0) != (f0 > 0)) break;
        if (x1 != x0) slope = std::clamp((f1 - f0) / (x1 - x0), 1e-6, 1.0);
        x0 = x1;
        f0 = f1;
    }
    // Narrowing: the secant through the last two solves where it falls
    // inside the bracket (f is close to linear, so it converges in a few
    // steps), else the Illinois rule (regula falsi halving the value of an
    // end kept twice), which always narrows the bracket.
    double a = x0, fa = f0, b = x1, fb = f1;
    double older = x0, fOlder = f0, last = x1, fLast = f1;
    for (;;) {
        double x = b - fb * (b - a) / (fb - fa);
        if (fLast != fOlder) {
            const double secant = last - fLast * (last - older) / (fLast - fOlder);
            if (secant > std::min(a, b) && secant < std::max(a, b)) x = secant;
        }
        double fx = 0;
        if (++solves > kMaxSupplySolves || !lowest(x, fx)) {
            if (error.empty()) error = "供水压力搜索未收敛";
            return false;
        }
        if (std::fabs(fx) <= Tolerance(x)) return true;
        if (std::fabs(b - a) <= 1e-15 * std::fabs(b)) {
            error = "供水压力搜索未收敛";
            return false;
        }
        if ((fx > 0) != (fb > 0)) {
            a = b;
            fa = fb;
        } else {
            fa /= 2;
        }
        b = x;
        fb = fx;
        older = last;
        fOlder = fLast;
        last = x;
        fLast = fx;
    }
}

}  // namespace vexal

#pragma once
// Looped and gridded pipe networks with pressure-dependent outlets, solved
// exactly: the global gradient method (Newton on flows and pressures
// together, each step one sparse symmetric positive definite system) at a
// given supply pressure, and a safeguarded 1-D root search for the supply
// pressure at which the lowest outlet receives a required pressure.
//
// Units are the nozzle families' own: flows in l/s, pressures in MPa. The
// solver knows nothing of rows or materials; a family describes its network
// as nodes, pipes and outlets and supplies the pipes' loss law.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vexal {

struct LoopPipe {
    int from = 0;       // node where a positive flow enters the pipe
    int to = 0;         // node where a positive flow leaves it
    double lift = 0;    // P(from) − P(to) at zero flow, MPa (heights, slope)
};

// An outlet discharging q = c·√P (l/s, P in MPa) at its node.
struct LoopOutlet {
    int node = 0;
    double c = 0;
};

struct LoopNetwork {
    int nodeCount = 0;
    int supply = 0;  // the node held at the supply pressure
    std::vector<LoopPipe> pipes;
    std::vector<LoopOutlet> outlets;
};

// The friction loss of a pipe as a function of its signed flow: odd in q,
// increasing on each side of 0. `slope` receives dLoss/dq (≥ 0); it may be
// 0 at q = 0, the solver regularises it.
class LoopLossLaw {
public:
    virtual ~LoopLossLaw() = default;
    virtual double Loss(size_t pipe, double q, double& slope) const = 0;
};

struct LoopSolution {
    double supplyPressure = 0;
    std::vector<double> pressure;   // by node, MPa
    std::vector<double> flow;       // by pipe, l/s, positive from `from` to `to`
    std::vector<double> discharge;  // by outlet, l/s: c·√P at the solved pressure
    double totalFlow = 0;           // the sum of the discharges
    int newtonSteps = 0;            // over every solve of the search
    int supplySolves = 0;           // solves at one supply pressure
};

// Tolerances of a converged solution: every node balances its flows to
// kLoopFlowTolerance (l/s) and every pipe meets its loss law to
// kLoopPressureTolerance (MPa); they are ten times tighter than the
// guarantees the callers make, which leaves room for rounding.
inline constexpr double kLoopFlowTolerance = 1e-10;
inline constexpr double kLoopPressureTolerance = 1e-10;

class LoopSolver {
public:
    // `network` and `law` must outlive the solver. The network is checked
    // by Check() first; the other calls assume it passed.
    LoopSolver(const LoopNetwork& network, const LoopLossLaw& law);
    ~LoopSolver();
    LoopSolver(const LoopSolver&) = delete;
    LoopSolver& operator=(const LoopSolver&) = delete;

    // Empty when every node is reached from the supply through pipes, no
    // pipe joins a node to itself and at least one outlet exists; otherwise
    // what is wrong, with the first node or pipe index concerned in
    // `badNode` / `badPipe` (−1 when none).
    std::string Check(int& badNode, int& badPipe) const;

    // Flows and pressures at supply pressure `ps`; `solution` may hold a
    // previous solution of the same network to start from. False (with
    // `error`) when the iteration does not converge.
    bool SolveAtSupply(double ps, LoopSolution& solution, std::string& error);

    // The supply pressure at which the lowest outlet pressure equals `p0`
    // (to within kLoopPressureTolerance), and the solution there.
    bool SolveForLowestOutlet(double p0, LoopSolution& solution, std::string& error);

private:
    struct Work;
    const LoopNetwork& net_;
    const LoopLossLaw& law_;
    std::unique_ptr<Work> work_;
};

}  // namespace vexal

#pragma once
// Random looped and gridded sprinkler networks for the loop solver's tests
// and benchmark: grids of branch lines joined at both ends, and rings with
// branches hanging from them, with random sizes, lengths, heights and K.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "families/zp/zp_loop.h"
#include "refdata/pipe_catalogue.h"

namespace vexal::test {

// One sprinkler network as the solver sees it, with what the test needs to
// check it independently of the solver's law.
struct LoopCase {
    LoopNetwork net;
    std::vector<double> d;           // calculation inner diameter by pipe, mm
    std::vector<double> calcLength;  // by pipe, m
    std::vector<double> k;           // by outlet
};

inline void AddPipe(LoopCase& c, const CPipeCatalogue& cat, int from, int to, int dn, double length,
                    double h) {
    double d = 0;
    cat.CalcDiameterOf(dn, d);
    c.net.pipes.push_back({from, to, 0.01 * h});
    c.d.push_back(d);
    c.calcLength.push_back(length + 0.5 * length * 0.2);  // fittings as a share of the length
}

inline void AddOutlet(LoopCase& c, int node, double k) {
    c.net.outlets.push_back({node, zp::OutletCoefficient(k)});
    c.k.push_back(k);
}

// A rows × cols grid: branch lines (DN25–50) along the rows, joined by
// cross mains (DN65–150) along the columns, fed at a random node; every
// node but the supply carries a sprinkler with probability `share`.
inline LoopCase GridCase(const CPipeCatalogue& cat, std::mt19937& rng, int rows, int cols, double share) {
    LoopCase c;
    const int lines[] = {25, 32, 40, 50};
    const int mains[] = {65, 80, 100, 150};
    const double ks[] = {80, 115, 160, 200};
    std::uniform_int_distribution<int> dn(0, 3), kk(0, 3);
    std::uniform_real_distribution<double> len(2.0, 6.0), u(0, 1);
    c.net.nodeCount = rows * cols;
    c.net.supply = std::uniform_int_distribution<int>(0, rows * cols - 1)(rng);
    // Node heights, so that every pipe's height term is consistent around a loop.
    std::vector<double> z(static_cast<size_t>(rows * cols));
    for (double& x : z) x = u(rng) * 1.5;
    auto node = [&](int r, int k) { return r * cols + k; };
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < cols; ++k) {
            const int from = node(r, k);
            for (int to : {k + 1 < cols ? node(r, k + 1) : -1, r + 1 < rows ? node(r + 1, k) : -1}) {
                if (to < 0) continue;
                const int size = to == from + 1 ? lines[dn(rng)] : mains[dn(rng)];
                // h: height of the pipe's `to` end above its `from` end.
                AddPipe(c, cat, from, to, size, len(rng) + 1.5,
                        z[static_cast<size_t>(to)] - z[static_cast<size_t>(from)]);
            }
        }
    }
    for (int a = 0; a < rows * cols; ++a)
        if (a != c.net.supply && u(rng) < share) AddOutlet(c, a, ks[kk(rng)]);
    if (c.net.outlets.empty()) AddOutlet(c, c.net.supply == 0 ? 1 : 0, 80);
    return c;
}

// A ring of `ringNodes` nodes with a branch line of up to `branchLength`
// nodes hanging from each ring node, sprinklers on the branches.
inline LoopCase RingCase(const CPipeCatalogue& cat, std::mt19937& rng, int ringNodes, int branchLength) {
    LoopCase c;
    const int mains[] = {65, 80, 100, 150};
    const int lines[] = {25, 32, 40};
    const double ks[] = {80, 115};
    std::uniform_int_distribution<int> mi(0, 3), li(0, 2), ki(0, 1), bl(0, branchLength);
    std::uniform_real_distribution<double> len(3.0, 8.0), h(-1.0, 1.0), u(0, 1);
    c.net.nodeCount = ringNodes;
    c.net.supply = 0;
    for (int a = 0; a < ringNodes; ++a) AddPipe(c, cat, a, (a + 1) % ringNodes, mains[mi(rng)], len(rng) * 2, 0);
    for (int a = 0; a < ringNodes; ++a) {
        int at = a;
        const int n = bl(rng);
        for (int b = 0; b < n; ++b) {
            const int next = c.net.nodeCount++;
            const double length = len(rng);
            AddPipe(c, cat, at, next, lines[li(rng)], length, b == 0 ? h(rng) : 0);
            AddOutlet(c, next, ks[ki(rng)]);
            at = next;
        }
    }
    if (c.net.outlets.empty()) AddOutlet(c, 1, 80);
    return c;
}

// The solver's law over a case.
inline zp::SprinklerPipeLaw LawOf(const LoopCase& c, const CPipeCatalogue& cat) {
    zp::SprinklerPipeLaw law(cat);
    for (size_t j = 0; j < c.d.size(); ++j) law.pipes.push_back({c.d[j], c.calcLength[j]});
    return law;
}

}  // namespace vexal::test

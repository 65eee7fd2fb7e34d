// The loop solver: small loops solved by hand, and the node balances, loss
// laws and lowest end pressure held over many random looped and gridded
// networks, checked with the formulas written out here.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "loop_networks.h"
#include "network/loop_solver.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Galvanised steel, MPa per metre at velocity v (m/s) in d mm.
double SteelLoss(double v, double d) {
    const double dj = d / 1000;
    const double mPerM = v >= 1.2 ? 0.00107 * v * v / std::pow(dj, 1.3)
                                  : 0.000912 * v * v / std::pow(dj, 1.3) * std::pow(1 + 0.867 / v, 0.3);
    return mPerM * 0.01;
}
double Velocity(double q, double d) { return q / d * (1273.2396 / d); }
double PipeLoss(double q, double d, double lc) {
    const double loss = q == 0 ? 0 : SteelLoss(Velocity(std::fabs(q), d), d) * lc;
    return q < 0 ? -loss : loss;
}

CPipeCatalogue& Steel() {
    static CPipeCatalogue cat = [] {
        CPipeCatalogue c;
        EXPECT_TRUE(c.SelectMaterial("普通镀锌钢管"));
        return c;
    }();
    return cat;
}

double Diameter(int dn) {
    double d = 0;
    Steel().CalcDiameterOf(dn, d);
    return d;
}

// The flow split of two parallel pipes between the same two nodes carrying
// `total`, found by bisection on the written-out law.
double SplitByHand(double total, double d1, double lc1, double d2, double lc2) {
    double lo = 0, hi = total;
    for (int k = 0; k < 200; ++k) {
        const double q1 = (lo + hi) / 2;
        if (PipeLoss(q1, d1, lc1) > PipeLoss(total - q1, d2, lc2)) hi = q1;
        else lo = q1;
    }
    return (lo + hi) / 2;
}

}  // namespace

TEST(LoopSolver, SmallLoopsByHand) {
    // Supply node 0, sprinkler node 1, two pipes side by side from 0 to 1:
    // the sprinkler gets P0 = 0.1 MPa and the flow splits as the loss law says.
    struct Case {
        const char* what;
        int dn1;
        double lc1;
        int dn2;
        double lc2;
        double k;
    };
    const Case cases[] = {
        {"equal paths split in half", 25, 20, 25, 20, 200},
        {"square law: lengths 10 and 40 split 2:1", 25, 10, 25, 40, 200},
        {"low velocities: the (1+0.867/v)^0.3 range", 50, 8, 40, 30, 80},
        {"different sizes across the 1.2 m/s boundary", 25, 12, 40, 15, 160},
    };
    for (const Case& c : cases) {
        LoopCase lc;
        lc.net.nodeCount = 2;
        lc.net.supply = 0;
        lc.net.pipes = {{0, 1, 0}, {0, 1, 0}};
        lc.d = {Diameter(c.dn1), Diameter(c.dn2)};
        lc.calcLength = {c.lc1, c.lc2};
        AddOutlet(lc, 1, c.k);
        zp::SprinklerPipeLaw law = LawOf(lc, Steel());
        LoopSolver solver(lc.net, law);
        LoopSolution s;
        std::string error;
        ASSERT_TRUE(solver.SolveForLowestOutlet(0.1, s, error)) << c.what << ": " << error;
        const double total = c.k * std::sqrt(10 * 0.1) / 60;  // K·√(10·P0)/60
        const double q1 = SplitByHand(total, lc.d[0], c.lc1, lc.d[1], c.lc2);
        EXPECT_NEAR(s.pressure[1], 0.1, 1e-9) << c.what;
        EXPECT_NEAR(s.totalFlow, total, 1e-9) << c.what;
        EXPECT_NEAR(s.flow[0], q1, 1e-8) << c.what;
        EXPECT_NEAR(s.flow[1], total - q1, 1e-8) << c.what;
        EXPECT_NEAR(s.supplyPressure, 0.1 + PipeLoss(q1, lc.d[0], c.lc1), 1e-9) << c.what;
    }
    // The first two by hand: K = 200 gives 200/60 = 3.3333 l/s; equal paths
    // 1.6667 each; lengths 10 and 40 with v ≥ 1.2 split as √(40/10) = 2:1.
    const double total = 200.0 / 60;
    EXPECT_NEAR(SplitByHand(total, 26, 20, 26, 20), total / 2, 1e-12);
    EXPECT_NEAR(SplitByHand(total, 26, 10, 26, 40), total * 2 / 3, 1e-12);
}

TEST(LoopSolver, HeightsAndASprinklerAtEachEndOfALine) {
    // 0 (supply) → 1 → 2, node 2 three metres above node 1, sprinklers at 1
    // and 2; a tree, so by hand: P2 = 0.1, q2 = 80/60, P1 = P2 + loss + 0.03.
    LoopCase lc;
    lc.net.nodeCount = 3;
    lc.net.supply = 0;
    AddPipe(lc, Steel(), 0, 1, 32, 4, 0);
    AddPipe(lc, Steel(), 1, 2, 25, 5, 3);
    AddOutlet(lc, 1, 80);
    AddOutlet(lc, 2, 80);
    zp::SprinklerPipeLaw law = LawOf(lc, Steel());
    LoopSolver solver(lc.net, law);
    LoopSolution s;
    std::string error;
    ASSERT_TRUE(solver.SolveForLowestOutlet(0.1, s, error)) << error;
    const double q2 = 80.0 / 60;
    const double p1 = 0.1 + PipeLoss(q2, lc.d[1], lc.calcLength[1]) + 0.03;
    const double q1 = 80 * std::sqrt(10 * p1) / 60;
    EXPECT_NEAR(s.pressure[2], 0.1, 1e-9);
    EXPECT_NEAR(s.pressure[1], p1, 1e-9);
    EXPECT_NEAR(s.flow[0], q1 + q2, 1e-9);
    EXPECT_NEAR(s.supplyPressure, p1 + PipeLoss(q1 + q2, lc.d[0], lc.calcLength[0]), 1e-9);
}

TEST(LoopSolver, RefusesWhatCannotBeSolved) {
    LoopCase lc;
    lc.net.nodeCount = 4;
    lc.net.supply = 0;
    AddPipe(lc, Steel(), 0, 1, 25, 3, 0);
    AddPipe(lc, Steel(), 2, 3, 25, 3, 0);  // not joined to the supply
    zp::SprinklerPipeLaw law = LawOf(lc, Steel());
    int node = -1, pipe = -1;
    EXPECT_EQ(LoopSolver(lc.net, law).Check(node, pipe), "管网中没有喷头");
    AddOutlet(lc, 1, 80);
    EXPECT_EQ(LoopSolver(lc.net, law).Check(node, pipe), "管网不连通");
    EXPECT_EQ(node, 2);
    lc.net.pipes[1].from = 1;
    EXPECT_EQ(LoopSolver(lc.net, law).Check(node, pipe), "管网不连通");
    EXPECT_EQ(node, 2);
    lc.net.pipes[1] = {1, 2, 0};
    lc.net.pipes.push_back({2, 3, 0});
    lc.d.push_back(26);
    lc.calcLength.push_back(3);
    zp::SprinklerPipeLaw law2 = LawOf(lc, Steel());
    EXPECT_EQ(LoopSolver(lc.net, law2).Check(node, pipe), "");
}

// The invariants over random networks: every node balances its flows
// (discharges from the solved pressures), every pipe meets the written-out
// loss law, and the lowest sprinkler is at P0.
TEST(LoopSolver, InvariantsOverRandomLoopsAndGrids) {
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> small(1, 7), ring(3, 12), branch(0, 4);
    std::uniform_real_distribution<double> share(0.2, 1.0), p0s(0.05, 0.5);
    double worstBalance = 0, worstLaw = 0, worstEnd = 0;
    int solved = 0;
    for (int n = 0; n < 1000; ++n) {
        LoopCase lc;
        // A few large grids, up to 40 × 50; the rest small grids and rings.
        if (n % 250 == 0) lc = GridCase(Steel(), rng, 40 - n / 100, 50 - n / 50, 0.02);
        else if (n % 2 == 0) lc = GridCase(Steel(), rng, small(rng) + 1, small(rng), share(rng));
        else lc = RingCase(Steel(), rng, ring(rng), branch(rng));
        const double p0 = p0s(rng);
        zp::SprinklerPipeLaw law = LawOf(lc, Steel());
        LoopSolver solver(lc.net, law);
        int node = -1, pipe = -1;
        ASSERT_EQ(solver.Check(node, pipe), "") << "network " << n;
        LoopSolution s;
        std::string error;
        ASSERT_TRUE(solver.SolveForLowestOutlet(p0, s, error)) << "network " << n << ": " << error;
        ++solved;
        std::vector<double> balance(static_cast<size_t>(lc.net.nodeCount), 0.0);
        for (size_t j = 0; j < lc.net.pipes.size(); ++j) {
            const LoopPipe& p = lc.net.pipes[j];
            balance[static_cast<size_t>(p.from)] -= s.flow[j];
            balance[static_cast<size_t>(p.to)] += s.flow[j];
            const double drop = s.pressure[static_cast<size_t>(p.from)] - s.pressure[static_cast<size_t>(p.to)];
            worstLaw = std::max(worstLaw, std::fabs(drop - p.lift - PipeLoss(s.flow[j], lc.d[j], lc.calcLength[j])));
        }
        double lowest = 1e300;
        for (size_t e = 0; e < lc.net.outlets.size(); ++e) {
            const double p = s.pressure[static_cast<size_t>(lc.net.outlets[e].node)];
            ASSERT_GT(p, 0);
            balance[static_cast<size_t>(lc.net.outlets[e].node)] -= lc.k[e] * std::sqrt(10 * p) / 60;
            lowest = std::min(lowest, p);
        }
        for (int a = 0; a < lc.net.nodeCount; ++a)
            if (a != lc.net.supply) worstBalance = std::max(worstBalance, std::fabs(balance[static_cast<size_t>(a)]));
        worstEnd = std::max(worstEnd, std::fabs(lowest - p0));
    }
    EXPECT_EQ(solved, 1000);
    EXPECT_LE(worstBalance, 1e-9);
    EXPECT_LE(worstLaw, 1e-9);
    EXPECT_LE(worstEnd, 1e-9);
    std::printf("largest node imbalance %.3g l/s, loss law %.3g MPa, end pressure %.3g MPa\n", worstBalance,
                worstLaw, worstEnd);
}

// Solving looped sprinkler networks exactly: a 40 × 50 grid (about 4,000
// pipes) for the supply pressure that gives the lowest sprinkler its end
// pressure, and grids from 500 to 8,000 pipes to show how the time grows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "loop_networks.h"
#include "network/loop_solver.h"

namespace {

using vexal::test::LoopCase;

const vexal::CPipeCatalogue& Steel() {
    static vexal::CPipeCatalogue cat = [] {
        vexal::CPipeCatalogue c;
        if (!c.SelectMaterial("普通镀锌钢管")) std::abort();
        return c;
    }();
    return cat;
}

void SolveGrid(benchmark::State& state, int rows, int cols) {
    std::mt19937 rng(4050);
    const LoopCase c = vexal::test::GridCase(Steel(), rng, rows, cols, 0.02);
    const vexal::zp::SprinklerPipeLaw law = vexal::test::LawOf(c, Steel());
    int newton = 0, solves = 0;
    for (auto _ : state) {
        vexal::LoopSolver solver(c.net, law);
        vexal::LoopSolution s;
        std::string error;
        if (!solver.SolveForLowestOutlet(0.1, s, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        newton = s.newtonSteps;
        solves = s.supplySolves;
        benchmark::DoNotOptimize(s.totalFlow);
    }
    state.counters["pipes"] = static_cast<double>(c.net.pipes.size());
    state.counters["newton_steps"] = newton;
    state.counters["supply_solves"] = solves;
}

void BM_LoopGrid40x50(benchmark::State& state) { SolveGrid(state, 40, 50); }
BENCHMARK(BM_LoopGrid40x50)->Unit(benchmark::kMillisecond);

// Square-ish grids of about 500, 1,000, 2,000, 4,000 and 8,000 pipes.
void BM_LoopGridScaling(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    SolveGrid(state, side, side);
}
BENCHMARK(BM_LoopGridScaling)->Arg(16)->Arg(23)->Arg(32)->Arg(45)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

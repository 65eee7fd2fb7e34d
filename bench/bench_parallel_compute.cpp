// Computing a whole project: 200 cold-water systems of 2,000 segments each,
// one after the other (1 thread) and side by side (2 threads, one per core
// here, and one per core of the machine). Results replace the previous
// round's, so every iteration computes the same project. Wall time is what
// the engineer waits for, so it is the time measured.
#include <benchmark/benchmark.h>

#include "project/project.h"
#include "project/run_parallel.h"
#include "random_networks.h"
#include "text/text.h"

namespace {

vexal::Project& BigProject() {
    static vexal::Project project = [] {
        vexal::Project p;
        for (int i = 0; i < 200; ++i) {
            const int id = p.AddSystem(141);
            vexal::test::TreeShape shape;
            shape.segments = 2000;
            shape.rowGaps = false;
            vexal::SystemNode* n = p.Find(id);
            n->data->m_strSystemName = vexal::Format("系统%d", i + 1);
            n->data->m_inputRows =
                vexal::test::RandomTreeRows(static_cast<uint32_t>(2000 + i), shape, vexal::test::SupplyCells);
        }
        return p;
    }();
    return project;
}

void BM_ComputeProject200x2000(benchmark::State& state) {
    vexal::Project& p = BigProject();
    std::vector<int> ids;
    for (const auto& n : p.Nodes())
        if (vexal::Project::PlaceOf(n->Code()) == vexal::Place::RawFolder) ids.push_back(n->id);
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto outcomes = p.ComputeSystems(ids, true, jobs);
        for (const auto& o : outcomes)
            if (o.result == 0) state.SkipWithError(o.error.c_str());
        benchmark::DoNotOptimize(outcomes.data());
    }
    state.counters["threads"] = vexal::ThreadCountFor(jobs);
}
BENCHMARK(BM_ComputeProject200x2000)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

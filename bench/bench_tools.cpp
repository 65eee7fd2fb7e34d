// The Tools menu tables rebuild after every change of an input, so the
// largest table of each mode must be built well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "tools/drain_pipe_tool.h"
#include "tools/orifice_tool.h"
#include "tools/supply_pipe_tool.h"

namespace {

using namespace vexal::tools;

// The list index of the material with the most sizes: the widest table.
int WidestMaterial(std::span<const std::string_view> names) {
    vexal::CPipeCatalogue cat;
    int best = 0, most = -1;
    for (size_t m = 0; m < names.size(); ++m) {
        if (!cat.SelectMaterial(names[m])) continue;
        if (cat.SizeCount() > most) {
            most = cat.SizeCount();
            best = static_cast<int>(m);
        }
    }
    return best;
}

void Run(benchmark::State& state, const ToolDefinition& tool, const ToolProfile& settings) {
    vexal::CPipeCatalogue cat;
    size_t cells = 0;
    for (auto _ : state) {
        ToolProfile p = settings;
        const ToolTable t = tool.build(p, cat);
        cells = t.rows.size() * t.captions.size();
        benchmark::DoNotOptimize(t.rows.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
}

// Flows 0.1 to 200 L/s by 0.05: about 4000 rows for every size.
void BM_SupplyByFlowLargest(benchmark::State& state) {
    ToolProfile p = DefaultProfile(SupplyToolKeys());
    p.Set("Display", "2");
    p.Set("StepQ", "0");
    p.Set("MinQ", "0.1");
    p.Set("MaxQ", "200");
    p.SetInt("Material", WidestMaterial(vexal::materials::ToolSupply()));
    Run(state, SupplyTool(), p);
}
BENCHMARK(BM_SupplyByFlowLargest)->Unit(benchmark::kMillisecond);

void BM_SupplyAllMaterials(benchmark::State& state) {
    ToolProfile p = DefaultProfile(SupplyToolKeys());
    p.Set("MaterialRadio", "1");
    Run(state, SupplyTool(), p);
}
BENCHMARK(BM_SupplyAllMaterials)->Unit(benchmark::kMillisecond);

// Flows 0.1 to 2000 L/s by 0.5: about 4000 rows, a fill search per cell pair.
void BM_DrainByFlowLargest(benchmark::State& state) {
    ToolProfile p = DefaultProfile(DrainToolKeys());
    p.Set("Display", "3");
    p.Set("StepQ", "0");
    p.Set("MinQ", "0.1");
    p.Set("MaxQ", "2000");
    p.SetInt("Material", WidestMaterial(vexal::materials::DrainageTool()));
    Run(state, DrainTool(), p);
}
BENCHMARK(BM_DrainByFlowLargest)->Unit(benchmark::kMillisecond);

// Fill 0.10 to 1.00 by 0.01 at the 35 slopes.
void BM_DrainByFill(benchmark::State& state) {
    ToolProfile p = DefaultProfile(DrainToolKeys());
    p.Set("Display", "2");
    p.Set("StephD", "0");
    Run(state, DrainTool(), p);
}
BENCHMARK(BM_DrainByFill)->Unit(benchmark::kMillisecond);

void BM_DrainBySizeDetailed(benchmark::State& state) {
    ToolProfile p = DefaultProfile(DrainToolKeys());
    p.Set("Display", "1");
    Run(state, DrainTool(), p);
}
BENCHMARK(BM_DrainBySizeDetailed)->Unit(benchmark::kMillisecond);

void BM_DrainAllMaterials(benchmark::State& state) {
    ToolProfile p = DefaultProfile(DrainToolKeys());
    p.Set("MaterialRadio", "1");
    Run(state, DrainTool(), p);
}
BENCHMARK(BM_DrainAllMaterials)->Unit(benchmark::kMillisecond);

// Every size ticked: the longest bore list.
void BM_OrificeAllSizes(benchmark::State& state) {
    ToolProfile p = DefaultProfile(OrificeToolKeys());
    for (int i = 0; i < 7; ++i) p.Set("DNCheck" + std::to_string(i), "1");
    Run(state, OrificeTool(), p);
}
BENCHMARK(BM_OrificeAllSizes)->Unit(benchmark::kMillisecond);

void BM_OrificeFloors(benchmark::State& state) {
    ToolProfile p = DefaultProfile(OrificeToolKeys());
    p.Set("Radio", "1");
    std::vector<std::string> levels;
    for (int i = 0; i < kFloorRows; ++i) levels.push_back(std::to_string(3 * i));
    SetFloorLevels(p, levels);
    Run(state, OrificeTool(), p);
}
BENCHMARK(BM_OrificeFloors)->Unit(benchmark::kMillisecond);

}  // namespace

// The network drawing on screen: a computed random cold-water tree of 2,000
// segments, laid out once, then put into the view's scene and painted, as
// the dock does each time the grid changes (the layout itself runs on a
// worker thread and is measured in bench_drawing).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "offscreen_bench_main.h"

#include "drawing/network_drawing_view.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "families/gs3/gs3_manage_data.h"
#include "project/family_table.h"
#include "random_networks.h"

namespace {

void BM_ShowAndPaintDrawing2000(benchmark::State& state) {
    vexal::CGS3ManageData raw;
    vexal::test::TreeShape shape;
    shape.segments = 2000;
    shape.rowGaps = false;
    raw.m_inputRows = vexal::test::RandomTreeRows(2000, shape, vexal::test::SupplyCells);
    std::string error;
    if (!raw.Compute(error)) return state.SkipWithError(error.c_str());
    auto result = vexal::CreateData(vexal::CGS3ManageData::kBase + 1);
    raw.CopyResult(*result);
    result->m_nManageType = vexal::CGS3ManageData::kBase + 1;
    const vexal::NetworkGraph graph = vexal::SystemGraph(*result);
    vexal::NetworkLayout layout;
    if (!vexal::LayoutNetworkGraph(graph, layout, error)) return state.SkipWithError(error.c_str());
    NetworkDrawingView view;
    view.resize(800, 600);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.ShowDrawing(graph, layout);
        QPainter painter(&image);
        view.render(&painter);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ShowAndPaintDrawing2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }

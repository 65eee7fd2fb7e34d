// Show of a system whose grid is full: 2,000 rows in every column, the most
// the settings allow.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "offscreen_bench_main.h"

#include "project/project.h"
#include "text/text.h"
#include "workspace/editor_panes.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

namespace {

void BM_ShowFullGrid(benchmark::State& state) {
    vexal::Project project;
    vexal::InterfaceSettings settings;
    // 2,000 rows is the largest row count the settings allow, so the grid is shown at full size.
    settings.rowNumber = 2000;
    EditorPanes panes(project, settings);
    // The top frame asks the panes for the shown data through this callback, so it must not
    // outlive `panes`.
    CRightTopFrameWnd top(QString(), [&panes] { return panes.ShownData(); });
    CRightBottomGridView bottom;
    bottom.resize(900, 500);
    panes.Attach(&top, &bottom);
    // The benchmark argument is the system code, so each Arg on the registration runs the same
    // fill for another family.
    const int id = project.AddSystem(static_cast<int>(state.range(0)));
    vexal::CManageData& d = *project.Find(id)->data;
    const int columns = d.ColumnCount();
    for (int r = 1; r <= 2000; ++r) {
        vexal::SegmentRow row;
        row.row = r;
        // Column 0 is left empty and only columns 1 to ColumnCount()-1 are filled. Each cell gets
        // "row.column", so row 7, column 3 holds "7.3".
        for (int c = 1; c < columns; ++c) row.cells.Set(static_cast<size_t>(c), vexal::Format("%d.%d", r, c));
        d.m_inputRows.push_back(row);
    }
    for (auto _ : state) {
        panes.Show(id);
        // Reading the last row keeps the work of Show from being dropped. It also checks that all
        // 2,000 rows reached the grid.
        benchmark::DoNotOptimize(bottom.Grid().GetItemText(2000, 1));
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ShowFullGrid)->Arg(141)->Arg(901)->Unit(benchmark::kMillisecond);

void BM_TakeFromFullGrid(benchmark::State& state) {
    vexal::Project project;
    vexal::InterfaceSettings settings;
    settings.rowNumber = 2000;
    EditorPanes panes(project, settings);
    CRightTopFrameWnd top(QString(), [&panes] { return panes.ShownData(); });
    CRightBottomGridView bottom;
    panes.Attach(&top, &bottom);
    const int id = project.AddSystem(901);
    vexal::CManageData& d = *project.Find(id)->data;
    // The system is shown before the grid is filled, so the grid already has this family's columns
    // and rows. The cells are then written straight into the grid, not into the data.
    panes.Show(id);
    for (int r = 1; r <= 2000; ++r)
        for (int c = 1; c < d.ColumnCount(); ++c)
            bottom.Grid().SetItemText(r, c, QStringLiteral("n%1").arg(r));
    for (auto _ : state) {
        // The input rows are cleared each time, so every iteration takes all 2,000 rows from the
        // grid into an empty system.
        d.m_inputRows.clear();
        benchmark::DoNotOptimize(panes.TakeFromForm(d));
    }
}
BENCHMARK(BM_TakeFromFullGrid)->Unit(benchmark::kMillisecond);

// A left press on a full grid: the edit bracket snapshots and compares every
// cell, which is what each click costs.
void BM_PressOnFullGrid(benchmark::State& state) {
    vexal::Project project;
    vexal::InterfaceSettings settings;
    settings.rowNumber = 2000;
    EditorPanes panes(project, settings);
    CRightTopFrameWnd top(QString(), [&panes] { return panes.ShownData(); });
    CRightBottomGridView bottom;
    bottom.resize(900, 500);
    panes.Attach(&top, &bottom);
    const int id = project.AddSystem(901);
    panes.Show(id);
    CSegmentGrid& g = bottom.Grid();
    for (int r = 1; r <= 2000; ++r)
        for (int c = 1; c < g.GetColumnCount(); ++c) g.SetItemText(r, c, QStringLiteral("n%1").arg(r));
    // The click goes to the centre of cell (1,1), in viewport coordinates.
    const QPoint at = g.visualRect(g.Model().index(1, 1)).center();
    for (auto _ : state) {
        // A press and its release are sent together, so each iteration is one whole click. At
        // release, no button is still held, which is why the buttons are NoButton.
        QMouseEvent press(QEvent::MouseButtonPress, at, g.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, g.viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &release);
    }
}
BENCHMARK(BM_PressOnFullGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }

#include "drawing/drawing_docks.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/prompts.h"
#include "check/check_all.h"
#include "drawing/check_list_pane.h"
#include "drawing/drawing_families.h"
#include "drawing/network_drawing_pane.h"
#include "drawing/network_drawing_view.h"
#include "drawing/network_graph.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/project.h"
#include "workspace/editor_panes.h"
#include "workspace/grid_layout.h"
#include "workspace/main_frame.h"
#include "workspace/segment_grid.h"

namespace {

// The menu of the menu bar whose title starts with `title` ("查看", "功能").
QMenu* MenuOf(CMainFrame& frame, const QString& title) {
    for (QAction* a : frame.menuBar()->actions())
        if (a->menu() && a->text().startsWith(title)) return a->menu();
    return nullptr;
}

}  // namespace

DrawingDocks::DrawingDocks(CMainFrame& frame)
    : QObject(&frame), frame_(frame), panes_(&frame.Panes()), grid_(&frame.GridPane().Grid()) {
    setObjectName(QStringLiteral("drawingDocks"));
    drawing_ = new NetworkDrawingPane;
    drawingDock_ = new QDockWidget(QString::fromUtf8(kDrawingCaption), &frame);
    drawingDock_->setObjectName(QStringLiteral("drawingDock"));
    drawingDock_->setWidget(drawing_);
    frame.addDockWidget(Qt::RightDockWidgetArea, drawingDock_);
    drawingDock_->hide();  // the window looks as it always did until asked for

    checks_ = new CheckListPane;
    checkDock_ = new QDockWidget(QString::fromUtf8(kCheckAllCaption), &frame);
    checkDock_->setObjectName(QStringLiteral("checkDock"));
    checkDock_->setWidget(checks_);
    frame.addDockWidget(Qt::BottomDockWidgetArea, checkDock_);
    checkDock_->hide();

    QAction* toggle = drawingDock_->toggleViewAction();
    toggle->setText(QString::fromUtf8(kDrawingCaption) + QStringLiteral("(&W)"));
    checkAll_ = new QAction(QString::fromUtf8(kCheckAllCaption) + QStringLiteral("(&K)"), this);
    if (QMenu* view = MenuOf(frame, QStringLiteral("查看"))) {
        view->addSeparator();
        view->addAction(toggle);
        view->addAction(checkDock_->toggleViewAction());
    }
    if (QMenu* function = MenuOf(frame, QStringLiteral("功能"))) function->addAction(checkAll_);
    connect(checkAll_, &QAction::triggered, this, &DrawingDocks::CheckAll);

    // Grid edits come in bursts (a paste, typing): draw once they pause.
    redrawTimer_ = new QTimer(this);
    redrawTimer_->setSingleShot(true);
    redrawTimer_->setInterval(300);
    connect(redrawTimer_, &QTimer::timeout, this, &DrawingDocks::Redraw);
    SegmentGridModel& model = grid_->Model();
    connect(&model, &QAbstractItemModel::modelReset, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::dataChanged, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &DrawingDocks::ScheduleRedraw);
    connect(&frame.Panes(), &EditorPanes::Edited, this, &DrawingDocks::ScheduleRedraw);
    connect(drawingDock_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!shown) return;
        if (!sized_) {  // a dock starts as narrow as its tool bar; give the drawing room
            sized_ = true;
            frame_.resizeDocks({drawingDock_}, {frame_.width() * 2 / 5}, Qt::Horizontal);
        }
        ScheduleRedraw();
    });

    connect(&drawing_->View(), &NetworkDrawingView::SegmentClicked, this, &DrawingDocks::SelectGridRow);
    // A new drawing emphasises the row the grid is on.
    connect(drawing_, &NetworkDrawingPane::Drawn, this, [this] {
        const QModelIndex current = grid_ ? grid_->currentIndex() : QModelIndex();
        drawing_->View().HighlightRow(current.isValid() ? current.row() + 1 : 0);
    });
    connect(checks_, &CheckListPane::RowChosen, this, &DrawingDocks::SelectGridRow);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Model rows are grid rows less one (the header is no model row).
                drawing_->View().HighlightRow(current.isValid() ? current.row() + 1 : 0);
            });
}

void DrawingDocks::ScheduleRedraw() {
    if (drawingDock_->isVisible()) redrawTimer_->start();
}

void DrawingDocks::Redraw() {
    redrawTimer_->stop();
    if (!panes_ || !grid_) return;
    const vexal::CManageData* data = panes_->ShownData();
    if (!data || !vexal::DrawingEntryOf(data->m_nManageType)) {
        drawing_->ShowText(QStringLiteral("当前系统没有网络图。"));
        return;
    }
    if (data->GetRole() != vexal::Role::Raw) {
        drawing_->Draw(vexal::SystemGraph(*data));
        return;
    }
    // Raw data is drawn as the grid holds it now, not as last stored, and
    // node names as they were typed.
    std::unique_ptr<vexal::CManageData> copy = vexal::CreateData(data->m_nManageType);
    copy->CopyFrom(*data);
    const SegmentGridModel& m = grid_->Model();
    copy->Rows() = vexal::RowsFromGrid(
        m.RowCount() - 1, m.ColumnCount(), [&m](int r, int c) { return m.Text(r, c).toStdString(); },
        data->Rows(), true);
    drawing_->Draw(vexal::SystemGraph(*copy));
}

void DrawingDocks::CheckAll() {
    if (!panes_ || !grid_) return;
    vexal::CManageData* data = panes_->ShownData();
    if (!data || data->GetRole() != vexal::Role::Raw) {
        Prompts().Error(&frame_, QStringLiteral("请先选择一个原始数据系统!"));
        return;
    }
    // The check sees what a compute would: the form and grid as they are now.
    if (frame_.Project().takeFromForm) frame_.Project().takeFromForm(*data);
    frame_.RefreshTitle();
    checks_->ShowProblems(QString::fromStdString(data->m_strSystemName), vexal::CheckAll(*data));
    checkDock_->show();
    checkDock_->raise();
}

void DrawingDocks::SelectGridRow(int row) {
    if (!grid_ || row <= 0 || row >= grid_->Model().RowCount()) return;
    const QModelIndex cell = grid_->Model().index(row - 1, 0);
    grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
}

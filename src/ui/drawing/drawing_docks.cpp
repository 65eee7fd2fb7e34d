/*
 * Adds to the main window a dock holding the network drawing and the profile as two tabs, a dock
 * with the "检查全部" problem list, their menu entries and a DXF export. Grid and form edits restart a
 * 300 ms single-shot timer while the drawing dock is visible, so Redraw runs once after a burst of
 * edits. A click on a segment selects its grid row and sets the profile's start. A chosen check
 * line selects its system in the project tree and its row in the grid, with choosing_ keeping that
 * tree change from resetting the checked scope.
 */
#include "drawing/drawing_docks.h"

#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/prompts.h"
#include <QTreeWidget>

#include "check/check_all.h"
#include "check/check_scope.h"
#include "drawing/check_list_pane.h"
#include "drawing/dock_placement.h"
#include "drawing/drawing_families.h"
#include "drawing/network_drawing_pane.h"
#include "drawing/network_drawing_view.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "drawing/network_sheet.h"
#include "drawing/profile_pane.h"
#include "drawing/sheet_dxf.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/project.h"
#include "project/vxl_file.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/grid_layout.h"
#include "workspace/main_frame.h"
#include "workspace/segment_grid.h"

namespace {

// The menu of the menu bar whose title starts with `title` ("查看", "功能").
QMenu* MenuOf(CMainFrame& frame, const QString& title) {
    // The first matching menu wins; with none, null is returned and the caller adds no entries to
    // it.
    for (QAction* a : frame.menuBar()->actions())
        if (a->menu() && a->text().startsWith(title)) return a->menu();
    return nullptr;
}

}  // namespace

// panes_ and grid_ come from the frame here; later methods still check them for null before use.
DrawingDocks::DrawingDocks(CMainFrame& frame)
    : QObject(&frame), frame_(frame), panes_(&frame.Panes()), grid_(&frame.GridPane().Grid()) {
    setObjectName(QStringLiteral("drawingDocks"));
    drawing_ = new NetworkDrawingPane;
    drawingDock_ = new QDockWidget(QString::fromUtf8(kDrawingCaption), &frame);
    drawingDock_->setObjectName(QStringLiteral("drawingDock"));
    // The network drawing and the profile share the dock as two tabs.
    profile_ = new ProfilePane;
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("drawingTabs"));
    tabs_->addTab(drawing_, QString::fromUtf8(kDrawingCaption));
    tabs_->addTab(profile_, QString::fromUtf8(kProfileTabCaption));
    // The export button sits in the tab bar's corner and exports whichever tab is current.
    exportDxf_ = new QAction(QString::fromUtf8(kExportDxfCaption), this);
    auto* exportButton = new QToolButton;
    exportButton->setDefaultAction(exportDxf_);
    tabs_->setCornerWidget(exportButton);
    connect(exportDxf_, &QAction::triggered, this, &DrawingDocks::ExportDxf);
    // Redraw fills the profile only while its tab is current, so switching tabs schedules a
    // redraw.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ScheduleRedraw(); });
    drawingDock_->setWidget(tabs_);

    checks_ = new CheckListPane;
    checkDock_ = new QDockWidget(QString::fromUtf8(kCheckAllCaption), &frame);
    checkDock_->setObjectName(QStringLiteral("checkDock"));
    checkDock_->setWidget(checks_);
    // Both hidden until asked for, unless the user left them open last time.
    placement_ = std::make_unique<DockPlacement>(frame, drawingDock_, checkDock_);
    // The filter watches for the frame's Close event to store the dock places.
    frame.installEventFilter(this);

    QAction* toggle = drawingDock_->toggleViewAction();
    toggle->setText(QString::fromUtf8(kDrawingCaption) + QStringLiteral("(&W)"));
    checkAll_ = new QAction(QString::fromUtf8(kCheckAllCaption) + QStringLiteral("(&K)"), this);
    // Entries are added only to menus that exist; a missing menu leaves its actions out of the
    // menu bar.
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
    // QTimer::start restarts a running timer, so each edit pushes the redraw back and a paste of
    // many cells draws once, 300 ms after the last change.
    redrawTimer_->setInterval(300);
    connect(redrawTimer_, &QTimer::timeout, this, &DrawingDocks::Redraw);
    SegmentGridModel& model = grid_->Model();
    connect(&model, &QAbstractItemModel::modelReset, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::dataChanged, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &DrawingDocks::ScheduleRedraw);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &DrawingDocks::ScheduleRedraw);
    connect(&frame.Panes(), &EditorPanes::Edited, this, &DrawingDocks::ScheduleRedraw);
    // Edits made while the dock was hidden scheduled nothing, so showing it schedules a redraw.
    connect(drawingDock_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!shown) return;
        placement_->GiveRoom(drawingDock_);
        ScheduleRedraw();
    });
    connect(checkDock_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown) placement_->GiveRoom(checkDock_);
    });

    // Two slots share this signal: one selects the grid row, the other sets the profile's start.
    connect(&drawing_->View(), &NetworkDrawingView::SegmentClicked, this, &DrawingDocks::SelectGridRow);
    // A click on a far end's segment starts the profile's path there.
    connect(&drawing_->View(), &NetworkDrawingView::SegmentClicked, this, [this](int row) {
        const vexal::NetworkGraph& g = drawing_->Shown();
        // A negative edge means the row has no edge in the graph last drawn; the profile's start
        // is then left as it was.
        const int e = g.EdgeOfRow(row);
        if (e >= 0) profile_->SetFrom(QString::fromStdString(g.nodes[static_cast<size_t>(g.edges[static_cast<size_t>(e)].from)].name));
    });
    // A new drawing emphasises the row the grid is on.
    connect(drawing_, &NetworkDrawingPane::Drawn, this, [this] {
        const QModelIndex current = grid_ ? grid_->currentIndex() : QModelIndex();
        // Grid row is model row plus one; 0 is passed when the grid has no current cell.
        drawing_->View().HighlightRow(current.isValid() ? current.row() + 1 : 0);
    });
    connect(checks_, &CheckListPane::LineChosen, this, &DrawingDocks::SelectLine);
    // An open list never goes stale: a compute or another system lists anew.
    connect(&frame.TreePane(), &CDorunView::ProjectChanged, this, [this] {
        // A hidden list is not refreshed; CheckAll fills it again when it is next asked for.
        if (checkDock_->isVisible()) RefreshChecks();
    });
    connect(&frame.TreePane().Tree(), &QTreeWidget::currentItemChanged, this, [this] {
        // SelectLine sets choosing_ while it moves the tree itself, so the scope of the listed
        // check stays the one taken at CheckAll instead of narrowing to a single system.
        if (choosing_ || !checkDock_->isVisible()) return;
        scope_ = frame_.TreePane().Selection();
        RefreshChecks();
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Model rows are grid rows less one (the header is no model row).
                drawing_->View().HighlightRow(current.isValid() ? current.row() + 1 : 0);
            });
}

DrawingDocks::~DrawingDocks() = default;

bool DrawingDocks::eventFilter(QObject* watched, QEvent* e) {
    // The places are stored on close and the event is passed on unchanged.
    if (watched == &frame_ && e->type() == QEvent::Close) placement_->Remember();
    return QObject::eventFilter(watched, e);
}

void DrawingDocks::ScheduleRedraw() {
    // While the dock is hidden nothing is scheduled; its visibility handler schedules a redraw
    // when it is shown.
    if (drawingDock_->isVisible()) redrawTimer_->start();
}

void DrawingDocks::Redraw() {
    // Stopping the timer here drops a pending timeout, so a direct call is not followed by a
    // second redraw.
    redrawTimer_->stop();
    if (!panes_ || !grid_) return;
    const vexal::CManageData* data = panes_->ShownData();
    const bool network = data && vexal::DrawingEntryOf(data->m_nManageType);
    // A system with no network drawing gives the profile null.
    if (tabs_->currentWidget() == profile_)
        profile_->Show(network ? data : nullptr, ProjectFileName());
    if (!network) {
        drawing_->ShowText(QStringLiteral("当前系统没有网络图。"));
        return;
    }
    // Data that is not raw is drawn as stored in the project.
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
    scope_ = frame_.TreePane().Selection();
    // An empty selection gives an error box instead of an empty list.
    if (vexal::SystemsToCheck(frame_.Project(), scope_).empty()) {
        Prompts().Error(&frame_, QString::fromUtf8(kChooseRawSystem));
        return;
    }
    RefreshChecks();
    checkDock_->show();
    checkDock_->raise();
}

QString DrawingDocks::ProjectFileName() const {
    const std::string& path = frame_.Project().Path();
    // With no "/" rfind gives npos and npos + 1 wraps to 0, so the whole path is kept; "a/b.vxl"
    // gives "b.vxl".
    return QString::fromStdString(path.substr(path.rfind('/') + 1));
}

void DrawingDocks::ExportDxf() {
    const vexal::CManageData* data = panes_ ? panes_->ShownData() : nullptr;
    if (!data || !vexal::DrawingEntryOf(data->m_nManageType)) {
        Prompts().Error(&frame_, QStringLiteral("当前系统没有网络图。"));
        return;
    }
    const std::string fileName = ProjectFileName().toStdString();
    vexal::DrawingSheet sheet;
    std::string error;
    if (tabs_->currentWidget() == profile_) {
        // The profile is rebuilt first so the exported sheet matches the current data even when
        // the tab has not been redrawn.
        profile_->Show(data, ProjectFileName());
        if (!profile_->HasSheet()) {
            Prompts().Error(&frame_, profile_->Message());
            return;
        }
        sheet = profile_->Sheet();
    } else {
        // Raw data as drawn on screen (the grid's latest state), results as stored.
        const vexal::NetworkGraph graph =
            data->GetRole() == vexal::Role::Raw ? drawing_->Shown() : vexal::SystemGraph(*data);
        vexal::NetworkLayout layout;
        if (!vexal::LayoutNetworkGraph(graph, layout, error)) {
            Prompts().Error(&frame_, QString::fromStdString(error));
            return;
        }
        sheet = vexal::NetworkSheet(graph, layout, data->m_strSystemName, fileName);
    }
    const QString name = QString::fromStdString(data->m_strSystemName) +
                         (tabs_->currentWidget() == profile_ ? QStringLiteral("-纵断面") : QString());
    const QString path = Prompts().SaveFileName(&frame_, QStringLiteral("DXF 文件 (*.dxf)"), name, QStringLiteral("dxf"));
    // An empty path means the save dialog was cancelled; nothing is written.
    if (path.isEmpty()) return;
    std::string bytes;
    // The file is written only when the DXF conversion succeeded; either step's failure leaves its
    // message in error.
    if (!vexal::SheetToDxf(sheet, bytes, error) || !vexal::WriteFileAtomically(path.toStdString(), bytes, &error))
        Prompts().Error(&frame_, QString::fromStdString(error));
}

void DrawingDocks::RefreshChecks() {
    vexal::Project& project = frame_.Project();
    const std::vector<int> ids = vexal::SystemsToCheck(project, scope_);
    if (ids.empty()) {
        checks_->ShowNote(QString::fromUtf8(kChooseRawSystem));
        return;
    }
    std::vector<CheckListPane::Checked> listed;
    for (int id : ids) {
        vexal::SystemNode* node = project.Find(id);
        // A listed id with no node in the project is skipped.
        if (!node) continue;
        // The check sees what a compute would: the form and grid as they are now.
        if (panes_ && panes_->ShownId() == id && project.takeFromForm) project.takeFromForm(*node->data);
        listed.push_back({id, QString::fromStdString(node->Name()), vexal::CheckAll(*node->data)});
    }
    // The title is refreshed because the form may just have been taken into the project.
    frame_.RefreshTitle();
    checks_->ShowProblems(listed);
}

void DrawingDocks::SelectLine(int systemId, int row) {
    // The tree is moved only when another system is shown; a system with no tree item selects
    // nothing, not even its row.
    if (panes_ && panes_->ShownId() != systemId) {
        QTreeWidgetItem* item = frame_.TreePane().ItemOf(systemId);
        if (!item) return;
        choosing_ = true;
        frame_.TreePane().Tree().setCurrentItem(item);
        choosing_ = false;
    }
    // Row 0 names no row, so the grid is left where it is.
    if (row > 0) SelectGridRow(row);
}

void DrawingDocks::SelectGridRow(int row) {
    // Valid rows run from 1 to RowCount() - 1; grid row r is model row r - 1, so row 1 is model
    // row 0.
    if (!grid_ || row <= 0 || row >= grid_->Model().RowCount()) return;
    const QModelIndex cell = grid_->Model().index(row - 1, 0);
    grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
}

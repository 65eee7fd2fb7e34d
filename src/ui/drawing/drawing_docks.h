#pragma once
// The network drawing and the "检查全部" list as docks of the main window:
// the drawing follows the shown system and its grid, a click on a segment
// selects its grid row and the current grid row is emphasised in the
// drawing; "检查全部" (功能 menu) lists every problem of the raw systems the
// tree has selected, and while it is open it follows every compute and every
// change of system.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "workspace/commands.h"

class CMainFrame;
class CheckListPane;
class DockPlacement;
class CSegmentGrid;
class EditorPanes;
class NetworkDrawingPane;
class ProfilePane;
class QTabWidget;
class QAction;
class QDockWidget;
class QTimer;

class DrawingDocks : public QObject {
    Q_OBJECT
public:
    explicit DrawingDocks(CMainFrame& frame);
    ~DrawingDocks() override;

    QDockWidget* DrawingDock() const { return drawingDock_; }
    QDockWidget* CheckDock() const { return checkDock_; }
    NetworkDrawingPane& Drawing() const { return *drawing_; }
    ProfilePane& Profile() const { return *profile_; }
    QTabWidget& Tabs() const { return *tabs_; }
    QAction* ExportDxfAction() const { return exportDxf_; }
    CheckListPane& Checks() const { return *checks_; }
    QAction* CheckAllAction() const { return checkAll_; }

    // Draws the shown system now (the grid's edits are drawn after a pause).
    void Redraw();
    // "检查全部" on what the tree has selected.
    void CheckAll();
    // "导出 DXF": the tab on top (network drawing or profile) as a DXF file.
    void ExportDxf();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Lists the problems of the systems `scope_` stands for.
    void RefreshChecks();
    // A line of the list: its system becomes current, then its row.
    void SelectLine(int systemId, int row);
    void SelectGridRow(int row);
    void ScheduleRedraw();
    QString ProjectFileName() const;  // as title blocks name it

    CMainFrame& frame_;
    QPointer<EditorPanes> panes_;
    QPointer<CSegmentGrid> grid_;
    QDockWidget* drawingDock_;
    QDockWidget* checkDock_;
    NetworkDrawingPane* drawing_;
    ProfilePane* profile_;
    QTabWidget* tabs_;
    QAction* exportDxf_;
    CheckListPane* checks_;
    QAction* checkAll_;
    QTimer* redrawTimer_;
    std::unique_ptr<DockPlacement> placement_;
    vexal::TreeSelection scope_;  // what the list was asked for
    bool choosing_ = false;       // a line is making its system current
};

// Captions of the docks and the command, as the menus show them.
inline constexpr const char* kDrawingCaption = "网络图";
inline constexpr const char* kCheckAllCaption = "检查全部";
inline constexpr const char* kExportDxfCaption = "导出 DXF";
inline constexpr const char* kChooseRawSystem = "请先选择一个原始数据系统!";

#pragma once
// The network drawing and the "检查全部" list as docks of the main window:
// the drawing follows the shown system and its grid, a click on a segment
// selects its grid row and the current grid row is emphasised in the
// drawing; "检查全部" (功能 menu) lists every problem of the shown raw system.
#include <QObject>
#include <QPointer>
#include <QString>

class CMainFrame;
class CheckListPane;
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
    // "检查全部" on the shown raw system.
    void CheckAll();
    // "导出 DXF": the tab on top (network drawing or profile) as a DXF file.
    void ExportDxf();

private:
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
    bool sized_ = false;
};

// Captions of the docks and the command, as the menus show them.
inline constexpr const char* kDrawingCaption = "网络图";
inline constexpr const char* kCheckAllCaption = "检查全部";
inline constexpr const char* kExportDxfCaption = "导出 DXF";

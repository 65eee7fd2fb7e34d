#pragma once
// Moves a system between the project and the editor panes: `Show` puts its
// parameters into the family form and its rows into the grid; `TakeFromForm`
// reads them back. The panes remember which system they show by its id, so
// nothing dangles when a system is deleted.
#include <QObject>
#include <QStringList>

#include "app/app_settings.h"

class CRightTopFrameWnd;
class CRightBottomGridView;
class CSegmentGrid;
namespace vexal {
class CManageData;
class Project;
}  // namespace vexal

class EditorPanes : public QObject {
    Q_OBJECT
public:
    EditorPanes(vexal::Project& project, const vexal::InterfaceSettings& settings,
                QObject* parent = nullptr);
    // The two panes are created by the frame after this object exists.
    void Attach(CRightTopFrameWnd* top, CRightBottomGridView* bottom);

    int ShownId() const { return shownId_; }
    vexal::CManageData* ShownData() const;

    // Shows system `id` (form in front, parameters, grid set up and filled).
    void Show(int id);
    void ShadeOptionalColumns(const vexal::CManageData& data);
    // Stores the form and grid into `data` when the panes show it; returns
    // true when anything changed.
    bool TakeFromForm(vexal::CManageData& data);
    // Nothing to edit: the empty form in front and an empty grid.
    void ShowEmpty();
    // The shown system is going away: forget it without storing.
    void Forget() { shownId_ = 0; }
    // Brings the form of the shown (or given) system's family to the front.
    void BringFormToFront(int code);

    // Ends a cell edit in progress (the value is kept).
    void EndEdit();
    // The grid learns the code of the selected system (0 for a category or folder).
    void SetGridFamily(int code);
    bool GridChanged() const;

    // The grid's columns follow the shown system's current captions.
    void Recaption();
    // The interface settings changed: store, then show again with the new layout.
    void Relayout();

    static QStringList CaptionsOf(const vexal::CManageData& data);

signals:
    void Edited();  // a form or grid edit of a raw system

private:
    CSegmentGrid& Grid() const;

    vexal::Project& project_;
    const vexal::InterfaceSettings& settings_;
    CRightTopFrameWnd* top_ = nullptr;
    CRightBottomGridView* bottom_ = nullptr;
    int shownId_ = 0;
};

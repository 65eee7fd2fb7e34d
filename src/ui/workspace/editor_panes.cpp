/*
 * Carries one system at a time between the project and the two editor panes. Show looks the system
 * up by id, fills the family form, and sets up and fills the grid. TakeFromForm reads the form
 * back into the system's data, and for a raw system also the grid rows. The panes keep only
 * shownId_, so every access goes through project_.Find and yields null once the system is gone.
 * Attach must run before any other call, because Grid and every form call dereference the two pane
 * pointers it stores. Recaption and Relayout redo the grid after a list choice or after new
 * interface settings.
 */
#include "workspace/editor_panes.h"

#include "project/project.h"
#include "project/system_code.h"
#include "workspace/family_form_view.h"
#include "workspace/grid_layout.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

EditorPanes::EditorPanes(vexal::Project& project, const vexal::InterfaceSettings& settings,
                         QObject* parent)
    : QObject(parent), project_(project), settings_(settings) {}

void EditorPanes::Attach(CRightTopFrameWnd* top, CRightBottomGridView* bottom) {
    top_ = top;
    bottom_ = bottom;
    // Forms are made on demand by the top pane, so each form's signals are wired as that form is
    // created rather than here.
    connect(top_, &CRightTopFrameWnd::FormCreated, this, [this](CFamilyFormView* form) {
        connect(form, &CFamilyFormView::Edited, this, &EditorPanes::Edited);
        connect(form, &CFamilyFormView::CaptionsChanged, this, &EditorPanes::Recaption);
    });
    // Both a cell edit in the model and the grid's own Edited signal count as an edit of the shown
    // system.
    connect(&Grid().Model(), &SegmentGridModel::CellEdited, this, &EditorPanes::Edited);
    connect(&Grid(), &CSegmentGrid::Edited, this, &EditorPanes::Edited);
}

CSegmentGrid& EditorPanes::Grid() const { return bottom_->Grid(); }

// An id of 0, or an id whose system was deleted, yields nullptr here; that is how Recaption and
// Relayout see that nothing is shown.
vexal::CManageData* EditorPanes::ShownData() const {
    vexal::SystemNode* n = project_.Find(shownId_);
    return n ? n->data.get() : nullptr;
}

QStringList EditorPanes::CaptionsOf(const vexal::CManageData& data) {
    QStringList out;
    for (const auto& c : data.Captions(data.m_nManageType)) out << QString::fromStdString(c);
    return out;
}

void EditorPanes::Show(int id) {
    vexal::SystemNode* n = project_.Find(id);
    if (!n) return;
    CSegmentGrid& grid = Grid();
    // The same system shown again (new settings, new captions) keeps its
    // place in the grid; another system starts at its top with no cell
    // chosen, not where the last one was left.
    const bool again = id == shownId_;
    const CSegmentGrid::Place place = again ? grid.CurrentPlace() : CSegmentGrid::Place{};
    shownId_ = id;
    vexal::CManageData& d = *n->data;
    CFamilyFormView& form = top_->FormFor(d.m_nManageType);
    top_->BringToFront(d.m_nManageType);
    form.Load();
    // Only raw data is edited; copies and results show their rows read-only.
    const bool results = !vexal::UsesInputRows(d.GetRole());
    grid.Setup(settings_, vexal::GridDataRows(settings_.rowNumber, d.Rows(), results), CaptionsOf(d),
               d.GetRole() == vexal::Role::Raw, bottom_->PaneWidth());
    ShadeOptionalColumns(d);
    for (const auto& row : d.Rows()) grid.Model().PutRow(row);
    grid.SetFamilyCode(d.m_nManageType);
    // The flag is cleared after the rows are put in, so filling the grid for a freshly shown
    // system does not count as an edit.
    grid.Model().SetChanged(false);
    grid.GoTo(place);
}

bool EditorPanes::TakeFromForm(vexal::CManageData& data) {
    // Only the shown system's values are in the controls; for any other system there is nothing to
    // read, so the result is false.
    if (&data != ShownData()) return false;
    CSegmentGrid& grid = Grid();
    // A cell still being edited is committed first, so its text is in the model before the rows
    // are read.
    grid.EndEdit();
    bool changed = false;
    if (CFamilyFormView* form = top_->ExistingForm(data.m_nManageType)) changed = form->Store(data);
    if (data.GetRole() == vexal::Role::Raw) {
        const SegmentGridModel& m = grid.Model();
        // The last model row is not read as data: a model of 5 rows gives 4 rows. The system's old
        // rows are passed along with the cell reader.
        vexal::RowList rows = vexal::RowsFromGrid(
            m.RowCount() - 1, m.ColumnCount(),
            [&m](int r, int c) { return m.Text(r, c).toStdString(); }, data.Rows());
        // Rows are replaced only when they differ, so an untouched grid reports no change.
        if (rows != data.Rows()) {
            data.Rows() = std::move(rows);
            changed = true;
        }
    }
    return changed;
}

void EditorPanes::ShadeOptionalColumns(const vexal::CManageData& data) {
    // Optional input columns are light grey, as the engineer knows them.
    Grid().Model().ShadeColumnsFrom(data.FirstShadedColumn(data.m_nManageType), QColor(220, 220, 220));
}

void EditorPanes::ShowEmpty() {
    // 0 is the same "nothing shown" id that Forget sets.
    shownId_ = 0;
    top_->BringToFront(CRightTopFrameWnd::kEmptyForm);
    Grid().EndEdit();
    Grid().Model().Clear();
    Grid().DiscardSnapshots();
    Grid().SetFamilyCode(0);
}

void EditorPanes::BringFormToFront(int code) {
    // A family's form is created the first time it is asked for, so BringToFront has a form to
    // raise; the empty form is raised under its own code.
    if (code != CRightTopFrameWnd::kEmptyForm && !top_->ExistingForm(code)) top_->FormFor(code);
    top_->BringToFront(code);
}

void EditorPanes::Recaption() {
    vexal::CManageData* d = ShownData();
    if (!d) return;
    CSegmentGrid& grid = Grid();
    grid.EndEdit();
    grid.Model().SetCaptions(CaptionsOf(*d));
    ShadeOptionalColumns(*d);
    // New captions can change the columns, so the data columns are fitted to the pane width again.
    grid.ResizeDataColumns(bottom_->PaneWidth());
}

void EditorPanes::Relayout() {
    vexal::CManageData* d = ShownData();
    if (!d) {
        // With nothing shown, only the grid's layout follows the new settings.
        Grid().ApplyLayout(settings_, settings_.numberWidth, bottom_->PaneWidth());
        return;
    }
    // Storing first keeps every row, also those a smaller row count hides.
    const bool changed = TakeFromForm(*d);
    // The changed flag is read before Show clears it, then set again together with any change just
    // stored, so a relayout never drops the unsaved state.
    const bool wasChanged = Grid().Model().Changed();
    Show(shownId_);
    Grid().Model().SetChanged(wasChanged || changed);
    // The project is marked modified only for what TakeFromForm stored in this call.
    if (changed) project_.SetModified(true);
}

void EditorPanes::EndEdit() { Grid().EndEdit(); }

void EditorPanes::SetGridFamily(int code) { Grid().SetFamilyCode(code); }

bool EditorPanes::GridChanged() const { return Grid().Model().Changed(); }

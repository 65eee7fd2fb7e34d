#pragma once
// The segment grid of the lower right pane: a table view over
// SegmentGridModel, laid out by the interface settings the same way for
// every family.
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/app_settings.h"
#include "grid/grid_edit.h"
#include "workspace/commands.h"
#include "workspace/segment_grid_model.h"

class QAction;
class QMenu;

// Header captions may hold a line break; the lines are set closer than the
// font's own line spacing so two of them fit the header height the settings
// give (28 pixels by default) with the fonts of this platform.
class GridHeaderView : public QHeaderView {
    Q_OBJECT
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// Remembers the open cell editor so an edit can be ended from outside.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QWidget* OpenEditor() const { return editor_; }

private:
    mutable QPointer<QWidget> editor_;
};

// The program's grid: the table view plus the editing commands. Every action
// that can change cells is bracketed by a snapshot before and a comparison
// (in upper case) after; a change can be undone and redone over one step and
// marks the project modified.
class CSegmentGrid : public QTableView {
    Q_OBJECT
public:
    // What a double click does on the grid of a family that enters fixture
    // units (vexal::HasFixtureUnitEntry). The fixture-unit calculator puts
    // itself here; until it does, the cell is edited as on any other grid.
    using FixtureUnitEntry = std::function<void(CSegmentGrid& grid, const QModelIndex& cell)>;

    explicit CSegmentGrid(QWidget* parent = nullptr);
    using QTableView::edit;  // edit(index): starts editing that cell

    SegmentGridModel& Model() { return model_; }
    const SegmentGridModel& Model() const { return model_; }

    // A fresh grid for a system: `dataRows` rows laid out by the settings,
    // the given captions.
    void Setup(const vexal::InterfaceSettings& s, int dataRows, const QStringList& captions,
               bool editable, int paneWidth);
    // Header and row heights, the row-number column and the data widths.
    void ApplyLayout(const vexal::InterfaceSettings& s, int numberWidth, int paneWidth);
    // Rule for the data columns at the given pane width.
    void ResizeDataColumns(int paneWidth);

    int GetRowCount() const { return model_.RowCount(); }
    int GetColumnCount() const { return model_.ColumnCount(); }
    QString GetItemText(int row, int column) const { return model_.Text(row, column); }
    void SetItemText(int row, int column, const QString& text) { model_.SetText(row, column, text); }
    bool IsEditable() const { return model_.Editable(); }
    int RowHeight(int row) const;      // grid row (0 = header)
    int ColumnWidth(int column) const; // grid column (0 = row numbers)

    // Where the user is in the grid: the current cell (model coordinates,
    // -1 for none) and the scroll positions. The default is the top with no
    // cell chosen.
    struct Place {
        int row = -1, column = -1;
        int vertical = 0, horizontal = 0;
    };
    Place CurrentPlace() const;
    void GoTo(const Place& place);

    // Commits and closes a cell editor that is open.
    void EndEdit();
    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

    int FamilyCode() const { return familyCode_; }
    void SetFamilyCode(int code) { familyCode_ = code; }

    // The grid commands (ids in vexal::cmd). OnCommand runs one and returns
    // false for a command that is not the grid's.
    bool OnCommand(int command);
    vexal::GridCommandState CommandState() const;
    std::optional<bool> CommandEnabled(int command, bool calcTab) const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void ClearSelectedCells();
    void SmartFill();
    void InsertFocusedRow();
    void DeleteFocusedRow();

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Another system became current: its edits cannot be undone here.
    void DiscardSnapshots();

    // The selection's bounding range and the focused cell, in grid
    // coordinates; a focus row of 0 means no focused cell.
    std::optional<vexal::CellRange> SelectedRange() const;
    int FocusRow() const;
    int FocusColumn() const;

    void SetFixtureUnitEntry(FixtureUnitEntry entry) { fixtureUnitEntry_ = std::move(entry); }
    // Changes texts from outside (a tool's result) as one undoable edit;
    // true when some cell changed.
    bool ApplyEdit(const std::function<void(vexal::GridCells&)>& edit);
    // The grid rows (from 1) holding a selected cell, ascending.
    std::vector<int> SelectedRows() const;
    // The captions of columns 1..n-1.
    std::vector<std::string> Captions() const;
    // The window's actions of the grid commands, which the popup mirrors.
    void SetCommandActions(std::function<QAction*(int)> action) { action_ = std::move(action); }
    // Popup "网格" with the grid commands and their current states.
    std::unique_ptr<QMenu> BuildContextMenu();

signals:
    // A bracketed action changed some cell: the project is modified.
    void Edited();
    // Selection, focus, snapshots or clipboard changed: command states follow.
    void CommandStateChanged();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The keys of an open cell editor that commit it and move (see keyPressEvent).
    bool eventFilter(QObject* watched, QEvent* e) override;
    // No type-ahead search: in a calculator's grid a key is input, never a
    // jump to another row.
    void keyboardSearch(const QString&) override {}
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void BeginEdit();
    bool FinishEdit();
    // Commits the open editor, closes it and moves the current cell one step;
    // a refused text keeps the cell, so its message refers to the cell shown.
    void CommitAndMove(QWidget* editor, CursorAction move);
    void MoveCurrent(CursorAction move);
    // Runs `action` inside the edit bracket; true when a cell changed.
    bool Bracketed(const std::function<void()>& action);
    // Heights of the data rows, [0] being row 1.
    std::vector<int> RowHeights() const;
    void SetRowHeights(const std::vector<int>& heights);

    SegmentGridModel model_;
    GridCellDelegate* delegate_;
    vexal::GridEditHistory history_;
    FixtureUnitEntry fixtureUnitEntry_;
    std::function<QAction*(int)> action_;
    // A click on the cell that already has the focus opens its editor once
    // the double-click time has passed (a double click may still come); a
    // key or a double click in the meantime takes over at once.
    QTimer clickEdit_;
    QPersistentModelIndex clickedCell_;
    bool pressOnCurrent_ = false;
    bool editing_ = false;  // a cell edit opened by this grid is in progress
    // The open edit began by typing (an entry, where Left and Right commit
    // and move) rather than by F2, a click or a double click (an edit, where
    // they move the caret).
    bool entry_ = false;
    bool refused_ = false;  // the last commit was refused by the model
    int minDataWidth_ = 60;
    int familyCode_ = 0;
};

// The lower right pane: the grid filling its client area.
class CRightBottomGridView : public QWidget {
    Q_OBJECT
public:
    explicit CRightBottomGridView(QWidget* parent = nullptr);
    CSegmentGrid& Grid() { return *grid_; }
    int PaneWidth() const { return width(); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CSegmentGrid* grid_;
};

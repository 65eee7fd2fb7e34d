#pragma once
// The segment grid of the lower right pane: a table view over
// SegmentGridModel, laid out by the interface settings the same way for
// every family.
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

#include "app/app_settings.h"
#include "workspace/segment_grid_model.h"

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

class CSegmentGrid : public QTableView {
    Q_OBJECT
public:
    explicit CSegmentGrid(QWidget* parent = nullptr);

    SegmentGridModel& Model() { return model_; }
    const SegmentGridModel& Model() const { return model_; }

    // A fresh grid for a system: rows from the settings, the given captions.
    void Setup(const vexal::InterfaceSettings& s, const QStringList& captions, bool editable,
               int paneWidth);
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

    // Commits and closes a cell editor that is open.
    void EndEdit();

    int FamilyCode() const { return familyCode_; }
    void SetFamilyCode(int code) { familyCode_ = code; }

private:
    SegmentGridModel model_;
    GridCellDelegate* delegate_;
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

#pragma once
// The cells of the segment grid. Grid coordinates follow the grid control the
// families were written for: row 0 is the header and column 0 the row
// numbers, so data cells are rows 1..RowCount()-1 and columns
// 1..ColumnCount()-1. Model indexes are the data cells shifted by one.
// The texts are held as core's GridCells (UTF-8), so the editing functions
// of core apply to them directly; every column a row can store is kept,
// also those the current captions do not show.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/grid_edit.h"
#include "project/segment_row.h"

class SegmentGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A fresh grid: `dataRows` empty rows under the captions of columns 1..n-1.
    void Setup(int dataRows, const QStringList& captions, bool editable);
    // New captions (and so a new column count); the cells stay.
    void SetCaptions(const QStringList& captions);
    // A new row count; rows that stay keep their cells.
    void SetDataRows(int dataRows);
    void Clear();  // no columns, no rows

    int RowCount() const { return cells_.RowCount() + 1; }
    int ColumnCount() const { return static_cast<int>(captions_.size()) + 1; }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    // Writes a stored row into the grid row it remembers; false when that row
    // is not in the grid.
    bool PutRow(const vexal::SegmentRow& row);

    // The texts of every stored column (ColumnCount() of the result is
    // SegmentRow::kMaxColumns, whatever the captions).
    const vexal::GridCells& Cells() const { return cells_; }
    // The texts of the shown columns only.
    vexal::GridCells ShownCells() const;
    // Replaces texts: the columns `cells` has, rows 1..its row count; the
    // views are told once.
    void SetCells(const vexal::GridCells& cells);
    // Lets a core editing function work on the texts; the views are told once.
    void Apply(const std::function<void(vexal::GridCells&)>& edit);

    // Cell background colours; an invalid colour is the view's own.
    QColor Background(int row, int column) const;
    void SetBackground(int row, int column, const QColor& colour);
    // Row `row` takes the place of `from` for the colours of every column.
    void CopyRowBackground(int from, int row);
    // Every data row gets `colour` in the columns from `first` on and no
    // colour of its own before it (first = 0: no column is coloured).
    void ShadeColumnsFrom(int first, const QColor& colour);
    // Colours move with their rows when a row is inserted before `row`
    // (the last row's fall off) or `row` is deleted (an uncoloured row
    // comes in at the end).
    void ShiftBackgroundsDown(int row);
    void ShiftBackgroundsUp(int row);

    bool Editable() const { return editable_; }
    void SetEditable(bool on);
    bool Changed() const { return changed_; }
    void SetChanged(bool on) { changed_ = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell was edited to a text that differs from the old one in more than
    // letter case.
    void CellEdited();
    // An edit was refused because the file could not hold the text as typed.
    void CellRefused(const QString& message);

private:
    int DataRows() const { return cells_.RowCount(); }
    size_t ColourIndex(int row, int column) const;

    vexal::GridCells cells_{0, vexal::SegmentRow::kMaxColumns};
    std::vector<QColor> background_;  // rows × kMaxColumns, empty while none is set
    QStringList captions_;
    bool editable_ = false;
    bool changed_ = false;
};

#pragma once
// The cells of the segment grid. Grid coordinates follow the grid control the
// families were written for: row 0 is the header and column 0 the row
// numbers, so data cells are rows 1..RowCount()-1 and columns
// 1..ColumnCount()-1. Model indexes are the data cells shifted by one.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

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

    int RowCount() const { return static_cast<int>(rows_.size()) + 1; }
    int ColumnCount() const { return static_cast<int>(captions_.size()) + 1; }
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    // Writes a stored row into the grid row it remembers; false when that row
    // is not in the grid.
    bool PutRow(const vexal::SegmentRow& row);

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

private:
    using Cells = std::array<QString, vexal::SegmentRow::kMaxColumns>;
    std::vector<Cells> rows_;
    QStringList captions_;
    bool editable_ = false;
    bool changed_ = false;
};

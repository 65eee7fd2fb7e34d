#include "workspace/segment_grid_model.h"

#include "text/text.h"
#include "workspace/grid_layout.h"

namespace {
bool SameUpper(const QString& a, const QString& b) {
    return vexal::UpperAscii(a.toStdString()) == vexal::UpperAscii(b.toStdString());
}
}  // namespace

void SegmentGridModel::Setup(int dataRows, const QStringList& captions, bool editable) {
    beginResetModel();
    captions_ = captions;
    if (captions_.size() > vexal::SegmentRow::kMaxColumns - 1)
        captions_ = captions_.mid(0, vexal::SegmentRow::kMaxColumns - 1);
    rows_.assign(static_cast<size_t>(std::max(0, dataRows)), Cells{});
    editable_ = editable;
    changed_ = false;
    endResetModel();
}

void SegmentGridModel::SetCaptions(const QStringList& captions) {
    beginResetModel();
    captions_ = captions.mid(0, vexal::SegmentRow::kMaxColumns - 1);
    endResetModel();
}

void SegmentGridModel::SetDataRows(int dataRows) {
    beginResetModel();
    rows_.resize(static_cast<size_t>(std::max(0, dataRows)));
    endResetModel();
}

void SegmentGridModel::Clear() { Setup(0, {}, false); }

QString SegmentGridModel::Text(int row, int column) const {
    if (row < 1 || row >= RowCount() || column < 1 || column >= vexal::SegmentRow::kMaxColumns)
        return {};
    return rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column)];
}

void SegmentGridModel::SetText(int row, int column, const QString& text) {
    if (row < 1 || row >= RowCount() || column < 1 || column >= vexal::SegmentRow::kMaxColumns)
        return;
    rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column)] = text;
    if (column < ColumnCount()) {
        QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i);
    }
}

bool SegmentGridModel::PutRow(const vexal::SegmentRow& row) {
    if (row.row < 1 || row.row >= RowCount()) return false;
    Cells& cells = rows_[static_cast<size_t>(row.row - 1)];
    for (size_t c = 1; c < cells.size(); ++c) cells[c] = QString::fromStdString(row.cells[c]);
    return true;
}

void SegmentGridModel::SetEditable(bool on) {
    if (editable_ == on) return;
    editable_ = on;
    if (!rows_.empty() && !captions_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SegmentGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SegmentGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant SegmentGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column() + 1)];
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    return {};
}

QVariant SegmentGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < captions_.size() ? captions_[section] : QString();
    return QString::fromStdString(vexal::RowNumberText(section + 1));
}

bool SegmentGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
    QString& cell = rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column() + 1)];
    QString text = value.toString();
    if (cell == text) return true;
    const bool differs = !SameUpper(cell, text);
    cell = text;
    emit dataChanged(index, index);
    if (differs) {
        changed_ = true;
        emit CellEdited();
    }
    return true;
}

Qt::ItemFlags SegmentGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

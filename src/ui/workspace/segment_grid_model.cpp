/*
 * Holds the grid's texts in a GridCells that keeps every storable column, while Qt views see only
 * the captioned columns, each model index shifted by one to reach the grid coordinates the rest of
 * the code uses. Edits arrive by two routes: setData for the user's typing, which screens each
 * text with CellTextProblem and sets changed_ only for changes beyond letter case, and SetText,
 * PutRow, SetCells and Apply for code, none of which touch changed_. Background colours live in a
 * parallel vector created on the first valid colour and kept in step with rows by the resize and
 * shift methods. Setup resets captions, cells, colours, the editable flag and changed_ together.
 */
#include "workspace/segment_grid_model.h"

#include "project/record_codec.h"
#include "text/text.h"
#include "workspace/grid_layout.h"

namespace {
// Every row stores this many columns, counting the unused column 0, however many captions are
// shown.
constexpr int kColumns = vexal::SegmentRow::kMaxColumns;

// Lets setData update a case-only change without counting it as an edit of the project.
bool SameUpper(const std::string& a, const std::string& b) {
    return vexal::UpperAscii(a) == vexal::UpperAscii(b);
}
}  // namespace

void SegmentGridModel::Setup(int dataRows, const QStringList& captions, bool editable) {
    beginResetModel();
    captions_ = captions;
    // At most kColumns - 1 captions are kept, because caption i names grid column i + 1 and column
    // 0 holds the row numbers; any further captions are dropped.
    if (captions_.size() > kColumns - 1) captions_ = captions_.mid(0, kColumns - 1);
    // A negative count becomes zero rows, and every row gets all kColumns columns whatever the
    // captions.
    cells_ = vexal::GridCells(std::max(0, dataRows), kColumns);
    // With the colours dropped, Background returns invalid colours until one is set again.
    background_.clear();
    editable_ = editable;
    changed_ = false;
    endResetModel();
}

void SegmentGridModel::SetCaptions(const QStringList& captions) {
    beginResetModel();
    captions_ = captions.mid(0, kColumns - 1);
    endResetModel();
}

void SegmentGridModel::SetDataRows(int dataRows) {
    beginResetModel();
    const int old = DataRows();
    // Rows that remain keep their texts; when colours exist, the vector follows the new size and
    // each added row copies row 1's colours, so growing from 3 to 5 rows fills rows 4 and 5 from
    // row 1.
    cells_.Resize(std::max(0, dataRows), kColumns);
    if (!background_.empty()) {
        background_.resize(static_cast<size_t>(DataRows()) * kColumns);
        // Added rows take the colours of row 1.
        for (int r = old + 1; r <= DataRows(); ++r)
            for (int c = 1; c < kColumns; ++c) background_[ColourIndex(r, c)] = background_[ColourIndex(1, c)];
    }
    endResetModel();
}

void SegmentGridModel::Clear() { Setup(0, {}, false); }

QString SegmentGridModel::Text(int row, int column) const {
    return QString::fromStdString(cells_.At(row, column));
}

void SegmentGridModel::SetText(int row, int column, const QString& text) {
    // Writes any storable column, including those the captions hide, but signals dataChanged only
    // for shown columns, which are the only ones with a model index; the text check and changed_
    // of setData are bypassed.
    if (!cells_.Valid(row, column)) return;
    cells_.Set(row, column, text.toStdString());
    if (column < ColumnCount()) {
        QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i);
    }
}

bool SegmentGridModel::PutRow(const vexal::SegmentRow& row) {
    // The stored row names its own grid row; row 0 and rows past the last data row are refused.
    if (row.row < 1 || row.row >= RowCount()) return false;
    for (int c = 1; c < kColumns; ++c) cells_.Set(row.row, c, std::string(row.cells[static_cast<size_t>(c)]));
    return true;
}

vexal::GridCells SegmentGridModel::ShownCells() const {
    // Sized by the captions, so hidden columns are left out; rows 1..DataRows and columns
    // 1..ColumnCount()-1 are copied.
    vexal::GridCells shown(DataRows(), ColumnCount());
    for (int r = 1; r <= DataRows(); ++r)
        for (int c = 1; c < ColumnCount(); ++c) shown.Set(r, c, cells_.At(r, c));
    return shown;
}

void SegmentGridModel::SetCells(const vexal::GridCells& cells) {
    // Only the overlap is copied: extra rows or columns in `cells` are ignored, and cells this
    // grid has that `cells` lacks keep their texts; 10 incoming rows into a 4-row grid copy rows
    // 1..4.
    const int rows = std::min(cells.RowCount(), DataRows());
    const int columns = std::min(cells.ColumnCount(), kColumns);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c < columns; ++c) cells_.Set(r, c, cells.At(r, c));
    // The model has ColumnCount() - 1 columns, so the last model column is ColumnCount() - 2; one
    // notification covers every copied row.
    if (rows > 0 && ColumnCount() > 1)
        emit dataChanged(index(0, 0), index(rows - 1, ColumnCount() - 2));
}

void SegmentGridModel::Apply(const std::function<void(vexal::GridCells&)>& edit) {
    // The function sees every stored column, so afterwards the whole shown area is reported, since
    // the model cannot tell which cells it touched.
    edit(cells_);
    if (DataRows() > 0 && ColumnCount() > 1)
        emit dataChanged(index(0, 0), index(DataRows() - 1, ColumnCount() - 2));
}

size_t SegmentGridModel::ColourIndex(int row, int column) const {
    // Row-major index with one block of kColumns per data row: data row 1 is block 0 and column 0
    // of each block is unused, so row 2, column 3 is kColumns + 3.
    return static_cast<size_t>(row - 1) * kColumns + static_cast<size_t>(column);
}

QColor SegmentGridModel::Background(int row, int column) const {
    // An invalid colour means the view's own, both before any colour was set and outside the grid.
    if (background_.empty() || !cells_.Valid(row, column)) return {};
    return background_[ColourIndex(row, column)];
}

void SegmentGridModel::SetBackground(int row, int column, const QColor& colour) {
    if (!cells_.Valid(row, column)) return;
    if (background_.empty()) {
        // The vector is created only for a valid colour; clearing a colour on an uncoloured grid
        // leaves it empty.
        if (!colour.isValid()) return;
        background_.resize(static_cast<size_t>(DataRows()) * kColumns);
    }
    background_[ColourIndex(row, column)] = colour;
    if (column < ColumnCount()) {
        QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i, {Qt::BackgroundRole});
    }
}

void SegmentGridModel::ShadeColumnsFrom(int first, const QColor& colour) {
    // Returns early only when nothing needs clearing; otherwise every earlier colour is reset
    // first, so first = 0 on a coloured grid leaves a vector of invalid colours rather than an
    // empty one.
    if (background_.empty() && first <= 0) return;
    background_.assign(static_cast<size_t>(DataRows()) * kColumns, QColor());
    if (first > 0)
        for (int r = 1; r <= DataRows(); ++r)
            for (int c = first; c < kColumns; ++c) background_[ColourIndex(r, c)] = colour;
    if (DataRows() > 0 && ColumnCount() > 1)
        emit dataChanged(index(0, 0), index(DataRows() - 1, ColumnCount() - 2), {Qt::BackgroundRole});
}

void SegmentGridModel::CopyRowBackground(int from, int row) {
    if (background_.empty()) return;
    // Goes through SetBackground so each shown cell is reported, and an invalid target row is
    // ignored there.
    for (int c = 1; c < kColumns; ++c) SetBackground(row, c, Background(from, c));
}

void SegmentGridModel::ShiftBackgroundsDown(int row) {
    if (background_.empty() || row < 1 || row > DataRows()) return;
    // Runs bottom up so each row is read before it is overwritten; with 5 rows and row 2, rows
    // 5..3 take the colours of rows 4..2 and row 2 is cleared for the inserted row.
    for (int r = DataRows(); r > row; --r)
        for (int c = 1; c < kColumns; ++c)
            background_[ColourIndex(r, c)] = background_[ColourIndex(r - 1, c)];
    for (int c = 1; c < kColumns; ++c) background_[ColourIndex(row, c)] = QColor();
}

void SegmentGridModel::ShiftBackgroundsUp(int row) {
    if (background_.empty() || row < 1 || row > DataRows()) return;
    // Runs top down, each row taking the one below: deleting row 2 of 5 moves rows 3..5 to rows
    // 2..4 and clears row 5.
    for (int r = row; r < DataRows(); ++r)
        for (int c = 1; c < kColumns; ++c)
            background_[ColourIndex(r, c)] = background_[ColourIndex(r + 1, c)];
    for (int c = 1; c < kColumns; ++c) background_[ColourIndex(DataRows(), c)] = QColor();
}

void SegmentGridModel::SetEditable(bool on) {
    if (editable_ == on) return;
    editable_ = on;
    // Every shown cell is reported so views re-read the flags that decide whether editors may
    // open.
    if (DataRows() > 0 && !captions_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SegmentGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DataRows();
}

int SegmentGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant SegmentGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1, column = index.column() + 1;
    // Display and edit give the same stored text, so an editor opens with exactly the cell's text.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(row, column);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role == Qt::BackgroundRole) {
        const QColor c = Background(row, column);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    return {};
}

QVariant SegmentGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < captions_.size() ? captions_[section] : QString();
    // Vertical sections are grid rows: model section 0 is grid row 1.
    return QString::fromStdString(vexal::RowNumberText(section + 1));
}

bool SegmentGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // A grid that is not editable, or any role but EditRole, refuses silently, with no
    // CellRefused.
    if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
    const int row = index.row() + 1, column = index.column() + 1;
    const std::string text = value.toString().toStdString();
    // Never store a text that would come back from the file changed.
    if (const std::string problem = vexal::CellTextProblem(text); !problem.empty()) {
        // The message reaches the user through CellRefused, and returning false keeps the old
        // text.
        emit CellRefused(QString::fromStdString(problem));
        return false;
    }
    const std::string& cell = cells_.At(row, column);
    // Writing back the same text counts as success and raises no signal.
    if (cell == text) return true;
    // A case-only change such as "dn100" to "DN100" is stored and shown but neither sets changed_
    // nor emits CellEdited.
    const bool differs = !SameUpper(cell, text);
    cells_.Set(row, column, text);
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
    // Cells are always enabled and selectable; only an editable grid lets views open editors.
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

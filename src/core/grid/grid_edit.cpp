/*
 * Widget-free editing of the segment grid's texts: GridCells stores rows 1..RowCount() and columns
 * 1..ColumnCount()-1 in one row-major vector, and every other function here reads and writes
 * through At and Set, whose range checks make out-of-grid positions harmless. Successor drives the
 * node numbering that SmartFill spreads down columns 1 and 2. GridEditHistory brackets an action:
 * BeginEdit snapshots, EndEdit keeps the snapshot as the single undo step only if something
 * changed, and Undo and Redo swap the current grid with the stored snapshot.
 */
#include "grid/grid_edit.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "text/text.h"

namespace vexal {

void GridCells::Resize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 1);
    // Each row takes `columns` slots; slot 0 of every row belongs to the row-number column and is
    // never written.
    std::vector<std::string> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    // Only the overlap of old and new sizes survives; cells outside it are dropped.
    for (int r = 1; r <= std::min(rows, rows_); ++r)
        for (int c = 1; c < std::min(columns, columns_); ++c)
            cells[static_cast<size_t>(r - 1) * columns + c] = std::move(cells_[static_cast<size_t>(r - 1) * columns_ + c]);
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
}

const std::string& GridCells::At(int row, int column) const {
    // An invalid position yields a reference to this static string, so callers always get a
    // reference that stays valid.
    static const std::string empty;
    if (!Valid(row, column)) return empty;
    return cells_[static_cast<size_t>(row - 1) * columns_ + column];
}

void GridCells::Set(int row, int column, std::string text) {
    if (Valid(row, column)) cells_[static_cast<size_t>(row - 1) * columns_ + column] = std::move(text);
}

std::string Successor(std::string_view s) {
    if (s.empty()) return "1";
    signed char c = static_cast<signed char>(s.back());
    std::string head(s.substr(0, s.size() - 1));
    // Digits 0 to 8 and letters up to Y simply step to the next character, so J8 becomes J9 and AB
    // becomes AC.
    if ((c >= '0' && c <= '8') || (c >= '@' && c <= 'Y')) return head + static_cast<char>(c + 1);
    if (c == '9') {
        bool letter = false;
        for (char ch : s)
            if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) letter = true;
        // A label with any letter carries into letters rather than decimal, so J9 becomes JA.
        if (letter) return head + 'A';
        // A number: its decimal value plus one (09 → 10).
        std::string text(s);
        errno = 0;
        // Parses the whole label as decimal, for example 099 gives 99 and the result is "100".
        long long v = std::strtoll(text.c_str(), nullptr, 10);
        if (v == LLONG_MAX) return text;  // nothing sensible beyond this
        return Format("%lld", v + 1);
    }
    if (c >= ':' && c <= '?') return head + 'A';
    // Z and anything above it carries one place left and restarts at 1, so AZ becomes B1 and a
    // lone Z becomes A1.
    if (c >= 'Z') return s.size() == 1 ? std::string("A1") : Successor(head) + "1";
    return std::string(s);  // other characters, Chinese included, stay as they are
}

void SmartFill(GridCells& grid, CellRange range) {
    const int r1 = range.r1, r2 = range.r2, c1 = range.c1, c2 = range.c2;
    if (c1 == 1) {
        std::string first = UpperAscii(grid.At(r1, 1));
        // An empty first cell in column 1 starts the numbering at A.
        grid.Set(r1, 1, first.empty() ? "A" : first);
    }
    if (c1 == 1 || c1 == 2) {
        std::string first = UpperAscii(grid.At(r1, 1));
        // Column 2's first value is always derived from column 1's first value, so an upstream A
        // gives a downstream B.
        if (!first.empty()) grid.Set(r1, 2, Successor(first));
    }
    for (int c = c1; c <= c2; ++c) {
        std::string s = UpperAscii(grid.At(r1, c));
        grid.Set(r1, c, s);
        for (int r = r1 + 1; r <= r2; ++r) {
            // Rows with no upstream node in column 1 are skipped, but the running value is not
            // advanced for them.
            if (c != 1 && grid.At(r, 1).empty()) continue;
            // Columns 1 and 2 step with Successor on each row; every other column repeats its
            // first value unchanged.
            if (c == 1 || c == 2) s = Successor(s);
            grid.Set(r, c, s);
        }
    }
}

void ClearCells(GridCells& grid, CellRange range) {
    for (int r = range.r1; r <= range.r2; ++r)
        for (int c = range.c1; c <= range.c2; ++c) grid.Set(r, c, {});
}

void InsertRow(GridCells& grid, int row) {
    if (row < 1 || row > grid.RowCount()) return;
    // Copies from the bottom up so each row is read before it is overwritten; the old last row is
    // lost.
    for (int r = grid.RowCount(); r > row; --r)
        for (int c = 1; c < grid.ColumnCount(); ++c) grid.Set(r, c, grid.At(r - 1, c));
    for (int c = 1; c < grid.ColumnCount(); ++c) grid.Set(row, c, {});
}

void DeleteRow(GridCells& grid, int row) {
    if (row < 1 || row > grid.RowCount()) return;
    for (int r = row; r < grid.RowCount(); ++r)
        for (int c = 1; c < grid.ColumnCount(); ++c) grid.Set(r, c, grid.At(r + 1, c));
    // The freed last row is emptied so the row count stays the same.
    for (int c = 1; c < grid.ColumnCount(); ++c) grid.Set(grid.RowCount(), c, {});
}

std::string CopyText(const GridCells& grid, CellRange range) {
    std::string out;
    for (int r = range.r1; r <= range.r2; ++r) {
        for (int c = range.c1; c <= range.c2; ++c) {
            if (c > range.c1) out += '\t';
            out += grid.At(r, c);
        }
        out += '\n';
    }
    return out;
}

PasteOutcome PasteText(GridCells& grid, int row, int column, std::string_view text) {
    PasteOutcome outcome;
    // Lines end with \n or \r\n; a final line break does not start a new row.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        // With input "a\n" the text becomes empty here and the loop ends, so a trailing break adds
        // no row; empty input gives no lines.
        text.remove_prefix(nl + 1);
    }
    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        int r = row + static_cast<int>(i);
        std::string_view line = lines[i];
        int c = column, count = 0;
        while (true) {
            size_t tab = line.find('\t');
            std::string_view cell = line.substr(0, tab);
            ++count;
            // Cells outside the grid are still counted but not written.
            if (grid.Valid(r, c)) grid.Set(r, c, std::string(cell));
            ++c;
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        widest = std::max(widest, count);
    }
    int rowsFit = std::max(0, grid.RowCount() - row + 1);
    // Usable columns stop before ColumnCount(). For example, with 10 rows and 5 columns, pasting
    // three lines of four cells at (9,3) fits 2 rows and 2 columns, leaving 1 row and 2 columns
    // out.
    int columnsFit = std::max(0, grid.ColumnCount() - column);
    outcome.rowsLeftOut = std::max(0, static_cast<int>(lines.size()) - rowsFit);
    outcome.columnsLeftOut = std::max(0, widest - columnsFit);
    return outcome;
}

std::string PasteMessage(const PasteOutcome& o) {
    if (o.rowsLeftOut == 0 && o.columnsLeftOut == 0) return {};
    std::string m = "粘贴的数据超出网格范围:";
    if (o.rowsLeftOut) m += Format("%d 行", o.rowsLeftOut);
    if (o.rowsLeftOut && o.columnsLeftOut) m += "、";
    if (o.columnsLeftOut) m += Format("%d 列", o.columnsLeftOut);
    return m + "未粘贴!";
}

GridEditHistory::Snapshot GridEditHistory::Take(const GridCells& grid) {
    Snapshot s;
    s.reserve(static_cast<size_t>(grid.RowCount()));
    for (int r = 1; r <= grid.RowCount(); ++r) {
        SegmentRow row;
        row.row = r;
        // Columns beyond SegmentRow::kMaxColumns are neither stored nor restored.
        for (int c = 1; c < grid.ColumnCount() && c < SegmentRow::kMaxColumns; ++c)
            row.cells.Set(c, UpperAscii(grid.At(r, c)));
        s.push_back(std::move(row));
    }
    return s;
}

void GridEditHistory::Restore(const Snapshot& s, GridCells& grid) {
    for (const SegmentRow& row : s)
        for (int c = 1; c < grid.ColumnCount() && c < SegmentRow::kMaxColumns; ++c)
            grid.Set(row.row, c, std::string(row.cells[c]));
}

bool GridEditHistory::Differs(const Snapshot& s, const GridCells& grid) {
    // A changed row count counts as a change even when every stored cell matches.
    if (static_cast<int>(s.size()) != grid.RowCount()) return true;
    for (const SegmentRow& row : s)
        for (int c = 1; c < grid.ColumnCount() && c < SegmentRow::kMaxColumns; ++c)
            if (row.cells[c] != UpperAscii(grid.At(row.row, c))) return true;
    return false;
}

void GridEditHistory::BeginEdit(const GridCells& grid) { before_ = Take(grid); }

bool GridEditHistory::EndEdit(const GridCells& grid) {
    if (!before_ || !Differs(*before_, grid)) return false;
    // Only the latest changing action is kept; a new one also discards any redo.
    undo_ = std::move(before_);
    before_.reset();
    redo_.reset();
    return true;
}

void GridEditHistory::Undo(GridCells& grid) {
    // The current grid becomes the redo step even when there is nothing to undo.
    redo_ = Take(grid);
    if (undo_) {
        Restore(*undo_, grid);
        undo_.reset();
    }
}

void GridEditHistory::Redo(GridCells& grid) {
    undo_ = Take(grid);
    if (redo_) {
        Restore(*redo_, grid);
        redo_.reset();
    }
}

void GridEditHistory::Clear() {
    before_.reset();
    undo_.reset();
    redo_.reset();
}

}  // namespace vexal

#pragma once
// Editing of the segment grid's texts, independent of any widget: the node
// successor rule, smart fill, row insertion and deletion that keep the row
// count, clearing, tab-separated copy and paste, and the one-step undo/redo
// bracket. The grid widget only applies these to what it shows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/segment_row.h"

namespace vexal {

// The data cells of a grid: rows 1..RowCount(), columns 1..ColumnCount()-1
// (row 0 is the header and column 0 the row numbers; neither is held here).
class GridCells {
public:
    GridCells(int rows = 0, int columns = 1) { Resize(rows, columns); }
    void Resize(int rows, int columns);
    int RowCount() const { return rows_; }
    int ColumnCount() const { return columns_; }
    const std::string& At(int row, int column) const;
    void Set(int row, int column, std::string text);
    bool Valid(int row, int column) const {
        return row >= 1 && row <= rows_ && column >= 1 && column < columns_;
    }

private:
    int rows_ = 0, columns_ = 1;
    std::vector<std::string> cells_;
};

// The next node number after `label` (an upper-case text): J9 → JA, 9 → 10,
// AZ → B1, A9 → AA, "" → 1.
std::string Successor(std::string_view label);

// A rectangular selection, inclusive, in grid coordinates.
struct CellRange {
    int r1, c1, r2, c2;
};

// Numbers column 1 and 2 down the selection and copies the first value of
// every other selected column down to the rows that have an upstream node.
void SmartFill(GridCells& grid, CellRange range);

void ClearCells(GridCells& grid, CellRange range);

// Inserts an empty row before `row`; the last row falls off so the count stays.
void InsertRow(GridCells& grid, int row);
// Deletes `row`; an empty row is added at the end so the count stays.
void DeleteRow(GridCells& grid, int row);

// The selection as tab-separated lines, which spreadsheets paste cell by cell.
std::string CopyText(const GridCells& grid, CellRange range);

struct PasteOutcome {
    int rowsLeftOut = 0;
    int columnsLeftOut = 0;
};
// Writes a tab-separated block with its first cell at (row, column); what
// does not fit is left out and counted.
PasteOutcome PasteText(GridCells& grid, int row, int column, std::string_view text);

// The message for a paste that did not fit; empty when everything fitted.
std::string PasteMessage(const PasteOutcome& outcome);

// One-step undo and redo over whole-grid snapshots. Texts are compared in
// upper case, so re-typing "a1" over "A1" is no change.
class GridEditHistory {
public:
    // Before an action that may change cells.
    void BeginEdit(const GridCells& grid);
    // After it: true when some cell changed, in which case the action can be
    // undone and the project is to be marked modified.
    bool EndEdit(const GridCells& grid);
    bool CanUndo() const { return undo_.has_value(); }
    bool CanRedo() const { return redo_.has_value(); }
    void Undo(GridCells& grid);
    void Redo(GridCells& grid);
    // Another system became current.
    void Clear();

private:
    using Snapshot = RowList;
    static Snapshot Take(const GridCells& grid);
    static void Restore(const Snapshot& s, GridCells& grid);
    static bool Differs(const Snapshot& s, const GridCells& grid);

    std::optional<Snapshot> before_, undo_, redo_;
};

}  // namespace vexal

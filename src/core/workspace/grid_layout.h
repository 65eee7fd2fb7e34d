#pragma once
// The arithmetic the segment grid shares across families: column widths,
// row-number texts, and rebuilding a system's stored rows from the grid.
#include <functional>
#include <string>

#include "project/segment_row.h"

namespace vexal {

// Width of every data column of a grid of `columns` columns (column 0
// included) in a pane `paneWidth` pixels wide: the pane's width less 60,
// shared out, but never below `minWidth` (IS_GridWidth).
int GridDataColumnWidth(int paneWidth, int columns, int minWidth);

// The most data rows a grid has (the largest "IS_RowNumber").
inline constexpr int kMaxGridRows = 2000;

// Data rows of a system's grid: the configured count, or more when a stored
// row lies further down (up to kMaxGridRows), so no row that is computed and
// named in messages is out of the user's sight. The results of a full grid
// are numbered past its 2,000 rows (an empty row between runs): a grid of
// `results` shows them to their last.
int GridDataRows(int rowNumber, const RowList& rows, bool results = false);

// The text of a row-number cell ("%3d").
std::string RowNumberText(int row);

// Rebuilds the stored rows of a system from a grid of rows 1..gridRows and
// columns 1..columns-1, reading cells through `cell(row, column)`: texts
// are upper-cased and a row is kept, with its grid row number, when any of
// its cells is non-empty. Stored rows whose number lies outside the grid
// (the row count was lowered since they were entered) cannot have been
// edited and are kept as they were, so nothing is lost silently.
// `asTyped` keeps the cells' case, for a drawing that shows names as typed;
// stored rows are always upper-cased.
RowList RowsFromGrid(int gridRows, int columns,
                     const std::function<std::string(int row, int column)>& cell,
                     const RowList& previous, bool asTyped = false);

}  // namespace vexal

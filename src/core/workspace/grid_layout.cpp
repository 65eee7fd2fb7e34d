/*
 * Computes the segment grid's data column width and row count, and rebuilds a system's stored rows
 * from the grid's cell texts. The functions share no state and can be called in any order.
 */
#include "workspace/grid_layout.h"

#include <algorithm>

#include "text/text.h"

namespace vexal {

int GridDataColumnWidth(int paneWidth, int columns, int minWidth) {
    // With fewer than two columns there is no data column to share the width among, and the
    // division below would divide by zero.
    if (columns < 2) return minWidth;
    // The 60 pixels are held back only from a pane wider than that; e.g. a 460-pixel pane with 5
    // columns gives (460-60)/4 = 100 per column, raised to minWidth if smaller.
    int shared = paneWidth > 60 ? (paneWidth - 60) / (columns - 1) : paneWidth / (columns - 1);
    return std::max(minWidth, shared);
}

int GridDataRows(int rowNumber, const RowList& rows, bool results) {
    int last = 0;
    for (const SegmentRow& r : rows) last = std::max(last, r.row);
    // e.g. rowNumber 50 with a stored row 120 gives 120; a stored row 2500 is capped at
    // kMaxGridRows, or at kMaxResultRowNumber for results, but never below rowNumber.
    return std::max(rowNumber, std::min(last, results ? SegmentRow::kMaxResultRowNumber : kMaxGridRows));
}

std::string RowNumberText(int row) { return Format("%3d", row); }

RowList RowsFromGrid(int gridRows, int columns,
                     const std::function<std::string(int row, int column)>& cell,
                     const RowList& previous, bool asTyped) {
    RowList out;
    const int last = std::min(columns, SegmentRow::kMaxColumns);
    for (int r = 1; r <= gridRows; ++r) {
        SegmentRow row;
        row.row = r;
        bool any = false;
        for (int c = 1; c < last; ++c) {
            row.cells.Set(static_cast<size_t>(c), asTyped ? cell(r, c) : UpperAscii(cell(r, c)));
            any = any || !row.cells[static_cast<size_t>(c)].empty();
        }
        if (any) out.push_back(std::move(row));
    }
    // The stable sort then files these kept rows among the rebuilt ones by their row number.
    for (const auto& old : previous)
        if (old.row < 1 || old.row > gridRows) out.push_back(old);
    std::stable_sort(out.begin(), out.end(),
                     [](const SegmentRow& a, const SegmentRow& b) { return a.row < b.row; });
    return out;
}

}  // namespace vexal

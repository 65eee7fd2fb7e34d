#pragma once
#include <array>
#include <string>
#include <vector>

namespace vexal {

// One stored grid row: the grid row number it came from (from 1) and the texts
// of columns 1..29. Column 0 is the grid's row-number column and never stored.
struct SegmentRow {
    static constexpr int kMaxColumns = 30;
    int row = 0;
    std::array<std::string, kMaxColumns> cells;

    bool IsEmpty() const {
        for (int c = 1; c < kMaxColumns; ++c)
            if (!cells[c].empty()) return false;
        return true;
    }
    bool operator==(const SegmentRow&) const = default;
};

using RowList = std::vector<SegmentRow>;

}  // namespace vexal

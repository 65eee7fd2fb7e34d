#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace vexal {

// The texts of grid columns 1..29 of one row. Only the columns up to the last
// one written take memory, so a row of four short cells costs about 150
// bytes, not 29 strings. Reading a column that was never written gives "".
class RowCells {
public:
    static constexpr size_t kColumns = 30;  // column 0 is the row-number column, never stored

    const std::string& operator[](size_t c) const {
        size_t k = c - 1;  // c == 0 wraps and reads as empty
        return k < cells_.size() ? cells_[k] : Empty();
    }
    std::string& operator[](size_t c) {
        if (c == 0 || c >= kColumns) throw std::out_of_range("grid column");
        if (c > cells_.size()) cells_.resize(c);
        return cells_[c - 1];
    }
    // Columns written so far (1..Width()); the rest read as "".
    size_t Width() const { return cells_.size(); }
    // Room for `columns` columns, for rows about to be filled up to there.
    void Reserve(size_t columns) { cells_.reserve(std::min(columns, kColumns - 1)); }

    bool operator==(const RowCells& o) const {
        for (size_t c = 1; c < kColumns; ++c)
            if ((*this)[c] != o[c]) return false;
        return true;
    }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::vector<std::string> cells_;
};

// One stored grid row: the grid row number it came from (from 1) and the texts
// of columns 1..29.
struct SegmentRow {
    static constexpr int kMaxColumns = RowCells::kColumns;
    int row = 0;
    RowCells cells;

    bool IsEmpty() const {
        for (size_t c = 1; c <= cells.Width(); ++c)
            if (!cells[c].empty()) return false;
        return true;
    }
    bool operator==(const SegmentRow&) const = default;
};

using RowList = std::vector<SegmentRow>;

}  // namespace vexal

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexal {

// The cell texts of one stored row, indexed by grid column 0..29; column 0 is
// the grid's row-number column and always empty.
//
// A row read from a file holds only its non-empty cells, so opening a file
// costs memory in proportion to what the file holds. The first writable
// access makes room for every column at once, so references taken through
// writable access stay valid for the life of the row.
class CellArray {
public:
    static constexpr int kColumns = 30;

    CellArray() = default;
    CellArray(const CellArray& other) { CopyFrom(other); }
    CellArray& operator=(const CellArray& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    CellArray(CellArray&& other) noexcept : data_(std::move(other.data_)), held_(other.held_) {
        other.held_ = 0;
    }
    CellArray& operator=(CellArray&& other) noexcept {
        data_ = std::move(other.data_);
        held_ = other.held_;
        other.held_ = 0;
        return *this;
    }

    const std::string& operator[](size_t column) const {
        if (column >= kColumns || !((held_ >> column) & 1u)) return Empty();
        return data_[Slot(column)];
    }
    std::string& operator[](size_t column) {
        if (column == 0) return Scratch();
        if (held_ != kAllColumns) HoldAll();
        return data_[column - 1];
    }

    // Replaces the row's texts with `texts` for columns 1, 2, ... keeping only
    // the non-empty ones (rows read from a file).
    void AssignCompact(std::vector<std::string>&& texts);

    bool operator==(const CellArray& other) const;

private:
    // Bit c set: column c has a slot. Every column 1..29 once written to.
    static constexpr uint32_t kAllColumns = ((1u << kColumns) - 1) & ~1u;
    static const std::string& Empty();
    static std::string& Scratch();  // column 0: written nowhere, read as empty
    // Slots are in column order, so a column's slot is the number of held
    // columns before it (column - 1 when all are held).
    size_t Slot(size_t column) const {
        return static_cast<size_t>(__builtin_popcount(held_ & ((1u << column) - 1)));
    }
    void HoldAll();
    void CopyFrom(const CellArray& other);

    std::unique_ptr<std::string[]> data_;
    uint32_t held_ = 0;
};

// One stored grid row: the grid row number it came from (from 1) and the texts
// of columns 1..29. Column 0 is the grid's row-number column and never stored.
struct SegmentRow {
    static constexpr int kMaxColumns = CellArray::kColumns;
    // The grid has at most this many rows, so no stored row has a larger number.
    static constexpr int kMaxRowNumber = 2000;
    int row = 0;
    CellArray cells;

    bool IsEmpty() const {
        for (int c = 1; c < kMaxColumns; ++c)
            if (!cells[c].empty()) return false;
        return true;
    }
    bool operator==(const SegmentRow&) const = default;
};

using RowList = std::vector<SegmentRow>;

}  // namespace vexal

#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vexal {

// The texts of grid columns 1..29 of one row. Only the columns that were
// written (or, for rows read from a file, that hold text) take memory: a row
// of four short cells costs about 150 bytes instead of 29 strings, and a row
// with one cell in column 29 one string. Reading any other column gives "".
// Writing a column not yet held makes room for it, which may move the texts
// of later columns: keep no reference to one cell across writing another.
class RowCells {
public:
    static constexpr size_t kColumns = 30;  // column 0 is the row-number column, never stored

    RowCells() = default;
    RowCells(const RowCells&) = default;
    RowCells& operator=(const RowCells&) = default;
    RowCells(RowCells&& o) noexcept : cells_(std::move(o.cells_)), held_(std::exchange(o.held_, 0)) {}
    RowCells& operator=(RowCells&& o) noexcept {
        cells_ = std::move(o.cells_);
        held_ = std::exchange(o.held_, 0);
        return *this;
    }

    const std::string& operator[](size_t c) const {
        if (c == 0 || c >= kColumns || !Holds(c)) return Empty();
        return cells_[Slot(c)];
    }
    std::string& operator[](size_t c) {
        if (c == 0 || c >= kColumns) throw std::out_of_range("grid column");
        const size_t slot = Slot(c);
        if (!Holds(c)) {
            if (slot == cells_.size())
                cells_.emplace_back();  // rows are mostly filled left to right
            else
                cells_.emplace(cells_.begin() + static_cast<std::ptrdiff_t>(slot));
            held_ |= uint32_t{1} << c;
        }
        return cells_[slot];
    }
    // How many columns take memory.
    size_t Held() const { return cells_.size(); }
    // The last column that takes memory (0 when none does).
    size_t Width() const {
        size_t w = 0;
        for (uint32_t h = held_ >> 1; h != 0; h >>= 1) ++w;
        return w;
    }
    // Room for `columns` columns, for rows about to be filled up to there.
    void Reserve(size_t columns) { cells_.reserve(columns < kColumns ? columns : kColumns - 1); }
    // Replaces the row's texts with `texts` for columns 1, 2, ..., keeping
    // only the non-empty ones (rows read from a file).
    void AssignCompact(std::vector<std::string>&& texts) {
        cells_.clear();
        held_ = 0;
        size_t count = 0;
        for (size_t k = 0; k < texts.size() && k + 1 < kColumns; ++k) count += !texts[k].empty();
        cells_.reserve(count);
        for (size_t k = 0; k < texts.size() && k + 1 < kColumns; ++k) {
            if (texts[k].empty()) continue;
            cells_.push_back(std::move(texts[k]));
            held_ |= uint32_t{1} << (k + 1);
        }
    }
    bool AllEmpty() const {
        for (const std::string& s : cells_)
            if (!s.empty()) return false;
        return true;
    }

    bool operator==(const RowCells& o) const {
        for (size_t c = 1; c < kColumns; ++c)
            if ((*this)[c] != o[c]) return false;
        return true;
    }

private:
    bool Holds(size_t c) const { return (held_ >> c) & 1u; }
    // Texts are kept in column order: a column's place is the number of held
    // columns before it.
    size_t Slot(size_t c) const {
        if ((held_ >> c) == 0) return cells_.size();  // nothing held at or after c
        uint32_t x = held_ & ((uint32_t{1} << c) - 1);
        // Bit count without a library call on CPUs the build does not assume.
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return static_cast<size_t>((x * 0x01010101u) >> 24);
    }
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::vector<std::string> cells_;
    uint32_t held_ = 0;  // bit c: column c has a text
};

// One stored grid row: the grid row number it came from (from 1) and the texts
// of columns 1..29.
struct SegmentRow {
    static constexpr int kMaxColumns = RowCells::kColumns;
    // The grid has at most this many rows, so no stored row has a larger number.
    static constexpr int kMaxRowNumber = 2000;
    int row = 0;
    RowCells cells;

    bool IsEmpty() const { return cells.AllEmpty(); }
    bool operator==(const SegmentRow&) const = default;
};

using RowList = std::vector<SegmentRow>;

}  // namespace vexal

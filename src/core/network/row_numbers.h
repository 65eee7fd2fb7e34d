#pragma once
// Reading the numbers of one grid row for a calculation, through the one
// number rule (text/number_reading.h): a cell whose text is no usable number
// stops the calculation with the row's message instead of letting nan or an
// infinity into the results.
#include <cstdint>
#include <string>
#include <string_view>

#include "project/segment_row.h"
#include "text/number_reading.h"

namespace vexal {

// Row messages for a cell that holds no usable number; `name` is the column
// as the row messages name it ("管长"), `text` the cell as typed.
std::string NotANumberRowMessage(int row, std::string_view name, std::string_view text);
std::string TooLargeRowMessage(int row, std::string_view name, std::string_view text, double limit);

// A computed value of the row's segment went beyond any number (inputs that
// are each sensible can still compound, e.g. along a long chain).
std::string ResultOutOfRangeMessage(int row);

class RowNumbers {
public:
    // `error` receives the message of the first refused cell.
    RowNumbers(const SegmentRow& row, std::string& error) : row_(row), error_(error) {
        // The row's cells are found once; each column is then read directly.
        row.cells.ForEachHeld([this](size_t c, std::string_view text) {
            cells_[c] = {text.data(), text.size()};
            held_ |= uint32_t{1} << c;
        });
    }

    // Column `column` with the C meaning (blank 0); 0 after a refusal.
    // Most columns of most rows are blank: those are answered here.
    double Real(int column, std::string_view name) { return Held(column) ? HeldReal(column, name) : 0; }
    int Int(int column, std::string_view name) { return Held(column) ? HeldInt(column, name) : 0; }

    // Whether the cell of `column` is empty (blank cells take defaults).
    bool Blank(int column) const { return Cell(column).empty(); }

    // Whether every cell read so far held a usable number.
    bool Ok() const { return ok_; }

private:
    bool Refuse(NumberReading reading, int column, std::string_view name);
    double HeldReal(int column, std::string_view name);
    int HeldInt(int column, std::string_view name);

    bool Held(int column) const {
        return column >= 0 && column < SegmentRow::kMaxColumns && ((held_ >> column) & 1u);
    }
    std::string_view Cell(int column) const {
        if (!Held(column)) return {};
        const Text& t = cells_[column];
        return {t.data, t.size};
    }

    const SegmentRow& row_;
    struct Text {
        const char* data;
        size_t size;
    };
    Text cells_[SegmentRow::kMaxColumns];  // set where held_ says so
    uint32_t held_ = 0;
    std::string& error_;
    bool ok_ = true;
};

}  // namespace vexal

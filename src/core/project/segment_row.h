#pragma once
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text.h"

namespace vexal {

// The texts of grid columns 1..29 of one row, kept in one buffer: each
// non-empty column in column order as its length (7 bits a byte, low bits
// first) followed by its bytes. A row of four short cells costs its string
// and a few bytes per cell, and a row whose 29 cells are one character each
// about 60 bytes of text instead of 29 strings: a file of short rows opens in
// a small multiple of its size. Reading any other column gives "".
// A view returned by operator[] is valid until the row is next changed.
class RowCells {
public:
    static constexpr size_t kColumns = 30;  // column 0 is the row-number column, never stored

    RowCells() = default;
    RowCells(const RowCells&) = default;
    RowCells& operator=(const RowCells&) = default;
    RowCells(RowCells&& o) noexcept : text_(std::move(o.text_)), held_(std::exchange(o.held_, 0)) { o.text_.clear(); }
    RowCells& operator=(RowCells&& o) noexcept {
        text_ = std::move(o.text_);
        held_ = std::exchange(o.held_, 0);
        o.text_.clear();
        return *this;
    }

    std::string_view operator[](size_t c) const {
        if (c == 0 || c >= kColumns || !Holds(c)) return {};
        size_t at = Offset(Slot(c));
        const size_t n = ReadLength(at);
        return std::string_view(text_).substr(at, n);
    }
    // Writes column c (1..29); an empty text frees the column.
    void Set(size_t c, std::string_view text) {
        if (c == 0 || c >= kColumns) throw std::out_of_range("grid column");
        if (IsInside(text)) {  // a view of this row, moved by the edit below
            const std::string copy(text);
            Set(c, copy);
            return;
        }
        char length[5];
        if ((held_ >> c) == 0) {  // nothing at or after c: rows are mostly filled left to right
            if (text.empty()) return;
            text_.append(length, WriteLength(text.size(), length));
            text_.append(text);
            held_ |= uint32_t{1} << c;
            return;
        }
        const size_t begin = Offset(Slot(c));
        size_t end = begin;
        if (Holds(c)) end += ReadLength(end);
        std::string entry;
        if (!text.empty()) {
            const size_t n = WriteLength(text.size(), length);
            entry.reserve(n + text.size());
            entry.append(length, n);
            entry.append(text);
            held_ |= uint32_t{1} << c;
        } else {
            held_ &= ~(uint32_t{1} << c);
        }
        text_.replace(begin, end - begin, entry);
    }
    // Writes v as printf's "%.*f" (or "%d") would write it, straight into
    // the row: result cells are written this way, by the tens of thousands.
    void SetFixed(size_t c, double v, int precision) {
        char buf[kLengthRoom + kFixedTextRoom];
        PutFresh(c, buf, FixedText(v, precision, buf + kLengthRoom));
    }
    void SetInt(size_t c, int v) {
        char buf[kLengthRoom + 16];
        const auto r = std::to_chars(buf + kLengthRoom, buf + sizeof buf, v);
        PutFresh(c, buf, static_cast<size_t>(r.ptr - (buf + kLengthRoom)));
    }
    // How many columns hold text.
    size_t Held() const {
        size_t n = 0;
        for (uint32_t h = held_; h != 0; h &= h - 1) ++n;
        return n;
    }
    // The last column that holds text (0 when none does).
    size_t Width() const {
        size_t w = 0;
        for (uint32_t h = held_ >> 1; h != 0; h >>= 1) ++w;
        return w;
    }
    // Room for `bytes` bytes of cell text, for rows about to be filled.
    void Reserve(size_t bytes) { text_.reserve(bytes); }
    size_t TextBytes() const { return text_.size(); }
    // Replaces the row's texts with `texts` for columns 1, 2, ... (rows read
    // from a file); texts beyond column 29 are not kept.
    void AssignCompact(std::span<const std::string_view> texts) {
        held_ = 0;
        size_t bytes = 0;
        const size_t count = texts.size() < kColumns - 1 ? texts.size() : kColumns - 1;
        for (size_t k = 0; k < count; ++k)
            if (!texts[k].empty()) bytes += texts[k].size() + 5;
        std::string text;
        text.reserve(bytes);
        for (size_t k = 0; k < count; ++k) {
            if (texts[k].empty()) continue;
            char length[5];
            text.append(length, WriteLength(texts[k].size(), length));
            text.append(texts[k]);
            held_ |= uint32_t{1} << (k + 1);
        }
        text.shrink_to_fit();
        text_ = std::move(text);
    }
    bool AllEmpty() const { return held_ == 0; }

    bool operator==(const RowCells& o) const { return held_ == o.held_ && text_ == o.text_; }

private:
    static constexpr size_t kLengthRoom = 5;  // the longest length prefix
    // Column c gets the n bytes at buf + kLengthRoom, a buffer of the caller
    // with room for the length prefix in front of the text.
    void PutFresh(size_t c, char* buf, size_t n) {
        if (c == 0 || c >= kColumns) throw std::out_of_range("grid column");
        char* text = buf + kLengthRoom;
        if (n == 0 || (held_ >> c) != 0) {
            Set(c, std::string_view(text, n));
            return;
        }
        char length[kLengthRoom];
        const size_t k = WriteLength(n, length);
        std::memcpy(text - k, length, k);
        text_.append(text - k, k + n);
        held_ |= uint32_t{1} << c;
    }
    bool Holds(size_t c) const { return (held_ >> c) & 1u; }
    bool IsInside(std::string_view v) const {
        const char* p = v.data();
        return !v.empty() && !text_.empty() && std::less_equal<const char*>()(text_.data(), p) &&
               std::less<const char*>()(p, text_.data() + text_.size());
    }
    // A column's place is the number of held columns before it.
    size_t Slot(size_t c) const {
        uint32_t x = held_ & ((uint32_t{1} << c) - 1);
        size_t n = 0;
        for (; x != 0; x &= x - 1) ++n;
        return n;
    }
    // Where the entry of the held column at `slot` starts.
    size_t Offset(size_t slot) const {
        size_t at = 0;
        for (size_t k = 0; k < slot; ++k) at += ReadLength(at);
        return at;
    }
    // Reads the length at `at`, moving `at` past it; returns the length.
    size_t ReadLength(size_t& at) const {
        size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(text_[at++]);
            n |= static_cast<size_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return n;
        }
    }
    static size_t WriteLength(size_t n, char* out) {
        size_t k = 0;
        while (n >= 0x80) {
            out[k++] = static_cast<char>((n & 0x7F) | 0x80);
            n >>= 7;
        }
        out[k++] = static_cast<char>(n);
        return k;
    }
    std::string text_;
    uint32_t held_ = 0;  // bit c: column c has a text
};

// One stored grid row: the grid row number it came from (from 1) and the texts
// of columns 1..29.
struct SegmentRow {
    static constexpr int kMaxColumns = RowCells::kColumns;
    // The grid has at most this many rows, so no stored row has a larger number.
    static constexpr int kMaxRowNumber = 2000;
    // Results leave an empty row between runs, and a network of 2,000
    // segments has at most 2,000 runs: its results are numbered up to here.
    static constexpr int kMaxResultRowNumber = 2 * kMaxRowNumber - 1;
    int row = 0;
    RowCells cells;

    bool IsEmpty() const { return cells.AllEmpty(); }
    bool operator==(const SegmentRow&) const = default;
};

using RowList = std::vector<SegmentRow>;

}  // namespace vexal

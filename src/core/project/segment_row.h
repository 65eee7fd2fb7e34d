#pragma once
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/quick_fixed.h"
#include "text/text.h"

namespace vexal {

// The texts of grid columns 1..29 of one row, kept in one buffer: each
// non-empty column in column order as its length (7 bits a byte, low bits
// first) followed by its bytes. A row of four short cells fits in the row
// itself, and a row whose 29 cells are one character each costs about 60
// bytes of text instead of 29 strings: a file of short rows opens in a small
// multiple of its size. Reading any other column gives "".
// A view returned by operator[] is valid until the row is next changed.
//
// Result cells are written by the tens of thousands, left to right: writing
// past the last held column formats the number straight into the buffer.
class RowCells {
public:
    static constexpr size_t kColumns = 30;  // column 0 is the row-number column, never stored

    RowCells() = default;
    RowCells(const RowCells& o) { CopyFrom(o); }
    RowCells& operator=(const RowCells& o) {
        if (this != &o) {
            RowCells copy(o);
            Swap(copy);
        }
        return *this;
    }
    RowCells(RowCells&& o) noexcept { Take(o); }
    RowCells& operator=(RowCells&& o) noexcept {
        if (this != &o) {
            Free();
            Take(o);
        }
        return *this;
    }
    ~RowCells() { Free(); }

    std::string_view operator[](size_t c) const {
        if (c == 0 || c >= kColumns || !Holds(c)) return {};
        size_t at = Offset(Slot(c));
        const size_t n = ReadLength(at);
        return std::string_view(Data() + at, n);
    }
    // Writes column c (1..29); an empty text frees the column.
    void Set(size_t c, std::string_view text) {
        CheckColumn(c);
        if (IsInside(text)) {  // a view of this row, moved by the edit below
            const std::string copy(text);
            Set(c, copy);
            return;
        }
        if ((held_ >> c) == 0) {  // nothing at or after c: rows are mostly filled left to right
            if (text.empty()) return;
            char* at = Grow(kLengthRoom + text.size());
            const size_t k = WriteLength(text.size(), at);
            std::memcpy(at + k, text.data(), text.size());
            Added(c, k + text.size());
            return;
        }
        const size_t begin = Offset(Slot(c));
        size_t end = begin;
        if (Holds(c)) end += ReadLength(end);
        char length[kLengthRoom];
        const size_t k = text.empty() ? 0 : WriteLength(text.size(), length);
        const size_t entry = text.empty() ? 0 : k + text.size();
        if (entry > end - begin) Grow(entry - (end - begin));
        char* d = Data();
        std::memmove(d + begin + entry, d + end, size_ - end);
        std::memcpy(d + begin, length, k);
        if (!text.empty()) std::memcpy(d + begin + k, text.data(), text.size());
        size_ = static_cast<uint32_t>(size_ - (end - begin) + entry);
        if (text.empty())
            held_ &= ~(uint32_t{1} << c);
        else
            held_ |= uint32_t{1} << c;
    }
    // Writes v as printf's "%.*f" (or "%d") would write it.
    void SetFixed(size_t c, double v, int precision) {
        CheckColumn(c);
        if ((held_ >> c) == 0) {
            char* at = Grow(1 + kShortFixedRoom);
            size_t n = QuickFixedText(v, precision, at + 1);  // in line: most cells go this way
            if (n == 0) n = ShortFixedText(v, precision, at + 1);
            if (n != 0) {
                *at = static_cast<char>(n);  // under 128: a one-byte length
                Added(c, 1 + n);
                return;
            }
        }
        SetFixedText(c, v, precision);
    }
    void SetInt(size_t c, int v) {
        CheckColumn(c);
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        Set(c, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    }
    // Calls fn(column, text) for every column that holds text, in column
    // order, in one pass over the buffer.
    template <class Fn>
    void ForEachHeld(Fn fn) const {
        size_t at = 0;
        for (uint32_t h = held_; h != 0; h &= h - 1) {
            const auto c = static_cast<size_t>(__builtin_ctz(h));
            const size_t n = ReadLength(at);
            fn(c, std::string_view(Data() + at, n));
            at += n;
        }
    }
    // How many columns hold text.
    size_t Held() const { return BitCount(held_); }
    // The last column that holds text (0 when none does).
    size_t Width() const {
        size_t w = 0;
        for (uint32_t h = held_ >> 1; h != 0; h >>= 1) ++w;
        return w;
    }
    // Room for `bytes` bytes of cell text, for rows about to be filled.
    void Reserve(size_t bytes) {
        if (bytes > cap_) Reallocate(bytes);
    }
    size_t TextBytes() const { return size_; }
    // Replaces the row's texts with `texts` for columns 1, 2, ... (rows read
    // from a file); texts beyond column 29 are not kept. The buffer is sized
    // to the texts.
    void AssignCompact(std::span<const std::string_view> texts) {
        const size_t count = texts.size() < kColumns - 1 ? texts.size() : kColumns - 1;
        size_t bytes = 0;
        char length[kLengthRoom];
        for (size_t k = 0; k < count; ++k)
            if (!texts[k].empty()) bytes += WriteLength(texts[k].size(), length) + texts[k].size();
        RowCells fresh;
        fresh.Reserve(bytes);
        for (size_t k = 0; k < count; ++k) {
            if (texts[k].empty()) continue;
            char* d = fresh.Data() + fresh.size_;
            const size_t n = WriteLength(texts[k].size(), d);
            std::memcpy(d + n, texts[k].data(), texts[k].size());
            fresh.Added(k + 1, n + texts[k].size());
        }
        Swap(fresh);
    }
    bool AllEmpty() const { return held_ == 0; }
    // Asks for the row's texts to be brought into cache, ahead of reading them.
    void Prefetch() const { __builtin_prefetch(Data()); }
    // Empties every column and keeps the buffer, for a row about to be refilled.
    void Clear() {
        size_ = 0;
        held_ = 0;
    }

    bool operator==(const RowCells& o) const {
        return held_ == o.held_ && size_ == o.size_ && std::memcmp(Data(), o.Data(), size_) == 0;
    }

private:
    static constexpr size_t kLengthRoom = 5;  // the longest length prefix
    // Bytes kept in the row itself before the text moves to the heap; the
    // heap pointer shares their place.
    static constexpr size_t kInline = 20;

    // The rare ways, out of line so that the usual one stays small.
    __attribute__((noinline)) void SetFixedText(size_t c, double v, int precision) {
        char buf[kFixedTextRoom];
        Set(c, std::string_view(buf, FixedText(v, precision, buf)));
    }
    static void CheckColumn(size_t c) {
        if (c == 0 || c >= kColumns) throw std::out_of_range("grid column");
    }
    bool OnHeap() const { return cap_ > kInline; }
    char* Heap() const {
        char* p;
        std::memcpy(&p, store_, sizeof p);
        return p;
    }
    char* Data() { return OnHeap() ? Heap() : store_; }
    const char* Data() const { return OnHeap() ? Heap() : store_; }
    // Room for `more` bytes after the text; returns where they start.
    char* Grow(size_t more) {
        if (more > cap_ - size_) {
            if (more > UINT32_MAX - size_) throw std::length_error("row text");
            const size_t need = size_ + more;
            Reallocate(std::max<size_t>(need, 2 * size_t{cap_} < UINT32_MAX ? 2 * size_t{cap_} : need));
        }
        return Data() + size_;
    }
    __attribute__((noinline)) void Reallocate(size_t capacity) {
        if (capacity > UINT32_MAX) throw std::length_error("row text");
        char* fresh = new char[capacity];
        std::memcpy(fresh, Data(), size_);
        Free();
        std::memcpy(store_, &fresh, sizeof fresh);
        cap_ = static_cast<uint32_t>(capacity);
    }
    void Added(size_t c, size_t bytes) {
        size_ = static_cast<uint32_t>(size_ + bytes);
        held_ |= uint32_t{1} << c;
    }
    void Free() {
        if (OnHeap()) delete[] Heap();
        cap_ = kInline;
    }
    void Take(RowCells& o) {
        std::memcpy(store_, o.store_, sizeof store_);
        size_ = o.size_;
        cap_ = o.cap_;
        held_ = o.held_;
        o.size_ = 0;
        o.cap_ = kInline;
        o.held_ = 0;
    }
    void CopyFrom(const RowCells& o) {
        if (o.size_ > kInline) Reallocate(o.size_);
        std::memcpy(Data(), o.Data(), o.size_);
        size_ = o.size_;
        held_ = o.held_;
    }
    void Swap(RowCells& o) noexcept {
        std::swap(store_, o.store_);
        std::swap(size_, o.size_);
        std::swap(cap_, o.cap_);
        std::swap(held_, o.held_);
    }
    bool Holds(size_t c) const { return (held_ >> c) & 1u; }
    // Without a popcount instruction in the baseline x86-64 set, the
    // builtin would be a library call.
    static size_t BitCount(uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return static_cast<size_t>((x * 0x01010101u) >> 24);
    }
    bool IsInside(std::string_view v) const {
        const char* p = v.data();
        const char* d = Data();
        return !v.empty() && size_ != 0 && std::less_equal<const char*>()(d, p) &&
               std::less<const char*>()(p, d + size_);
    }
    // A column's place is the number of held columns before it.
    size_t Slot(size_t c) const {
        return BitCount(held_ & ((uint32_t{1} << c) - 1));
    }
    // Where the entry of the held column at `slot` starts.
    size_t Offset(size_t slot) const {
        size_t at = 0;
        for (size_t k = 0; k < slot; ++k) at += ReadLength(at);
        return at;
    }
    // Reads the length at `at`, moving `at` past it; returns the length.
    size_t ReadLength(size_t& at) const {
        const char* d = Data();
        size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(d[at++]);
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
    char store_[kInline] = {};  // the text, or the heap pointer once it outgrows this
    uint32_t size_ = 0;
    uint32_t cap_ = kInline;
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

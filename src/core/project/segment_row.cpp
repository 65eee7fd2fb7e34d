/*
 * Out-of-line members of CellArray, which keeps a mask held_ of the columns with text and an array
 * data_ holding only those texts in column order. HoldAll switches to one slot per column, with
 * column c at index c-1.
 */
#include "project/segment_row.h"

namespace vexal {

const std::string& CellArray::Empty() {
    static const std::string empty;
    return empty;
}

// One buffer per thread, emptied on each call, so the reference is good only until the next call
// on that thread.
std::string& CellArray::Scratch() {
    thread_local std::string scratch;
    scratch.clear();
    return scratch;
}

void CellArray::HoldAll() {
    auto all = std::make_unique<std::string[]>(kColumns - 1);
    for (size_t c = 1; c < kColumns; ++c)
        if ((held_ >> c) & 1u) all[c - 1] = std::move(data_[Slot(c)]);
    data_ = std::move(all);
    held_ = kAllColumns;
}

void CellArray::CopyFrom(const CellArray& other) {
    const size_t slots = static_cast<size_t>(__builtin_popcount(other.held_));
    if (slots == 0) {
        data_.reset();
        held_ = 0;
        return;
    }
    auto copy = std::make_unique<std::string[]>(slots);
    for (size_t k = 0; k < slots; ++k) copy[k] = other.data_[k];
    data_ = std::move(copy);
    held_ = other.held_;
}

// A first pass builds the mask of non-empty texts, a second moves only those in; e.g. "a", "", "b"
// give columns 1 and 3 in slots 0 and 1.
void CellArray::AssignCompact(std::vector<std::string>&& texts) {
    uint32_t held = 0;
    for (size_t k = 0; k < texts.size() && k < kColumns - 1; ++k)
        if (!texts[k].empty()) held |= 1u << (k + 1);
    data_.reset();
    held_ = 0;
    const size_t slots = static_cast<size_t>(__builtin_popcount(held));
    if (slots == 0) return;
    data_ = std::make_unique<std::string[]>(slots);
    size_t slot = 0;
    for (size_t k = 0; k < texts.size() && k < kColumns - 1; ++k)
        if (!texts[k].empty()) data_[slot++] = std::move(texts[k]);
    held_ = held;
}

bool CellArray::operator==(const CellArray& other) const {
    for (size_t c = 1; c < kColumns; ++c)
        if ((*this)[c] != other[c]) return false;
    return true;
}

}  // namespace vexal

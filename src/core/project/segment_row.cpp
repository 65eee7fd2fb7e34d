#include "project/segment_row.h"

namespace vexal {

const std::string& CellArray::Empty() {
    static const std::string empty;
    return empty;
}

std::string& CellArray::Scratch() {
    thread_local std::string scratch;
    scratch.clear();
    return scratch;
}

void CellArray::Reserve(size_t columns) {
    auto grown = std::make_unique<std::string[]>(columns);
    for (size_t k = 0; k < stored_; ++k) grown[k] = std::move(data_[k]);
    data_ = std::move(grown);
    stored_ = static_cast<uint8_t>(columns);
}

void CellArray::CopyFrom(const CellArray& other) {
    if (other.stored_ == 0) {
        data_.reset();
        stored_ = 0;
        return;
    }
    auto copy = std::make_unique<std::string[]>(other.stored_);
    for (size_t k = 0; k < other.stored_; ++k) copy[k] = other.data_[k];
    data_ = std::move(copy);
    stored_ = other.stored_;
}

void CellArray::AssignCompact(std::vector<std::string>&& texts) {
    size_t last = 0;
    for (size_t k = 0; k < texts.size() && k < kColumns - 1; ++k)
        if (!texts[k].empty()) last = k + 1;
    data_.reset();
    stored_ = 0;
    if (last == 0) return;
    data_ = std::make_unique<std::string[]>(last);
    for (size_t k = 0; k < last; ++k) data_[k] = std::move(texts[k]);
    stored_ = static_cast<uint8_t>(last);
}

bool CellArray::operator==(const CellArray& other) const {
    for (size_t c = 1; c < kColumns; ++c)
        if ((*this)[c] != other[c]) return false;
    return true;
}

}  // namespace vexal

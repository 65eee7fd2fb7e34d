#pragma once
// Segments by node name for linking a network: an open-addressing table of
// (hash, segment) slots, without a node allocation per name. The index keeps
// its own copy of the names side by side, so a lookup in a large network
// compares a name in its small table instead of reaching into a segment.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexal {

class NameIndex {
public:
    static constexpr int kNone = -1;

    // Empties the index and makes room for `expected` names.
    void Reset(size_t expected) {
        size_t capacity = 16;
        while (capacity < 2 * expected) capacity *= 2;
        slots_.assign(capacity, Slot{});
        names_.clear();
        names_.reserve(8 * expected);
        where_.clear();
        where_.reserve(expected);
        count_ = 0;
    }

    // Asks for the slot of `name` to be brought into cache, ahead of a lookup.
    void Prefetch(std::string_view name) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Hash(name) & (slots_.size() - 1)]);
    }

    // The segment named `name`, or kNone.
    int Find(std::string_view name) const {
        if (slots_.empty()) return kNone;
        const uint32_t h = Hash(name);
        const size_t mask = slots_.size() - 1;
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            const Slot& s = slots_[at];
            if (s.segment == kNone) return kNone;
            if (s.hash == h && NameAt(s) == name) return s.segment;
        }
    }

    // Adds `segment` under `name` unless the name is taken; returns the
    // segment that holds the name and whether it is the one just added.
    std::pair<int, bool> TryAdd(std::string_view name, int segment) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const uint32_t h = Hash(name);
        const size_t mask = slots_.size() - 1;
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            Slot& s = slots_[at];
            if (s.segment == kNone) {
                if (names_.size() > UINT32_MAX - name.size() || name.size() > UINT32_MAX || segment < 0)
                    throw std::length_error("node names");
                if (where_.size() <= static_cast<size_t>(segment)) where_.resize(static_cast<size_t>(segment) + 1);
                where_[static_cast<size_t>(segment)] = {static_cast<uint32_t>(names_.size()),
                                                        static_cast<uint32_t>(name.size())};
                s = Slot{h, segment};
                names_.append(name);
                ++count_;
                return {segment, true};
            }
            if (s.hash == h && NameAt(s) == name) return {s.segment, false};
        }
    }

    // Node names are short: eight bytes at a time, each mixed in by a
    // multiplication, then the high half folded into the low.
    static uint32_t Hash(std::string_view name) {
        constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
        uint64_t h = (name.size() + 1) * kMix;
        size_t i = 0;
        for (; i + 8 <= name.size(); i += 8) {
            uint64_t chunk;
            std::memcpy(&chunk, name.data() + i, 8);
            h = (h ^ chunk) * kMix;
            h ^= h >> 29;
        }
        if (i < name.size()) {
            uint64_t chunk = 0;
            std::memcpy(&chunk, name.data() + i, name.size() - i);
            h = (h ^ chunk) * kMix;
            h ^= h >> 29;
        }
        h *= kMix;
        return static_cast<uint32_t>(h >> 32);
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int segment = kNone;
    };
    struct Where {
        uint32_t at = 0, length = 0;  // a segment's name in names_
    };
    std::string_view NameAt(const Slot& s) const {
        const Where w = where_[static_cast<size_t>(s.segment)];
        return std::string_view(names_).substr(w.at, w.length);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.segment == kNone) continue;
            size_t at = s.hash & mask;
            while (slots_[at].segment != kNone) at = (at + 1) & mask;
            slots_[at] = s;
        }
    }

    std::vector<Slot> slots_;
    std::string names_;
    std::vector<Where> where_;  // by segment
    size_t count_ = 0;
};

}  // namespace vexal

#pragma once
// x^y for arguments a calculation repeats row after row: the bores of one
// catalogue, a material's C, a system's Uo. A few remembered results per
// thread are looked up by the arguments' bits; a remembered result is the
// very value pow gave, so no result changes.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vexal {

inline double RepeatedPow(double x, double y) {
    struct Entry {
        uint64_t x = 0, y = 0;
        double value = 0;
        bool held = false;
    };
    thread_local std::array<Entry, 64> remembered;
    uint64_t xb, yb;
    std::memcpy(&xb, &x, sizeof xb);
    std::memcpy(&yb, &y, sizeof yb);
    Entry& e = remembered[((xb ^ (yb >> 7)) * 0x9E3779B97F4A7C15ull) >> 58];
    if (!e.held || e.x != xb || e.y != yb) e = Entry{xb, yb, std::pow(x, y), true};
    return e.value;
}

}  // namespace vexal

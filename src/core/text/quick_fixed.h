#pragma once
// The quick way of printf's "%.*f" for the numbers result cells mostly hold,
// kept in a header so that a cell written with a fixed number of decimals
// (nearly all of them) is formatted in line, its scale and lengths known
// when compiled. text.h says what ShortFixedText and FixedText promise.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vexal {
namespace quick_fixed {

inline constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The eight decimal digits of x < 10^8 as byte values 0..9, most significant
// first in memory, all at once: the lanes of one 64-bit word are split 4+4,
// then 2+2, then 1+1.
inline uint64_t EightDigitValues(uint32_t x) {
    const uint64_t hi = x / 10000;
    uint64_t v = hi | (uint64_t{x - static_cast<uint32_t>(hi) * 10000} << 32);
    const uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;
    v = hundreds | ((v - hundreds * 100) << 16);
    const uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;
    return tens | ((v - tens * 10) << 8);
}

}  // namespace quick_fixed

// The usual result cell: |v|·10^precision below 10^8 and not near a half;
// 0 for any other value, which then goes the exact way. The product in
// doubles is within 2^-27 of the exact one, so a fraction more than 2^-20
// away from one half rounds the same way as the exact value would; ties and
// near-ties go the exact way. Writes up to 18 bytes at `out` (bytes past the
// returned length are scratch) and returns the length.
inline size_t QuickFixedText(double v, int precision, char* out) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    if (static_cast<unsigned>(precision) > 7) return 0;
    const double y = std::fabs(v) * quick_fixed::kScale[precision];
    if (!(y < 100000000.0)) return 0;  // also nan
    const auto below = static_cast<int64_t>(y);  // y < 10^8: one instruction each way
    const double fraction = y - static_cast<double>(below);  // exact
    if (!(std::fabs(fraction - 0.5) > 0x1p-20)) return 0;
    const auto n = static_cast<uint64_t>(below) + (fraction > 0.5 ? 1 : 0);
    if (n >= 100000000) return 0;  // more than eight digits
    const uint64_t values = quick_fixed::EightDigitValues(static_cast<uint32_t>(n));
    // Leading zero digits are zero bytes at the low end; the last digit
    // always stays, and so do the zeros up to one before the point ("0.05").
    const int leading = __builtin_ctzll(values | (uint64_t{1} << 56)) >> 3;
    const int total = 8 - leading > precision + 1 ? 8 - leading : precision + 1;
    const int whole = total - precision;
    const uint64_t digits = (values + 0x3030303030303030ull) >> (8 * (8 - total));
    char* p = out;
    if (std::signbit(v)) *p++ = '-';  // printf keeps the sign of -0.001 as "-0.00"
    // Stored as words: the whole digits first, then the decimals again one
    // place further on, behind the point.
    std::memcpy(p, &digits, 8);
    p += whole;
    if (precision != 0) {
        *p++ = '.';
        const uint64_t decimals = digits >> (8 * whole);
        std::memcpy(p, &decimals, 8);
        p += precision;
    }
    return static_cast<size_t>(p - out);
}

}  // namespace vexal

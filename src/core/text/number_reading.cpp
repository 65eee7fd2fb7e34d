#include "text/number_reading.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "text/text.h"

namespace vexal {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
    return text.size() - at >= word.size() && EqualsIgnoreAsciiCase(text.substr(at, word.size()), word);
}

// Length of the leading decimal number at `at` (digits, an optional fraction,
// an exponent only when digits follow it); 0 when there is none.
size_t DecimalLength(std::string_view t, size_t at) {
    size_t i = at, digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && IsDigit(t[j])) {
            while (j < t.size() && IsDigit(t[j])) ++j;
            i = j;
        }
    }
    return i - at;
}

// The usual cell ("3.2", " 12", "-0.015(m)"): blanks, an optional sign and at
// most 15 digits with at most one point, not followed by an exponent. The
// digits as an integer and the power of ten are then both exact doubles, so
// one correctly rounded division gives exactly what strtod gives. Read in
// one pass; false for any other text, which goes the general way.
struct PlainDecimal {
    double value = 0;
    uint64_t whole = 0;  // the digits before the point, atoi's number
    bool negative = false;
};

inline __attribute__((always_inline)) bool ReadPlainDecimal(std::string_view text, PlainDecimal& out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && IsBlank(*p)) ++p;
    if (p != end && (*p == '-' || *p == '+')) out.negative = *p++ == '-';
    const char* const digits = p;
    uint64_t m = 0;  // wraps past 19 digits, when it is not used
    while (p != end && IsDigit(*p)) m = m * 10 + static_cast<uint64_t>(*p++ - '0');
    out.whole = m;
    size_t count = static_cast<size_t>(p - digits);
    size_t decimals = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && IsDigit(*p)) m = m * 10 + static_cast<uint64_t>(*p++ - '0');
        decimals = static_cast<size_t>(p - fraction);
        count += decimals;
    }
    if (count == 0 || count > 15 || (p != end && (*p == 'e' || *p == 'E'))) return false;
    out.value = static_cast<double>(m) / kPow10[decimals];
    if (out.negative) out.value = -out.value;
    return true;
}

// Every other text, as strtod reads it.
NumberReading ReadGeneralNumber(std::string_view text, double& value, double limit) {
    value = 0;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // strtod would read these as non-finite values; they are no engineer's number.
    if (StartsWithNoCase(text, i, "inf") || StartsWithNoCase(text, i, "nan")) return NumberReading::NotFinite;
    const size_t length = DecimalLength(text, i);
    if (length == 0) return NumberReading::Ok;  // no number reads as 0
    double v = ReadDouble(text.substr(start, i - start + length));
    if (!std::isfinite(v)) return NumberReading::NotFinite;
    // Below the smallest normal double: the value the text means is 0 to
    // every calculation here, and a subnormal divisor could overflow.
    if (v != 0 && std::fabs(v) < DBL_MIN) v = 0;
    if (std::fabs(v) > limit) return NumberReading::TooLarge;
    value = v;
    return NumberReading::Ok;
}

}  // namespace

NumberReading ReadFiniteNumber(std::string_view text, double& value, double limit) {
    if (text.empty()) {  // a blank cell
        value = 0;
        return NumberReading::Ok;
    }
    PlainDecimal plain;
    if (!ReadPlainDecimal(text, plain)) return ReadGeneralNumber(text, value, limit);
    // A plain decimal is finite and, unless 0, at least 1e-15.
    const bool fits = std::fabs(plain.value) <= limit;
    value = fits ? plain.value : 0;
    return fits ? NumberReading::Ok : NumberReading::TooLarge;
}

NumberReading ReadFiniteInt(std::string_view text, int& value, double limit) {
    value = 0;
    if (text.empty()) return NumberReading::Ok;  // a blank cell
    PlainDecimal plain;
    if (ReadPlainDecimal(text, plain)) {
        // atoi's number is the digits before the point (at most 15 of them),
        // clamped to the int range as ReadInt does.
        if (std::fabs(plain.value) > limit) return NumberReading::TooLarge;
        const auto whole = static_cast<int64_t>(plain.whole);
        value = static_cast<int>(std::clamp<int64_t>(plain.negative ? -whole : whole, INT_MIN, INT_MAX));
        return NumberReading::Ok;
    }
    double real = 0;
    NumberReading r = ReadFiniteNumber(text, real, limit);
    value = r == NumberReading::Ok ? ReadInt(text) : 0;
    return r;
}

double CheckedNumber(std::string_view text) {
    double value = 0;
    ReadFiniteNumber(text, value);
    return value;
}

std::string QuotedInput(std::string_view text) {
    constexpr size_t kMost = 40;
    if (text.size() <= kMost) return std::string(text);
    size_t cut = kMost;
    // Never split a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string LimitText(double limit) { return Format("%0.0f", limit); }

std::string RefusedNumberMessage(std::string_view label, std::string_view text, NumberReading reading) {
    const int n = static_cast<int>(label.size());
    if (reading == NumberReading::NotFinite)
        return Format("%.*s %s 不是有效数字!", n, label.data(), QuotedInput(text).c_str());
    return Format("%.*s %s 绝对值不能大于 %s!", n, label.data(), QuotedInput(text).c_str(),
                  LimitText(kLargestSensibleNumber).c_str());
}

}  // namespace vexal

#include "text/number_reading.h"

#include <cfloat>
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

// The usual cell ("3.2", "12", "0.015"): at most 15 digits and no exponent.
// The digits as an integer and the power of ten are then both exact doubles,
// so one correctly rounded division gives exactly what strtod gives.
bool ShortDecimal(std::string_view digits, bool negative, double& value) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    uint64_t m = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (char c : digits) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c) || ++count > 15) return false;
        m = m * 10 + static_cast<uint64_t>(c - '0');
        decimals += point;
    }
    value = static_cast<double>(m) / kPow10[decimals];
    if (negative) value = -value;
    return true;
}

}  // namespace

NumberReading ReadFiniteNumber(std::string_view text, double& value, double limit) {
    value = 0;
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // strtod would read these as non-finite values; they are no engineer's number.
    if (StartsWithNoCase(text, i, "inf") || StartsWithNoCase(text, i, "nan")) return NumberReading::NotFinite;
    const size_t length = DecimalLength(text, i);
    if (length == 0) return NumberReading::Ok;  // no number reads as 0
    double v = 0;
    if (!ShortDecimal(text.substr(i, length), text[start] == '-', v))
        v = ReadDouble(text.substr(start, i - start + length));
    if (!std::isfinite(v)) return NumberReading::NotFinite;
    // Below the smallest normal double: the value the text means is 0 to
    // every calculation here, and a subnormal divisor could overflow.
    if (v != 0 && std::fabs(v) < DBL_MIN) v = 0;
    if (std::fabs(v) > limit) return NumberReading::TooLarge;
    value = v;
    return NumberReading::Ok;
}

NumberReading ReadFiniteInt(std::string_view text, int& value, double limit) {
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

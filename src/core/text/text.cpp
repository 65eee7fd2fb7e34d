#include "text.h"

#include "text/quick_fixed.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vexal {
namespace {

// One "C" locale object for the life of the process; uselocale() switches the
// calling thread only, so other threads (and Qt's setlocale) are unaffected.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

// iconv_open loads conversion tables, far too slow to repeat for every cell
// of a large project: each thread keeps one descriptor per direction.
class CachedIconv {
public:
    CachedIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~CachedIconv() {
        if (Valid()) iconv_close(cd_);
    }
    CachedIconv(const CachedIconv&) = delete;
    CachedIconv& operator=(const CachedIconv&) = delete;
    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // The descriptor in its initial state.
    iconv_t Fresh() {
        if (Valid()) iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

CachedIconv& ToUtf8() {
    thread_local CachedIconv c("UTF-8", "GB18030");
    return c;
}

CachedIconv& FromUtf8() {
    thread_local CachedIconv c("GB18030", "UTF-8");
    return c;
}

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Converts with iconv; on an invalid or incomplete sequence it appends
// `replacement` and skips one input byte, so conversion always finishes.
// `firstInvalid`, when given, receives the input offset of the first such
// sequence (npos when there is none).
std::string Convert(CachedIconv& conv, std::string_view in, std::string_view replacement,
                    size_t* firstInvalid = nullptr) {
    if (firstInvalid) *firstInvalid = std::string_view::npos;
    // Both encodings write ASCII as ASCII, and most texts of a project are.
    if (IsAscii(in)) return std::string(in);
    if (!conv.Valid()) {
        if (firstInvalid) *firstInvalid = 0;
        return std::string(in);
    }
    iconv_t cd = conv.Fresh();
    std::string out;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
        if (r != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace one byte and resynchronise.
        if (firstInvalid && *firstInvalid == std::string_view::npos)
            *firstInvalid = static_cast<size_t>(src - in.data());
        out.append(replacement);
        ++src;
        --srcLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
    return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    return Convert(ToUtf8(), gbk, "\xEF\xBF\xBD");
}

std::string Utf8ToGbk(std::string_view utf8) {
    return Convert(FromUtf8(), utf8, "?");
}

namespace {

// Length of the UTF-8 sequence starting at `s[0]` when it is a well-formed
// character, else 0.
size_t Utf8Length(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(k) & 0xC0) != 0x80) return 0;
    return n;
}

std::string DescribeAt(std::string_view s) {
    size_t n = Utf8Length(s);
    if (n > 0) return std::string(s.substr(0, n));
    return Format("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(s[0])));
}

}  // namespace

bool Utf8ToGbkExact(std::string_view utf8, std::string& gbk, std::string* bad) {
    size_t invalid = std::string_view::npos;
    gbk = Convert(FromUtf8(), utf8, "?", &invalid);
    if (invalid != std::string_view::npos) {
        if (bad) *bad = DescribeAt(utf8.substr(invalid));
        return false;
    }
    // A character that does not come back as it went in is not stored as given.
    if (IsAscii(utf8) || GbkToUtf8(gbk) == utf8) return true;
    if (bad) {
        for (size_t i = 0; i < utf8.size();) {
            size_t n = Utf8Length(utf8.substr(i));
            std::string_view one = utf8.substr(i, n == 0 ? 1 : n);
            if (n == 0 || GbkToUtf8(Utf8ToGbk(one)) != one) {
                *bad = DescribeAt(utf8.substr(i));
                break;
            }
            i += one.size();
        }
    }
    return false;
}

std::string UnstorableChar(std::string_view utf8) {
    if (IsAscii(utf8)) return {};
    std::string gbk, bad;
    if (Utf8ToGbkExact(utf8, gbk, &bad)) return {};
    return bad.empty() ? DescribeAt(utf8) : bad;
}

double ReadDouble(std::string_view text) {
    std::string s(text);  // strtod needs a terminator
    return strtod_l(s.c_str(), nullptr, CLocale());
}

int ReadInt(std::string_view text) {
    std::string s(text);
    long v = strtol_l(s.c_str(), nullptr, 10, CLocale());
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

namespace {

// The formats result cells and fields use most: one "%d", "%f" or "%.Nf"
// (an optional '0' flag without width) with plain text around it. They are
// written with std::to_chars, which gives the same text as printf in the "C"
// locale, without printf's machinery or a locale switch.
struct SimpleFormat {
    std::string_view prefix, suffix;
    char conversion = 0;  // 'd' or 'f'
    int precision = 6;
};

bool ParseSimpleFormat(const char* format, SimpleFormat& out) {
    // One pass over the C string: formats are short and this runs per cell.
    const char* p = format;
    while (*p && *p != '%') ++p;
    if (!*p) return false;
    const char* pct = p++;
    if (p[0] == '0' && (p[1] == '.' || p[1] == 'd' || p[1] == 'f')) ++p;  // a zero flag without a width pads nothing
    if (*p == '.') {
        ++p;
        int precision = 0;
        for (int digits = 0; digits < 2 && *p >= '0' && *p <= '9'; ++digits) precision = precision * 10 + (*p++ - '0');
        out.precision = precision;
        if (*p != 'f') return false;
    }
    if (*p != 'd' && *p != 'f') return false;
    out.conversion = *p;
    const char* suffix = ++p;
    while (*p && *p != '%') ++p;
    if (*p) return false;
    out.prefix = std::string_view(format, static_cast<size_t>(pct - format));
    out.suffix = std::string_view(suffix, static_cast<size_t>(p - suffix));
    return true;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// At least one: 0 has the digit "0".
int DecimalDigits(uint64_t x) {
    x |= 1;  // changes no count but 0's
    static constexpr uint64_t kPowers[] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000,
                                           10000000000000000000u};
    // bit length · log10(2) is the digit count or one less.
    const int bits = 64 - __builtin_clzll(x);
    const int d = (bits * 1233) >> 12;
    return d + (x >= kPowers[d] ? 1 : 0);
}
// The other values |v| < 1e9 with at most 9 decimals. The printed number
// is v·10^precision rounded half to even, computed exactly in 128-bit
// integers from v's binary mantissa (as printf and to_chars round the exact
// binary value), and its digits are written straight to their places. Kept
// out of line so that the quick way saves no registers for it.
__attribute__((noinline)) size_t ExactFixedText(double v, int precision, char* out) {
    static constexpr uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
    if (static_cast<unsigned>(precision) > 9 || !(std::fabs(v) < 1e9)) return 0;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int shift = 1074;  // |v| = m / 2^shift exactly; |v| < 2^30 makes shift > 1074 - 1053
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        shift = 1075 - biased;
    }
    uint64_t n = 0;
    if (shift < 120) {
        const unsigned __int128 q = static_cast<unsigned __int128>(m) * kPow10[precision];
        n = static_cast<uint64_t>(q >> shift);
        const unsigned __int128 rest = q & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (n & 1))) ++n;
    }  // else q < 2^83 is far below half a unit: 0
    // n < 10^18: at most 10 digits before the point, the decimals exactly
    // `precision`, and at least one digit goes before the point ("0.05").
    uint32_t whole = 0;  // at most 10^9
    uint32_t decimals = 0;
    switch (precision) {  // constant divisors: a multiplication each
#define VEXAL_SPLIT(p)                                                      \
    case p:                                                                 \
        whole = static_cast<uint32_t>(n / kPow10[p]);                       \
        decimals = static_cast<uint32_t>(n - whole * kPow10[p]);            \
        break;
        VEXAL_SPLIT(0) VEXAL_SPLIT(1) VEXAL_SPLIT(2) VEXAL_SPLIT(3) VEXAL_SPLIT(4)
        VEXAL_SPLIT(5) VEXAL_SPLIT(6) VEXAL_SPLIT(7) VEXAL_SPLIT(8) VEXAL_SPLIT(9)
#undef VEXAL_SPLIT
    }
    const bool negative = std::signbit(v);  // printf keeps the sign of -0.001 as "-0.00"
    const size_t length = (negative ? 1 : 0) + static_cast<size_t>(DecimalDigits(whole)) +
                          (precision != 0 ? static_cast<size_t>(precision) + 1 : 0);
    char* p = out + length;
    int left = precision;
    for (; left >= 2; left -= 2) {
        const uint32_t pair = decimals % 100;
        decimals /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    }
    if (left != 0) *--p = static_cast<char>('0' + decimals);
    if (precision != 0) *--p = '.';
    while (whole >= 100) {
        const uint32_t pair = whole % 100;
        whole /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * pair, 2);
    }
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * whole, 2);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    if (negative) *--p = '-';
    return length;
}
}  // namespace

size_t ShortFixedText(double v, int precision, char* out) {
    if (const size_t n = QuickFixedText(v, precision, out)) return n;
    return ExactFixedText(v, precision, out);
}

// printf's "%.*f" of v into buf (512 bytes); returns the length.
size_t FixedText(double v, int precision, char* buf) {
    constexpr size_t kSize = kFixedTextRoom;  // sign, 309 integer digits, the point and at most 99 decimals
    if (const size_t n = ShortFixedText(v, precision, buf)) return n;
    if (std::isfinite(v)) {
        auto r = std::to_chars(buf, buf + kSize, v, std::chars_format::fixed, precision);
        if (r.ec == std::errc()) return static_cast<size_t>(r.ptr - buf);
    }
    ScopedCLocale c;  // nan and inf keep printf's own spelling
    int n = std::snprintf(buf, kSize, "%.*f", precision, v);
    return n > 0 ? std::min(static_cast<size_t>(n), kSize - 1) : 0;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    SimpleFormat simple;
    if (ParseSimpleFormat(format, simple) && simple.prefix.size() + simple.suffix.size() <= 256) {
        // The whole text is put together in one buffer and copied once.
        char buf[512 + 256];
        char* at = buf;
        std::memcpy(at, simple.prefix.data(), simple.prefix.size());
        at += simple.prefix.size();
        if (simple.conversion == 'd')
            at = std::to_chars(at, at + 16, va_arg(args, int)).ptr;
        else
            at += FixedText(va_arg(args, double), simple.precision, at);
        va_end(args);
        std::memcpy(at, simple.suffix.data(), simple.suffix.size());
        at += simple.suffix.size();
        return std::string(buf, at);
    }
    ScopedCLocale c;
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
    }
    va_end(args);
    return out;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

}  // namespace vexal

namespace vexal {

int DisplayWidth(std::string_view s) {
    int width = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; len = 3; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; len = 4; }
        else { ++width; ++i; continue; }
        if (i + len > s.size()) { ++width; break; }
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if (cp < 0x20) continue;
        // East Asian wide and fullwidth ranges.
        bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                    (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                    (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                    (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
        width += wide ? 2 : 1;
    }
    return width;
}

}  // namespace vexal

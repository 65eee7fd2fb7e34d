/*
 * Cleans text before it goes into an exported XML part and decides which cell texts become
 * numbers. XmlSafeText walks the bytes with DecodeUtf8, keeping whole valid characters and
 * replacing each bad byte on its own. ReadDecimalCell checks the strict decimal shape and the
 * digit count before it trusts ReadDouble, and DecimalFormat gives the display format that matches
 * the counted decimals.
 */
#include "export/export_text.h"

#include "text/text.h"

namespace vexal {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// A double gives back 15 significant digits exactly as written.
constexpr int kMaxDigits = 15;

// Length of the UTF-8 sequence at `s[i]` and its code point; 0 when the
// bytes there form no valid character.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The lead byte alone fixes the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3
    // and 11110xxx gives 4, while a continuation byte or 11111xxx as lead gives 0.
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past U+10FFFF and surrogate halves; the bytes C0 80, for
    // example, decode to 0, which is below the two-byte minimum 0x80, so they give 0.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

std::string XmlSafeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t n = DecodeUtf8(text, i, cp);
        // Only one byte is replaced and skipped, so decoding resumes at the next byte and a valid
        // character after a broken sequence survives.
        if (n == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Drops the other characters below 0x20, carriage return included, and the two
        // noncharacters; code points from 0x7F upward otherwise stay.
        const bool allowed = cp == '\t' || cp == '\n' || (cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF);
        if (allowed) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::optional<DecimalCell> ReadDecimalCell(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const size_t intDigits = i - intStart;
    // "", "-" and "007" fail here, while "0.5" passes because its integer part is the single digit
    // 0.
    if (intDigits == 0 || (intDigits > 1 && text[intStart] == '0')) return std::nullopt;
    int decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const size_t fracStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        decimals = static_cast<int>(i - fracStart);
        if (decimals == 0) return std::nullopt;
    }
    // Anything left after the digits, such as "1e5", "12 " or a second point, keeps the cell a
    // text.
    if (i != text.size()) return std::nullopt;
    // Leading zeros do not count: "0.000123" is exact with its 3 digits.
    size_t significant = 0;
    bool started = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        started = started || c != '0';
        if (started) ++significant;
    }
    if (significant > kMaxDigits) return std::nullopt;
    DecimalCell cell{ReadDouble(text), decimals};
    // -0.0 compares equal to 0, and assigning 0 clears its sign.
    if (cell.value == 0) cell.value = 0;  // "-0.00" is stored as 0
    return cell;
}

std::string DecimalFormat(int decimals) {
    // 3 gives "0.000", and a negative count is treated like 0.
    return decimals <= 0 ? std::string("0") : "0." + std::string(static_cast<size_t>(decimals), '0');
}

}  // namespace vexal

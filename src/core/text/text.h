#pragma once
// Texts and numbers as the program stores and shows them.
//
// Every text in memory is UTF-8. Project files and code lists are GBK; they are
// decoded and encoded only at the file boundary. Numbers follow the C library
// meaning (atof / atoi) and printf formats, whatever the process locale is:
// a desktop session under a comma-decimal locale must still read "2.5" as 2.5.
#include <string>
#include <string_view>

namespace vexal {

// GBK (read as GB18030, its superset) -> UTF-8. Bytes that form no character
// become U+FFFD so a damaged text never stops a file from opening.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 -> GB18030, which is byte-identical to GBK for every GBK character and
// can still store any character a user typed. Invalid UTF-8 bytes become '?'.
std::string Utf8ToGbk(std::string_view utf8);

// The same conversion for what is stored: a text is written exactly as given
// or not at all. Returns false when a character has no GB18030 code here (a
// few private-use characters) or the UTF-8 is invalid; `bad` then names the
// first such character (the character itself, or "\xNN" for a stray byte).
bool Utf8ToGbkExact(std::string_view utf8, std::string& gbk, std::string* bad = nullptr);

// The first character of `utf8` that a project file cannot hold as given
// (see Utf8ToGbkExact); empty when every character can be stored.
std::string UnstorableChar(std::string_view utf8);

// atof: leading blanks, optional sign, the longest leading number, the rest
// ignored; no number gives 0. Always '.' as the decimal point.
double ReadDouble(std::string_view text);

// atoi: leading blanks, optional sign, leading decimal digits; none gives 0.
// Values beyond the int range are clamped rather than overflowing.
int ReadInt(std::string_view text);

// printf's "%.*f" of v (in the "C" locale) into buf, which has room for
// kFixedTextRoom bytes; returns the length. Result cells are written with it
// without a format string to parse.
inline constexpr size_t kFixedTextRoom = 512;
size_t FixedText(double v, int precision, char* buf);
// The same text for the values result cells mostly hold (|v| < 1e9, at most
// 9 decimals), written to `out`, which has room for kShortFixedRoom bytes;
// 0 when v needs FixedText.
inline constexpr size_t kShortFixedRoom = 24;
size_t ShortFixedText(double v, int precision, char* out);

// printf-style formatting in the "C" locale.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Upper-casing of cell texts and node numbers: ASCII letters only, so Chinese
// texts (multi-byte UTF-8) pass unchanged.
std::string UpperAscii(std::string_view text);
inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Case-insensitive comparison for ASCII letters only.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

}  // namespace vexal

namespace vexal {

// Columns a UTF-8 text takes in a terminal: wide (CJK) characters count two.
int DisplayWidth(std::string_view utf8);

}  // namespace vexal

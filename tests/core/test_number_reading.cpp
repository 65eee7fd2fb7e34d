// The one reading of typed numbers: C meaning for decimal texts, refusal of
// what is no engineer's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "text/number_reading.h"
#include "text/text.h"

using namespace vexal;

TEST(NumberReading, DecimalTextsKeepTheirCMeaning) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2.5", 2.5},          {"0.050(MPa)", 0.05}, {"60℃", 60},      {"", 0},
        {"abc", 0},            {"  -3e2x", -300},    {"+.5", 0.5},     {"5.", 5},
        {"1e", 1},             {"1e+", 1},           {"-", 0},         {".", 0},
        {"\t7", 7},            {"1e9", 1e9},         {"-1e9", -1e9},   {"300(L/人.d)", 300},
        // Too small for a normal double: 0, the value the text means here.
        {"1e-999", 0},         {"-1e-320", 0},       {"4.9e-324", 0},  {"1e-300", 1e-300},
        // Hexadecimal is no decimal number: the leading 0, the rest ignored.
        {"0x1p3", 0},          {"0X10", 0},          {"-0x8", 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(ReadFiniteNumber(c.text, v), NumberReading::Ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        // Wherever strtod reads a decimal text, the value is the same to the bit.
        if (c.text[0] != '\0' && std::string(c.text).find('x') == std::string::npos &&
            std::string(c.text).find('X') == std::string::npos && std::fabs(c.value) >= 1e-300) {
            EXPECT_EQ(v, ReadDouble(c.text)) << c.text;
        }
    }
    double v = 0;
    ReadFiniteNumber("0.1", v);
    EXPECT_EQ(v, 0.1);
}

// Short decimals are read without strtod; the value must be strtod's to the bit.
TEST(NumberReading, ShortDecimalsReadExactlyAsStrtod) {
    std::mt19937_64 rng(15);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 17);  // 16 and 17 take strtod's path
        std::string text = (rng() % 4 == 0) ? "-" : "";
        const int point = static_cast<int>(rng() % static_cast<uint64_t>(digits + 2)) - 1;  // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + rng() % 10);
        }
        if (point == digits) text += '.';
        double value = 0;
        ASSERT_EQ(ReadFiniteNumber(text, value, 1e300), NumberReading::Ok) << text;
        const double want = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&value, &want, sizeof value), 0) << text;
    }
}

// Texts of every shape the quick reading takes or hands on: each must read
// as strtod reads it, to the bit, and as atoi (strtol) for whole numbers.
void ExpectStrtodReading(const std::string& text) {
    const double want = std::strtod(text.c_str(), nullptr);
    double value = -1;
    const NumberReading r = ReadFiniteNumber(text, value, 1e300);
    if (!std::isfinite(want)) {
        EXPECT_EQ(r, NumberReading::NotFinite) << '"' << text << '"';
        return;
    }
    if (std::fabs(want) > 1e300) {
        EXPECT_EQ(r, NumberReading::TooLarge) << '"' << text << '"';
        return;
    }
    ASSERT_EQ(r, NumberReading::Ok) << '"' << text << '"';
    // A value too small to be normal reads as +0; strtod's own zeros keep their sign.
    const double expected = want != 0 && std::fabs(want) < DBL_MIN ? 0.0 : want;
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
        << '"' << text << "\" read " << std::hexfloat << value << ", strtod " << expected;
    int whole = -1;
    ASSERT_EQ(ReadFiniteInt(text, whole, 1e300), NumberReading::Ok) << '"' << text << '"';
    const long atoi = std::strtol(text.c_str(), nullptr, 10);
    EXPECT_EQ(whole, static_cast<int>(std::clamp<long>(atoi, INT_MIN, INT_MAX))) << '"' << text << '"';
}

TEST(NumberReading, EveryShapeOfTextReadsAsStrtod) {
    const char* texts[] = {
        // Blanks, signs and what follows the number.
        "  2.5", "\t\n\v\f\r7", "2.5  ", " -0.75 ", "+3", "-0", "-0.0", "+.5", "-.5", "5.", "-5.", "+-5", "-+5",
        "- 5", "--5", "12,5", "1.2.3", "0.050(MPa)", "60℃", "3m", "1e", "1E+", "2e-", "7e+x", ".e5", "e5",
        // Exponents, upper and lower case, with and without signs.
        "1e3", "1E3", "-2.5e-3", "2.5E+03", "+.5e1", "5.e2", "1e-5", "1e22", "1e23", "9e-310", "1e-400",
        "1e308", "1.7976931348623157e308", "1.7976931348623159e308",
        // Long digit strings and many decimals: 15 digits stay quick, more go to strtod.
        "123456789012345", "1234567890123456", "12345678901234567890123", "999999999999999",
        "0.123456789012345", "0.1234567890123456", "0.00000000000000000001", "000000000000000000001.5",
        "3.14159265358979323846264338327950288", "1000000000", "1000000000.000001", "2147483647.5",
        "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "-0.000000000000001",
        // Near rounding boundaries of doubles: halfway between neighbours
        // and just either side, where a wrong last step shows.
        "9007199254740993", "9007199254740992.5", "0.1", "0.2", "0.3", "2.675", "1.005", "0.1000000000000000055511151231257827",
        "0.1000000000000000055511151231257828", "1.0000000000000002", "1.00000000000000011102230246251565",
        "1.00000000000000011102230246251566", "4503599627370496.5", "4503599627370497.5", "0.000000000000001",
        "123456.789012345", "8.589973e9", "1.5e-15", "100000000000000.5",
    };
    for (const char* t : texts) {
        ExpectStrtodReading(t);
        if (HasFatalFailure()) return;
    }
}

// Random texts around the plain decimals typed most: blanks, signs, digit
// runs short and long, points, exponents and trailing text, each read as
// strtod and strtol read it.
TEST(NumberReading, RandomTextsReadAsStrtod) {
    std::mt19937_64 rng(16);
    auto pick = [&](uint64_t n) { return rng() % n; };
    auto digits = [&](std::string& s, uint64_t most) {
        for (uint64_t k = pick(most + 1); k > 0; --k) s += static_cast<char>('0' + pick(10));
    };
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        for (uint64_t k = pick(4) == 0 ? pick(3) + 1 : 0; k > 0; --k) text += " \t\n"[pick(3)];
        if (pick(3) == 0) text += "+-"[pick(2)];
        digits(text, pick(4) == 0 ? 22 : 9);
        if (pick(2) == 0) {
            text += '.';
            digits(text, pick(4) == 0 ? 22 : 9);
        }
        if (pick(6) == 0) {
            text += "eE"[pick(2)];
            if (pick(2) == 0) text += "+-"[pick(2)];
            digits(text, 3);
        }
        if (pick(5) == 0) text += std::string(" x.e5-(")[pick(7)];
        ExpectStrtodReading(text);
        if (HasFatalFailure()) return;
    }
}

TEST(NumberReading, NonFiniteAndTooLargeAreRefused) {
    const char* notFinite[] = {"nan", "NAN", "-nan", "nan(0x1)", "inf", "-inf", "+INF",
                               "Infinity", " inf", "1e999", "-1e999", "1e309"};
    for (const char* t : notFinite) {
        double v = -1;
        EXPECT_EQ(ReadFiniteNumber(t, v), NumberReading::NotFinite) << t;
        EXPECT_EQ(v, 0) << t;
        int i = -1;
        EXPECT_EQ(ReadFiniteInt(t, i), NumberReading::NotFinite) << t;
        EXPECT_EQ(i, 0) << t;
    }
    const char* tooLarge[] = {"1e300", "-1e300", "1000000001", "99999999999"};
    for (const char* t : tooLarge) {
        double v = -1;
        EXPECT_EQ(ReadFiniteNumber(t, v), NumberReading::TooLarge) << t;
        EXPECT_EQ(v, 0) << t;
    }
    double v = 0;
    EXPECT_EQ(ReadFiniteNumber("15", v, 10), NumberReading::TooLarge);
    EXPECT_EQ(ReadFiniteNumber("-10", v, 10), NumberReading::Ok);
    EXPECT_EQ(CheckedNumber("nan"), 0);
    EXPECT_EQ(CheckedNumber("0.10(MPa)"), 0.1);
}

TEST(NumberReading, WholeNumbersDropDecimalsLikeAtoi) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"20.7", 20}, {"-3", -3}, {"1e3", 1}, {"0x10", 0}, {"", 0}, {"65", 65}};
    for (const Case& c : cases) {
        int v = -1;
        EXPECT_EQ(ReadFiniteInt(c.text, v), NumberReading::Ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(NumberReading, CommaDecimalLocaleDoesNotChangeTheReading) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    double v = 0;
    EXPECT_EQ(ReadFiniteNumber("2.5", v), NumberReading::Ok);
    EXPECT_EQ(v, 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberReading, MessagesQuoteAShortenedText) {
    EXPECT_EQ(QuotedInput("1e999"), "1e999");
    std::string longText(100, '9');
    EXPECT_EQ(QuotedInput(longText), std::string(40, '9') + "...");
    // Never half a character: 13 three-byte characters are 39 bytes, the 14th is cut whole.
    std::string chinese;
    for (int i = 0; i < 20; ++i) chinese += "管";
    EXPECT_EQ(QuotedInput(chinese), chinese.substr(0, 39) + "...");
    EXPECT_EQ(LimitText(kLargestSensibleNumber), "1000000000");
}

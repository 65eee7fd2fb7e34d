#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <climits>
#include <cstdio>

#include "text/text.h"

using namespace vexal;

TEST(Text, GbkBytesOfChineseAreTheCodePageBytes) {
    // 给水 is B8F8 CBAE in code page 936.
    EXPECT_EQ(Utf8ToGbk("给水"), "\xB8\xF8\xCB\xAE");
    EXPECT_EQ(GbkToUtf8("\xB8\xF8\xCB\xAE"), "给水");
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk("300(L/人.d) α值 ℃ m³")), "300(L/人.d) α值 ℃ m³");
}

TEST(Text, CharactersOutsideGbkSurviveThroughGb18030) {
    const std::string rare = "𠀀 € ✓";
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(rare)), rare);
}

TEST(Text, DamagedBytesNeverStopDecoding) {
    // A lone lead byte and an invalid byte: replaced, the rest decoded.
    std::string out = GbkToUtf8(std::string("A\xFF" "B\xB8", 4));
    EXPECT_EQ(out.substr(0, 1), "A");
    EXPECT_NE(out.find('B'), std::string::npos);
    EXPECT_EQ(Utf8ToGbk(std::string("x\xC3", 2)), "x?");
}

struct NumberCase {
    const char* text;
    double value;
    int integer;
};

TEST(Text, NumbersReadWithTheCLibraryMeaning) {
    const NumberCase cases[] = {
        {"2.5", 2.5, 2},         {"  0.10(MPa)", 0.10, 0}, {"300(L/人.d)", 300, 300},
        {"", 0, 0},              {"abc", 0, 0},            {"-3.5e1x", -35, -3},
        {"+7", 7, 7},            {"1.", 1, 1},             {".5", 0.5, 0},
        {"\t12abc", 12, 12},     {"- 4", 0, 0},            {"99999999999", 99999999999.0, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ReadDouble(c.text), c.value);
        EXPECT_EQ(ReadInt(c.text), c.integer);
    }
}

TEST(Text, FormatsLikePrintf) {
    EXPECT_EQ(Format("%0.2f", 2.5), "2.50");
    EXPECT_EQ(Format("%0.1f(人)", 3.5), "3.5(人)");
    EXPECT_EQ(Format("%0.0f(L/人.d)", 300.0), "300(L/人.d)");
    EXPECT_EQ(Format("第 %d 行: 当量= %0.2f 不能小于零!", 3, -1.0), "第 3 行: 当量= -1.00 不能小于零!");
    std::string longText(5000, 'x');
    EXPECT_EQ(Format("%s", longText.c_str()), longText);
}

// The common formats are written without printf; they must still give
// printf's text for every value, exact binary ties included.
TEST(Text, FastFormatsGivePrintfTextForEveryValue) {
    std::mt19937_64 rng(14);
    const char* formats[] = {"%0.2f", "%.1f", "%0.3f", "%0.4f", "%.0f", "%f",   "%0.1f(人)",
                             "压力%.3fMPa", "%0.6f", "%0.5f", "%0.8f", "%0.9f", "%0.10f"};
    auto check = [&](const char* f, double v) {
        char want[512];
        std::snprintf(want, sizeof want, f, v);
        ASSERT_EQ(Format(f, v), want) << f << " of " << std::hexfloat << v;
    };
    std::uniform_real_distribution<double> moderate(-1e6, 1e6);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 8000; ++i) {
        uint64_t bits = rng();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        double values[] = {
            std::isfinite(any) ? any : 0.0,
            moderate(rng),
            std::ldexp(moderate(rng), exponent(rng)),
            // Exact binary ties at the printed precision: k/8 has three
            // decimals ending in 5, k/32 five, k/2 one.
            static_cast<double>(static_cast<int64_t>(rng() % 200001) - 100000) / 8,
            static_cast<double>(static_cast<int64_t>(rng() % 200001) - 100000) / 32,
            static_cast<double>(static_cast<int64_t>(rng() % 2001) - 1000) / 2,
            // Decimal texts that sit near a tie after conversion.
            ReadDouble(std::to_string(rng() % 100000) + "." + std::to_string(rng() % 1000) + "5"),
        };
        for (double v : values)
            for (const char* f : formats) check(f, v);
    }
    // Also the edges of the quick way: 2^32 after scaling, eight whole
    // digits, and rounding up into a ninth.
    for (double v : {0.0, -0.0, -0.001, -0.005, 0.005, 0.015, 1e308, -1e308, 5e-324, 0.5, 1.5, 2.5, 4294967295.5,
                     429496.72955, 42949.672955, 99999999.5, 99999999.994, 99999999.996, -99999999.996, 1e8, 1e9,
                     999999999.9999999, 0.999999995, 9.9999999995})
        for (const char* f : formats) check(f, v);
    // Non-finite values keep printf's own spelling.
    for (double v : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL})
        for (const char* f : formats) check(f, v);
    for (int v : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        for (const char* f : {"%d", "%0d", "第 %d 行"}) {
            char want[64];
            std::snprintf(want, sizeof want, f, v);
            EXPECT_EQ(Format(f, v), want);
        }
    }
    // Formats the fast path does not take still come out right.
    EXPECT_EQ(Format("%5.1f|%-4d|%%|%03d", 2.25, 7, 5), "  2.2|7   |%|005");
    EXPECT_EQ(Format("%.123f", 0.5).size(), 125u);
}

TEST(Text, CommaDecimalLocaleChangesNothing) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // Prove the locale really uses a comma, so the checks below mean something.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    EXPECT_STREQ(probe, "2,5");
    EXPECT_DOUBLE_EQ(ReadDouble("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(ReadDouble("0.050(MPa)"), 0.05);
    EXPECT_EQ(Format("%0.2f", 2.5), "2.50");
    EXPECT_EQ(Format("%0.4f", 0.0123), "0.0123");
    EXPECT_EQ(Format("%5.2f", 0.5), " 0.50");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, UpperCasingTouchesAsciiLettersOnly) {
    EXPECT_EQ(UpperAscii("a1-j9 给水z"), "A1-J9 给水Z");
    EXPECT_TRUE(EqualsIgnoreAsciiCase("管径\n(dn)", "管径\n(DN)"));
    EXPECT_FALSE(EqualsIgnoreAsciiCase("DN", "DN "));
}

TEST(Text, CharactersWithoutAGb18030CodeAreReportedNotReplaced) {
    // The private-use characters this system's GB18030 tables cannot map.
    const unsigned unmapped[] = {0xE78D, 0xE78E, 0xE78F, 0xE790, 0xE791, 0xE792, 0xE793, 0xE794,
                                 0xE795, 0xE796, 0xE816, 0xE817, 0xE818, 0xE81E, 0xE826, 0xE82B,
                                 0xE82C, 0xE831, 0xE832, 0xE83B, 0xE843, 0xE854, 0xE855, 0xE864};
    for (unsigned cp : unmapped) {
        const std::string ch{static_cast<char>(0xE0 | (cp >> 12)),
                             static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                             static_cast<char>(0x80 | (cp & 0x3F))};
        std::string gbk, bad;
        EXPECT_FALSE(Utf8ToGbkExact("管" + ch + "径", gbk, &bad)) << std::hex << cp;
        EXPECT_EQ(bad, ch) << std::hex << cp;
        EXPECT_EQ(UnstorableChar("管" + ch), ch);
    }
    std::string gbk, bad;
    EXPECT_FALSE(Utf8ToGbkExact(std::string("ab\xC3", 3), gbk, &bad));
    EXPECT_EQ(bad, "\\xC3");
    // Everything else is stored exactly, control characters and rare ones included.
    const std::string fine = std::string("给水 α ℃ m³ 𠀀 € \n\t\x01\x1F", 31) + std::string(1, '\0');
    EXPECT_TRUE(Utf8ToGbkExact(fine, gbk, &bad));
    EXPECT_EQ(gbk, Utf8ToGbk(fine));
    EXPECT_EQ(UnstorableChar(fine), "");
    EXPECT_EQ(UnstorableChar(""), "");
}

/*
 * Tests the parameters, captions and stored keys of CGS2ManageData. Codes 121 and 131 give input
 * grids, with one more column when m_nCalType is 1, while 122 and 132 give 12-column result grids
 * whatever the formula or building index. Keys are checked in record order. AfterRead derives
 * m_nMaterial from m_strMaterial's position in a 12-item older supply list, falling back to 0, and
 * CopyFrom carries both the text and the derived index across.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/gs2/gs2_manage_data.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

TEST(CGS2ManageDataTest, NewSystemHasTheDefaultsOfBuildingTypeZero) {
    CGS2ManageData d;
    EXPECT_EQ(d.m_strSystemName, "给水系统一");
    EXPECT_EQ(d.m_nManageType, 121);
    EXPECT_EQ(d.GetRole(), Role::Raw);
    EXPECT_EQ(d.m_nName, 0);
    EXPECT_EQ(d.m_nCalType, 0);
    EXPECT_EQ(d.m_strSperateN, "643");
    EXPECT_EQ(d.m_strB, "0.00313");
    EXPECT_EQ(d.m_strMo, "0.0405");
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_nStartP, 4);
    EXPECT_EQ(d.m_strMaterial, "给水塑料管(UPVC)0.6MPa");
    // Position in the 12-item older supply list, not in the current one.
    EXPECT_EQ(d.m_nMaterial, 2);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    // ColumnCount is one more than the six captions this code lists; CaptionList below shows the
    // same count of 7.
    EXPECT_EQ(d.ColumnCount(), 7);
}

TEST(CGS2ManageDataTest, CaptionsByCodeAndFormula) {
    const Captions raw{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                       "控制流速\n(m/s)"};
    Captions rawValve = raw;
    rawValve.push_back("自闭阀?\n(0有 1无)");
    const Captions result{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                          "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)",
                          "水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
    struct Case {
        int code;
        int calType;
        int name;
        const Captions* expected;
        int columns;
    };
    // The cases with building index 10 or 4 give the same captions as index 0, so only the code
    // and, for input codes, the formula choose the column set.
    const Case cases[] = {
        {121, 0, 0, &raw, 7},       {121, 1, 0, &rawValve, 8},   {131, 0, 0, &raw, 7},
        {131, 1, 0, &rawValve, 8},  {121, 1, 10, &rawValve, 8}, {122, 0, 0, &result, 12},
        {122, 1, 0, &result, 12},   {132, 0, 0, &result, 12},    {132, 1, 4, &result, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " formula " << c.calType
                                        << " building " << c.name);
        CGS2ManageData d;
        d.m_nManageType = c.code;
        d.m_nCalType = c.calType;
        d.m_nName = c.name;
        // Captions takes the code as an argument, but ColumnCount takes none, so m_nManageType is
        // set as well for it to see the same code.
        EXPECT_EQ(d.Captions(c.code), *c.expected);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

TEST(CGS2ManageDataTest, CaptionListOfANewSystem) {
    CGS2ManageData d;
    // The column count comes first, then the captions joined by commas, each keeping its embedded
    // newline.
    EXPECT_EQ(d.CaptionList(), "7,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s)");
}

TEST(CGS2ManageDataTest, KeysInRecordOrder) {
    struct Expected {
        const char* key;
        KeyKind kind;
        bool written;
        bool read;
        KeyPlace place;
    };
    const auto B = KeyPlace::BeforeCaptions;
    // Material is the only key written but not read back; AfterRead rebuilds its index from
    // strMaterial, the one key stored after the captions.
    const Expected expected[] = {
        {"Name", KeyKind::Int, true, true, B},
        {"CalType", KeyKind::Int, true, true, B},
        {"SperateN", KeyKind::Text, true, true, B},
        {"B", KeyKind::Text, true, true, B},
        {"Mo", KeyKind::Text, true, true, B},
        {"Material", KeyKind::Int, true, false, B},
        {"MaxV", KeyKind::Int, true, true, B},
        {"StartP", KeyKind::Int, true, true, B},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CGS2ManageData d;
    const auto& keys = d.Keys();
    // ASSERT stops the test if the counts differ, so the loop never indexes past the end of
    // expected.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].written, expected[i].written);
        EXPECT_EQ(keys[i].read, expected[i].read);
        EXPECT_EQ(keys[i].place, expected[i].place);
    }
}

TEST(CGS2ManageDataTest, KeyTextsOfANewSystem) {
    const std::pair<const char*, const char*> expected[] = {
        {"Name", "0"},   {"CalType", "0"}, {"SperateN", "643"}, {"B", "0.00313"},
        {"Mo", "0.0405"}, {"Material", "2"}, {"MaxV", "0"},     {"StartP", "4"},
        {"strMaterial", "给水塑料管(UPVC)0.6MPa"},
    };
    CGS2ManageData d;
    for (const auto& [key, text] : expected) {
        SCOPED_TRACE(key);
        // ASSERT_GE stops the test on a negative FindKey result, so the size_t cast never turns it
        // into a huge index.
        int i = d.FindKey(key);
        ASSERT_GE(i, 0);
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(i)), text);
    }
}

TEST(CGS2ManageDataTest, EachKeyIsBoundToItsOwnMember) {
    CGS2ManageData d;
    auto set = [&](const char* key, const char* text) {
        int i = d.FindKey(key);
        // Inside a lambda an ASSERT only returns from the lambda, so a missing key is reported and
        // the test goes on. Material is not set here because it is never read from its key.
        ASSERT_GE(i, 0) << key;
        d.SetKeyText(static_cast<size_t>(i), text);
    };
    set("Name", "4");
    set("CalType", "1");
    set("SperateN", "100");
    set("B", "0.0091");
    set("Mo", "1.042");
    set("MaxV", "7");
    set("StartP", "9");
    set("strMaterial", "衬塑钢管");
    EXPECT_EQ(d.m_nName, 4);
    EXPECT_EQ(d.m_nCalType, 1);
    EXPECT_EQ(d.m_strSperateN, "100");
    EXPECT_EQ(d.m_strB, "0.0091");
    EXPECT_EQ(d.m_strMo, "1.042");
    EXPECT_EQ(d.m_nMaxV, 7);
    EXPECT_EQ(d.m_nStartP, 9);
    EXPECT_EQ(d.m_strMaterial, "衬塑钢管");
}

TEST(CGS2ManageDataTest, MaterialIndexComesFromTheOlderSupplyList) {
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"普通镀锌钢管", 0},
        {"PP-R(1.6MPa)", 5},
        {"衬塑钢管", 11},
        {"PPR(1.6MPa)", 0},  // the current edition's spelling is not in this list
        {"铜管", 0},          // nor is a material only the newer list offers
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGS2ManageData d;
        // The preset 7 means a result of 0 shows that AfterRead wrote the fallback rather than
        // leaving the old index.
        d.m_nMaterial = 7;
        d.m_strMaterial = c.name;
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.index);
    }
}

TEST(CGS2ManageDataTest, CopyFromTakesEveryParameterAndTheDerivedIndex) {
    CGS2ManageData src;
    src.m_strSystemName = "办公楼给水";
    src.m_nName = 4;
    src.m_nCalType = 1;
    src.m_strSperateN = "100";
    src.m_strB = "0.0091";
    src.m_strMo = "1.042";
    src.m_nMaxV = 3;
    src.m_nStartP = 6;
    src.m_strMaterial = "PEX(1.0MPa)";
    // AfterRead on the source derives index 9 for "PEX(1.0MPa)" before the copy, so the
    // destination's expected index comes from the source.
    src.AfterRead();
    CGS2ManageData dst;
    dst.CopyFrom(src);
    EXPECT_EQ(dst.m_strSystemName, "办公楼给水");
    EXPECT_EQ(dst.m_nName, 4);
    EXPECT_EQ(dst.m_nCalType, 1);
    EXPECT_EQ(dst.m_strSperateN, "100");
    EXPECT_EQ(dst.m_strB, "0.0091");
    EXPECT_EQ(dst.m_strMo, "1.042");
    EXPECT_EQ(dst.m_nMaxV, 3);
    EXPECT_EQ(dst.m_nStartP, 6);
    EXPECT_EQ(dst.m_strMaterial, "PEX(1.0MPa)");
    EXPECT_EQ(dst.m_nMaterial, 9);
    // m_nCalType 1 on the default code 121 gives the eight-column input grid.
    EXPECT_EQ(dst.ColumnCount(), 8);
}

}  // namespace
}  // namespace vexal

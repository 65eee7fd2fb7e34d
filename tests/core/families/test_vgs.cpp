/*
 * Tests the water supply family CVGSManageData: the defaults of a new system, the captions and
 * column count chosen by manage-type code and formula, the key table in record order, and its
 * binding to members. Keys are found by name with FindKey and read or written by index through
 * GetKeyText and SetKeyText. AfterRead recomputes the material index from the material name, and
 * CopyResult passes the parameters on to a result system. The expected captions double as the
 * stored file headers, so a change here must match the files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/vgs/vgs_manage_data.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

// Code 101 is one of the raw input layouts. Its result layouts are 102 and 112, as
// CaptionsByCodeAndFormula shows. The nine columns are one more than the eight captions of the
// formula 0 input layout.
TEST(CVGSManageDataTest, NewSystemIsADwellingOfType3WithItsPresets) {
    CVGSManageData d;
    EXPECT_EQ(d.m_strSystemName, "给水系统一");
    EXPECT_EQ(d.m_nManageType, 101);
    EXPECT_EQ(d.GetRole(), Role::Raw);
    EXPECT_EQ(d.m_nFormula, 0);
    EXPECT_EQ(d.m_nName, 2);
    EXPECT_EQ(d.m_strAEdit, "1.10");
    EXPECT_EQ(d.m_strKEdit, "0.0050");
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_nStartP, 4);
    EXPECT_EQ(d.m_strMaterial, "给水塑料管(UPVC)0.6MPa");
    EXPECT_EQ(d.m_nMaterial, 2);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    EXPECT_EQ(d.ColumnCount(), 9);
}

// In every case ColumnCount is one more than the caption count, which allows for the row-number
// column. For example, formula 0 input has 8 captions and 9 columns, and formula 1 result has 11
// captions and 12 columns. Formula 0 adds the α and Κ columns in both input and result layouts.
// The building index (2, 8 or 10) never changes the layout.
TEST(CVGSManageDataTest, CaptionsByCodeAndFormula) {
    const Captions raw1{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                        "控制流速\n(m/s)"};
    Captions raw0 = raw1;
    raw0.insert(raw0.end(), {"α值", "Κ值"});
    const Captions result0{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                           "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)",
                           "α值", "Κ值", "水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
    const Captions result1{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                           "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)",
                           "水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
    struct Case {
        int code;
        int formula;
        int name;
        const Captions* expected;
        int columns;
    };
    const Case cases[] = {
        {101, 0, 2, &raw0, 9},      {101, 1, 2, &raw1, 7},      {111, 0, 2, &raw0, 9},
        {111, 1, 2, &raw1, 7},      {101, 0, 8, &raw0, 9},      {102, 0, 2, &result0, 14},
        {102, 1, 2, &result1, 12},  {112, 0, 2, &result0, 14},  {112, 1, 10, &result1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " formula " << c.formula
                                        << " building " << c.name);
        CVGSManageData d;
        // ColumnCount takes no argument, so the members are set here to put the system itself in
        // the case's state, not just the Captions call.
        d.m_nManageType = c.code;
        d.m_nFormula = c.formula;
        d.m_nName = c.name;
        EXPECT_EQ(d.Captions(c.code), *c.expected);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

TEST(CVGSManageDataTest, KCaptionUsesTheGreekCapitalKappa) {
    CVGSManageData d;
    // U+039A, not the Latin K: stored files carry this exact header.
    EXPECT_EQ(d.Captions(101).back(), "\xCE\x9A\xE5\x80\xBC");
    // The list starts with the column count (9), followed by the eight captions, all joined by
    // commas.
    EXPECT_EQ(d.CaptionList(),
              "9,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s),α值,Κ值");
}

// The keys must stay in this order and with these kinds, since this is the order of a stored
// record. Six keys come before the captions and only strMaterial comes after them. All seven keys
// are both written and read.
TEST(CVGSManageDataTest, KeysInRecordOrder) {
    struct Expected {
        const char* key;
        KeyKind kind;
        bool written;
        bool read;
        KeyPlace place;
    };
    const auto B = KeyPlace::BeforeCaptions;
    const Expected expected[] = {
        {"Formula", KeyKind::Int, true, true, B},
        {"MaxV", KeyKind::Int, true, true, B},
        {"Name", KeyKind::Int, true, true, B},
        {"StartP", KeyKind::Int, true, true, B},
        {"AEdit", KeyKind::Text, true, true, B},
        {"KEdit", KeyKind::Text, true, true, B},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CVGSManageData d;
    const auto& keys = d.Keys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].written, expected[i].written);
        EXPECT_EQ(keys[i].read, expected[i].read);
        EXPECT_EQ(keys[i].place, expected[i].place);
    }
    // This edition never stored a material index.
    EXPECT_EQ(d.FindKey("Material"), -1);
}

// Each text is how a new system's member shows through its key: int members as plain decimals, and
// text members verbatim, so "0.0050" keeps its trailing zero.
TEST(CVGSManageDataTest, KeyTextsOfANewSystem) {
    const std::pair<const char*, const char*> expected[] = {
        {"Formula", "0"},  {"MaxV", "0"},       {"Name", "2"},
        {"StartP", "4"},   {"AEdit", "1.10"},   {"KEdit", "0.0050"},
        {"strMaterial", "给水塑料管(UPVC)0.6MPa"},
    };
    CVGSManageData d;
    for (const auto& [key, text] : expected) {
        SCOPED_TRACE(key);
        int i = d.FindKey(key);
        ASSERT_GE(i, 0);
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(i)), text);
    }
}

// Each key writes a different member, so a key bound to the wrong member shows up here. Text keys
// keep the text as given, so "0" is not reformatted to the four-decimal style of the preset.
TEST(CVGSManageDataTest, EachKeyIsBoundToItsOwnMember) {
    CVGSManageData d;
    auto set = [&](const char* key, const char* text) {
        int i = d.FindKey(key);
        ASSERT_GE(i, 0) << key;
        d.SetKeyText(static_cast<size_t>(i), text);
    };
    set("Formula", "1");
    set("MaxV", "5");
    set("Name", "6");
    set("StartP", "8");
    set("AEdit", "1.5");
    set("KEdit", "0");
    set("strMaterial", "普通镀锌钢管");
    EXPECT_EQ(d.m_nFormula, 1);
    EXPECT_EQ(d.m_nMaxV, 5);
    EXPECT_EQ(d.m_nName, 6);
    EXPECT_EQ(d.m_nStartP, 8);
    EXPECT_EQ(d.m_strAEdit, "1.5");
    EXPECT_EQ(d.m_strKEdit, "0");
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
}

// m_nMaterial is set to 5 first, so each expected index must come from AfterRead and cannot be
// left over. Names missing from the older list, such as one offered only by the newer form or an
// unknown name, give 0.
TEST(CVGSManageDataTest, MaterialIndexComesFromTheOlderSupplyList) {
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"普通镀锌钢管", 0},
        {"给水铸铁管", 1},
        {"PEX(0.6MPa)", 8},
        {"加厚镀锌钢管", 0},  // offered only by the newer form
        {"unknown", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVGSManageData d;
        d.m_nMaterial = 5;
        d.m_strMaterial = c.name;
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.index);
    }
}

// AfterRead runs on the source first so that its material index is derived before the copy.
TEST(CVGSManageDataTest, CopyResultMakesAResultWithTheSameParameters) {
    CVGSManageData src;
    src.m_nFormula = 1;
    src.m_nName = 6;
    src.m_strAEdit = "1.5";
    src.m_strKEdit = "0";
    src.m_nMaxV = 2;
    src.m_nStartP = 3;
    src.m_strMaterial = "铝塑复合管";
    src.AfterRead();
    CVGSManageData dst;
    src.CopyResult(dst);
    // 102 is the result layout of raw code 101, and with formula 1 it has 12 columns, the same
    // count as the formula 1 result case above.
    EXPECT_EQ(dst.m_nManageType, 102);
    EXPECT_EQ(dst.m_nFormula, 1);
    EXPECT_EQ(dst.m_nName, 6);
    EXPECT_EQ(dst.m_strAEdit, "1.5");
    EXPECT_EQ(dst.m_strKEdit, "0");
    EXPECT_EQ(dst.m_nMaxV, 2);
    EXPECT_EQ(dst.m_nStartP, 3);
    EXPECT_EQ(dst.m_strMaterial, "铝塑复合管");
    EXPECT_EQ(dst.m_nMaterial, 10);
    EXPECT_EQ(dst.ColumnCount(), 12);
}

}  // namespace
}  // namespace vexal

/*
 * Tests for CRS3ManageData covering its default field values, its column captions and counts, its
 * ordered key table and text binding, the material index derived from the material name, and
 * CopyFrom. Each test builds its own object, so no state is shared between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/rs3/rs3_manage_data.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

TEST(CRS3ManageDataTest, NewSystemHasTheHotWaterDefaults) {
    CRS3ManageData d;
    EXPECT_EQ(d.m_strSystemName, "热水系统一");
    EXPECT_EQ(d.m_nManageType, 341);
    EXPECT_EQ(d.GetRole(), Role::Raw);
    EXPECT_EQ(d.m_nName, 6);
    EXPECT_EQ(d.m_nCalType, 0);
    EXPECT_EQ(d.m_strA, "2.5");  // building 6's α
    EXPECT_EQ(d.m_strDayUse, "80(L/人.d)");
    EXPECT_EQ(d.m_strUseNumber, "42.0(人)");
    EXPECT_EQ(d.m_strKH, "4.00");
    EXPECT_EQ(d.m_strAllN, "30.00");
    EXPECT_EQ(d.m_strUo, "2.59");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_EQ(d.m_strMaterial, "铜管");
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_nStartP, 4);
    EXPECT_EQ(d.m_strMaxTemp, "60℃");
    EXPECT_EQ(d.m_strMinTemp, "50℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.7");
    EXPECT_EQ(d.m_strEnvTemp, "20℃");
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    // With no rows, the hydraulic mode and building 6, the count is 8: six shared columns, one α
    // column and one more beyond the captions.
    EXPECT_EQ(d.ColumnCount(), 8);
}

// Input captions depend on the calculation mode and on whether the building is 0. Result captions
// depend on the code as well.
TEST(CRS3ManageDataTest, CaptionsByCodeModeAndBuilding) {
    const Captions head{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                        "控制流速\n(m/s)"};
    // Input layout: six shared captions, then the Uo column for building 0 or the α column for any
    // other building.
    Captions rawDwelling = head;
    rawDwelling.push_back("平均出流概率\nUo(%)");
    Captions rawOther = head;
    rawOther.push_back("α值");
    // Heat-loss mode (calType 1) appends two more input captions, giving 9 captions and 10
    // columns.
    Captions heatDwelling = rawDwelling;
    heatDwelling.insert(heatDwelling.end(), {"保温系数", "环境温度\n℃"});
    Captions heatOther = rawOther;
    heatOther.insert(heatOther.end(), {"保温系数", "环境温度\n℃"});

    // Hydraulic result layout: 8 leading captions, then either the Uo and αc pair (building 0) or
    // one α caption, then 3 pressure captions. That gives 13 or 12 captions.
    const Captions resHead{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                           "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)"};
    const Captions resTail{"水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
    Captions resDwelling = resHead;
    resDwelling.insert(resDwelling.end(), {"出流概率\nUo(%)", "系数\nαc值"});
    resDwelling.insert(resDwelling.end(), resTail.begin(), resTail.end());
    Captions resOther = resHead;
    resOther.push_back("α值");
    resOther.insert(resOther.end(), resTail.begin(), resTail.end());
    // The heat-loss result layout has 17 captions and does not vary with the building. Cases for
    // buildings 0, 6 and 7 all expect it.
    const Captions resHeat{"前编\n号",      "后编\n号",       "管长\n(m)",      "管径\n(DN)",
                           "保温\n系数",    "正、侧\n因素",   "起点\n水温℃",   "终点\n水温℃",
                           "平均\n水温℃",   "气温\n℃",        "温差\n△t℃",     "每米\n△W",
                           "正、侧\nW",     "累计\nΣM",       "循环流\n量(l/h)", "复核起\n水温℃",
                           "复核终\n水温℃"};

    struct Case {
        int code;
        int calType;
        int name;
        const Captions* expected;
        int columns;
    };
    // In every case, ColumnCount is one more than the caption count. For example, 7 raw captions
    // give 8 columns, 13 dwelling result captions give 14, and 17 heat result captions give 18.
    const Case cases[] = {
        {341, 0, 0, &rawDwelling, 8},  {341, 0, 6, &rawOther, 8},
        {341, 0, 1, &rawOther, 8},     {341, 1, 0, &heatDwelling, 10},
        {341, 1, 7, &heatOther, 10},   {345, 0, 0, &rawDwelling, 8},
        {345, 0, 3, &rawOther, 8},     {345, 1, 0, &heatDwelling, 10},
        {345, 1, 6, &heatOther, 10},   {342, 0, 0, &resDwelling, 14},
        {342, 0, 6, &resOther, 13},    {342, 1, 0, &resHeat, 18},
        {342, 1, 6, &resHeat, 18},     {346, 0, 0, &resDwelling, 14},
        {346, 0, 2, &resOther, 13},    {346, 1, 7, &resHeat, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.calType
                                        << " building " << c.name);
        // A fresh object per case keeps one case's fields from leaking into the next.
        CRS3ManageData d;
        d.m_nManageType = c.code;
        d.m_nCalType = c.calType;
        d.m_nName = c.name;
        // Captions takes the code as an argument, separately from m_nManageType. Both are set to
        // the same value here.
        EXPECT_EQ(d.Captions(c.code), *c.expected);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

// The list starts with the column count, then the captions joined by commas, keeping their
// embedded newlines.
TEST(CRS3ManageDataTest, CaptionListOfANewSystem) {
    CRS3ManageData d;
    EXPECT_EQ(d.CaptionList(),
              "8,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s),α值");
}

TEST(CRS3ManageDataTest, KeysInRecordOrder) {
    struct Expected {
        const char* key;
        KeyKind kind;
        bool written;
        bool read;
        KeyPlace place;
    };
    const auto B = KeyPlace::BeforeCaptions;
    // Material is written but not read back; its index comes from the strMaterial name instead, as
    // the AfterRead test shows. strMaterial is the only key placed after the captions.
    const Expected expected[] = {
        {"Name", KeyKind::Int, true, true, B},
        {"CalType", KeyKind::Int, true, true, B},
        {"A", KeyKind::Text, true, true, B},
        {"DayUse", KeyKind::Text, true, true, B},
        {"UseNumber", KeyKind::Text, true, true, B},
        {"KH", KeyKind::Text, true, true, B},
        {"AllN", KeyKind::Text, true, true, B},
        {"Uo", KeyKind::Text, true, true, B},
        {"Material", KeyKind::Int, true, false, B},
        {"MaxV", KeyKind::Int, true, true, B},
        {"StartP", KeyKind::Int, true, true, B},
        {"MaxTemp", KeyKind::Text, true, true, B},
        {"MinTemp", KeyKind::Text, true, true, B},
        {"KeepRatio", KeyKind::Text, true, true, B},
        {"EnvTemp", KeyKind::Text, true, true, B},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CRS3ManageData d;
    const auto& keys = d.Keys();
    // ASSERT rather than EXPECT, so the loop never indexes past the expected table when the sizes
    // differ.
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

TEST(CRS3ManageDataTest, KeyTextsOfANewSystem) {
    const std::pair<const char*, const char*> expected[] = {
        {"Name", "6"},          {"CalType", "0"},        {"A", "2.5"},
        {"DayUse", "80(L/人.d)"}, {"UseNumber", "42.0(人)"}, {"KH", "4.00"},
        {"AllN", "30.00"},      {"Uo", "2.59"},          {"Material", "0"},
        {"MaxV", "0"},          {"StartP", "4"},         {"MaxTemp", "60℃"},
        {"MinTemp", "50℃"},     {"KeepRatio", "0.7"},    {"EnvTemp", "20℃"},
        {"strMaterial", "铜管"},
    };
    CRS3ManageData d;
    for (const auto& [key, text] : expected) {
        SCOPED_TRACE(key);
        // FindKey gives a negative index for an unknown key. The ASSERT stops the case before that
        // index is cast to size_t.
        int i = d.FindKey(key);
        ASSERT_GE(i, 0);
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(i)), text);
    }
}

// Each key gets a value that differs from its default and from every other key, so two keys bound
// to one member would show up as a mismatch. Material is left out because it is not read.
TEST(CRS3ManageDataTest, EachKeyIsBoundToItsOwnMember) {
    CRS3ManageData d;
    auto set = [&](const char* key, const char* text) {
        int i = d.FindKey(key);
        ASSERT_GE(i, 0) << key;
        d.SetKeyText(static_cast<size_t>(i), text);
    };
    set("Name", "3");
    set("CalType", "1");
    set("A", "1.8");
    set("DayUse", "100(L/人.d)");
    set("UseNumber", "10.0(人)");
    set("KH", "2.00");
    set("AllN", "12.50");
    set("Uo", "3.10");
    set("MaxV", "4");
    set("StartP", "2");
    set("MaxTemp", "65℃");
    set("MinTemp", "55℃");
    set("KeepRatio", "0.8");
    set("EnvTemp", "15℃");
    set("strMaterial", "衬塑钢管");
    EXPECT_EQ(d.m_nName, 3);
    EXPECT_EQ(d.m_nCalType, 1);
    EXPECT_EQ(d.m_strA, "1.8");
    EXPECT_EQ(d.m_strDayUse, "100(L/人.d)");
    EXPECT_EQ(d.m_strUseNumber, "10.0(人)");
    EXPECT_EQ(d.m_strKH, "2.00");
    EXPECT_EQ(d.m_strAllN, "12.50");
    EXPECT_EQ(d.m_strUo, "3.10");
    EXPECT_EQ(d.m_nMaxV, 4);
    EXPECT_EQ(d.m_nStartP, 2);
    EXPECT_EQ(d.m_strMaxTemp, "65℃");
    EXPECT_EQ(d.m_strMinTemp, "55℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.8");
    EXPECT_EQ(d.m_strEnvTemp, "15℃");
    EXPECT_EQ(d.m_strMaterial, "衬塑钢管");
}

TEST(CRS3ManageDataTest, MaterialIndexComesFromTheHotWaterList) {
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"铜管", 0},
        {"PP-R(1.6MPa)", 2},
        {"普通镀锌钢管", 8},
        {"薄壁不锈钢管(2)", 11},
        {"给水塑料管(UPVC)0.6MPa", 0},  // a cold-water material
        {"PPR(1.6MPa)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRS3ManageData d;
        // The index is preset to 6 so that a result of 0 shows AfterRead overwrote it rather than
        // leaving it alone.
        d.m_nMaterial = 6;
        // A name absent from the list, including the near-miss spelling without the hyphen, yields
        // index 0.
        d.m_strMaterial = c.name;
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.index);
    }
}

TEST(CRS3ManageDataTest, CopyFromTakesEveryParameterAndTheDerivedIndex) {
    CRS3ManageData src;
    src.m_nManageType = 342;
    src.m_nName = 0;
    src.m_nCalType = 1;
    src.m_strUo = "3.10";
    src.m_strKeepRatio = "0.8";
    src.m_strEnvTemp = "15℃";
    src.m_strMaterial = "衬塑钢管";
    // AfterRead derives index 9 from this material name before the copy. The check at the end
    // shows CopyFrom carries the derived index along with the text.
    src.AfterRead();
    CRS3ManageData dst;
    dst.CopyFrom(src);
    EXPECT_EQ(dst.m_nManageType, 342);
    EXPECT_EQ(dst.m_nName, 0);
    EXPECT_EQ(dst.m_nCalType, 1);
    EXPECT_EQ(dst.m_strUo, "3.10");
    EXPECT_EQ(dst.m_strKeepRatio, "0.8");
    EXPECT_EQ(dst.m_strEnvTemp, "15℃");
    EXPECT_EQ(dst.m_strMaterial, "衬塑钢管");
    EXPECT_EQ(dst.m_nMaterial, 9);
    // Code 342 in heat-loss mode gives the 18-column heat result layout, so the copied mode and
    // code both took effect.
    EXPECT_EQ(dst.ColumnCount(), 18);
}

}  // namespace
}  // namespace vexal

/*
 * Tests the carbon dioxide family's data object apart from any calculation. `CreateData` with a
 * family code builds the object, and the tests check its defaults and the caption grid chosen for
 * each code. They also check the ordered key table that names the stored parameters, and that key
 * texts set through `SetKeyText` land in the typed members and survive `CopyFrom`. The two caption
 * vectors are the expected grids. `ColumnCount` is checked as their size plus one, so the count
 * includes one column beyond the captions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/co2/co2_manage_data.h"
#include "project/family_table.h"

namespace vexal {
namespace {

// The ten input-grid captions in column order; a system whose type selects this grid reports 11
// columns, and `CaptionList` prefixes them with that count.
const std::vector<std::string> kCo2Input{
    "前编号",       "后编号",        "管长\n(m)",      "孔口面积\n(mm2)", "弯头\n(只)",
    "三通\n(直通)", "三通\n(侧通)",  "管件当量\n(m)",  "管径\n(DN)",      "高度差\n(m)"};
// The fifteen result-grid captions; result codes report 16 columns.
const std::vector<std::string> kCo2Result{
    "前编\n号",          "后编\n号",         "流量\n(kg/min)", "喷射率\n(kg/min.mm2)",
    "孔口面积\n(mm2)",   "管长\n(m)",        "计算管长\n(m)",  "管径\n(DN)",
    "高度差\n(m)",       "前压\n(MPa)",      "后压\n(MPa)",    "前Y\n(MPa.kg/m3)",
    "后Y\n(MPa.kg/m3)",  "前Z",              "后Z"};

// `FindKey` returns a negative index for an unknown key, so the guard avoids casting -1 to
// `size_t`, and "<missing>" shows up in the failure message instead.
std::string KeyText(const CManageData& d, const char* key) {
    int i = d.FindKey(key);
    return i < 0 ? std::string("<missing>") : d.GetKeyText(static_cast<size_t>(i));
}

TEST(CCO2ManageDataTest, NewSystemHasTheDefaults) {
    auto d = CreateData(801);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(dynamic_cast<CCO2ManageData*>(d.get()), nullptr);
    EXPECT_EQ(d->m_strSystemName, "二氧化碳系统一");
    EXPECT_EQ(d->m_nManageType, 801);
    EXPECT_EQ(d->m_strMaterial, "镀锌无缝钢管");
    EXPECT_TRUE(d->m_inputRows.empty());
    EXPECT_TRUE(d->m_resultRows.empty());
    EXPECT_FALSE(d->DecodeByCaption());

    struct Case {
        const char* key;
        const char* text;
    };
    // Default key texts carry their units. 420.00 is 1.50 · (0.2 · 350 + 0.7 · 300), and 453.60 is
    // 1.08 · 420, as traced in the calculation tests.
    const Case cases[] = {
        {"DesignThickness", "47.0%"},     {"DesignMatter", "1.50"},
        {"ProtectCubage", "300.0(m3)"},   {"ProtectArea", "350.0(m2)"},
        {"EnvTemp", "20(℃)"},             {"DesignDosage", "420.00(kg)"},
        {"RestoreDosage", "453.60(kg)"},  {"RealDosage", "460.00(kg)"},
        {"StoreCubage", "70.0(L)"},       {"StoreNumber", "10(个)"},
        {"Name", "51"},                   {"FireSystem", "0"},
        {"Press", "0"},                   {"strMaterial", "镀锌无缝钢管"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyText(*d, c.key), c.text) << c.key;
}

// Codes ending in 1 yield the input captions and codes ending in 2 the result captions, whichever
// fire system is set.
TEST(CCO2ManageDataTest, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        int fireSystem;
        const std::vector<std::string>* captions;
    };
    // Local application disables form fields only; the grids stay the same.
    const Case cases[] = {
        {801, 0, &kCo2Input}, {811, 0, &kCo2Input}, {802, 0, &kCo2Result}, {812, 0, &kCo2Result},
        {801, 1, &kCo2Input}, {811, 1, &kCo2Input}, {802, 1, &kCo2Result}, {812, 1, &kCo2Result},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " system " << c.fireSystem);
        auto d = CreateData(c.code);
        ASSERT_NE(d, nullptr);
        // The fire system is set before `Captions` is called, so each case proves the member does
        // not alter the grid. The downcast relies on `CreateData` giving a `CCO2ManageData` for
        // every listed code.
        static_cast<CCO2ManageData&>(*d).m_nFireSystem = c.fireSystem;
        EXPECT_EQ(d->Captions(c.code), *c.captions);
        EXPECT_EQ(d->ColumnCount(), static_cast<int>(c.captions->size()) + 1);
    }
    // A default-constructed system reports the input grid's 11 columns. Changing `m_nManageType`
    // afterwards switches `ColumnCount` to 16 without rebuilding the object, so the count follows
    // the current type on each call.
    CCO2ManageData d;
    EXPECT_EQ(d.ColumnCount(), 11);
    EXPECT_EQ(d.CaptionList(),
              "11,前编号,后编号,管长\n(m),孔口面积\n(mm2),弯头\n(只),三通\n(直通),三通\n(侧通),"
              "管件当量\n(m),管径\n(DN),高度差\n(m)");
    d.m_nManageType = 812;
    EXPECT_EQ(d.ColumnCount(), 16);
}

TEST(CCO2ManageDataTest, KeysInWrittenOrder) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    const Expected expected[] = {
        {"DesignThickness", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"DesignMatter", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"ProtectCubage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"ProtectArea", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"EnvTemp", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"DesignDosage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"RestoreDosage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"RealDosage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"StoreCubage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"StoreNumber", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"Name", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"FireSystem", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"Press", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CCO2ManageData d;
    const auto& keys = d.Keys();
    // ASSERT rather than EXPECT, so the loop below never indexes past `expected` when the key
    // table has a different length.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
        EXPECT_EQ(keys[i].place, expected[i].place);
    }
    // The shared keys are absent from the family's table, so the table holds only the family's own
    // parameters.
    for (const char* base : {"SystemName", "ManageType", "CaptionAllText", "RowCount"})
        EXPECT_EQ(d.FindKey(base), -1) << base;
}

// Int keys are parsed into integer members, while Text keys are stored verbatim, unit suffix
// included. A second object filled by `CopyFrom` must hold the same four values.
TEST(CCO2ManageDataTest, KeyTextsReachTheirMembers) {
    CCO2ManageData d;
    d.SetKeyText(static_cast<size_t>(d.FindKey("Name")), "52");
    d.SetKeyText(static_cast<size_t>(d.FindKey("FireSystem")), "1");
    d.SetKeyText(static_cast<size_t>(d.FindKey("DesignMatter")), "1.20");
    d.SetKeyText(static_cast<size_t>(d.FindKey("RestoreDosage")), "181.44(kg)");
    EXPECT_EQ(d.m_nName, 52);
    EXPECT_EQ(d.m_nFireSystem, 1);
    EXPECT_EQ(d.m_strDesignMatter, "1.20");
    EXPECT_EQ(d.m_strRestoreDosage, "181.44(kg)");

    CCO2ManageData copy;
    copy.CopyFrom(d);
    EXPECT_EQ(copy.m_nName, 52);
    EXPECT_EQ(copy.m_nFireSystem, 1);
    EXPECT_EQ(copy.m_strDesignMatter, "1.20");
    EXPECT_EQ(copy.m_strRestoreDosage, "181.44(kg)");
}

}  // namespace
}  // namespace vexal

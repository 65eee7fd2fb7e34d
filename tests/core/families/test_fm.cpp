/*
 * Tests the heptafluoropropane family's data object the same way as the carbon dioxide one.
 * `CreateData(701)` builds it with defaults, `Captions` maps each code to an input or result grid,
 * and the key table lists thirteen parameters in written order. Key texts reach the typed members
 * and are carried over by `CopyFrom`. `ColumnCount` is checked as the caption count plus one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/fm/fm_manage_data.h"
#include "project/family_table.h"

namespace vexal {
namespace {

// The same ten input captions as the carbon dioxide family; the default type reports 11 columns.
const std::vector<std::string> kFmInput{
    "前编号",       "后编号",        "管长\n(m)",      "孔口面积\n(mm2)", "弯头\n(只)",
    "三通\n(直通)", "三通\n(侧通)",  "管件当量\n(m)",  "管径\n(DN)",      "高度差\n(m)"};
// Fourteen result captions, so result codes report 15 columns and `CaptionList` begins with "15".
const std::vector<std::string> kFmResult{
    "前编\n号",        "后编\n号",      "流量\n(kg/s)",  "喷射率\n(kg/s.cm2)", "孔口面积\n(mm2)",
    "管长\n(m)",       "计算管长\n(m)", "管径\n(DN)",    "容积\n(m3)",         "△P/L\n(MPa/M)",
    "压力降\n(MPa)",   "高度差\n(m)",   "前压\n(MPa)",   "后压\n(MPa)"};

// Guards the negative index `FindKey` gives for an unknown key, so a missing key fails with
// "<missing>" instead of a cast of -1.
std::string KeyText(const CManageData& d, const char* key) {
    int i = d.FindKey(key);
    return i < 0 ? std::string("<missing>") : d.GetKeyText(static_cast<size_t>(i));
}

TEST(CFMManageDataTest, NewSystemHasTheDefaults) {
    auto d = CreateData(701);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(dynamic_cast<CFMManageData*>(d.get()), nullptr);
    EXPECT_EQ(d->m_strSystemName, "七氟丙烷系统一");
    EXPECT_EQ(d->m_nManageType, 701);
    EXPECT_EQ(d->m_strMaterial, "镀锌无缝钢管");
    EXPECT_TRUE(d->m_inputRows.empty());
    EXPECT_TRUE(d->m_resultRows.empty());
    EXPECT_FALSE(d->DecodeByCaption());

    struct Case {
        const char* key;
        const char* text;
    };
    // Default texts carry their units, for example 200.00 kg actual against a design quantity of
    // 190.19 kg stored in four 70 L cylinders.
    const Case cases[] = {
        {"DesignThickness", "8.0%"}, {"ProtectCubage", "300.0(m3)"},
        {"Height", "0(m)"},          {"EnvTemp", "20(℃)"},
        {"Adjust", "1.000"},         {"DesignDosage", "190.19(kg)"},
        {"RealDosage", "200.00(kg)"}, {"StoreCubage", "70.0(L)"},
        {"StoreNumber", "4(个)"},    {"Name", "2"},
        {"Press", "1"},              {"Time", "7(s)"},
        {"strMaterial", "镀锌无缝钢管"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyText(*d, c.key), c.text) << c.key;
}

// Codes ending in 1 give the input grid and codes ending in 2 the result grid.
TEST(CFMManageDataTest, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        int press;
        const std::vector<std::string>* captions;
    };
    // The rated pressure changes the nozzle table, never the columns.
    const Case cases[] = {
        {701, 1, &kFmInput},  {711, 1, &kFmInput},  {702, 1, &kFmResult}, {712, 1, &kFmResult},
        {701, 0, &kFmInput},  {711, 0, &kFmInput},  {702, 0, &kFmResult}, {712, 0, &kFmResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " press " << c.press);
        auto d = CreateData(c.code);
        ASSERT_NE(d, nullptr);
        // Press is set before `Captions`, so the comparison shows it has no effect on the grid.
        // The cast relies on `CreateData` returning a `CFMManageData` for each listed code.
        static_cast<CFMManageData&>(*d).m_nPress = c.press;
        EXPECT_EQ(d->Captions(c.code), *c.captions);
        EXPECT_EQ(d->ColumnCount(), static_cast<int>(c.captions->size()) + 1);
    }
    // Changing `m_nManageType` on an existing object changes `ColumnCount` and `CaptionList`, so
    // both follow the current type.
    CFMManageData d;
    EXPECT_EQ(d.ColumnCount(), 11);
    d.m_nManageType = 702;
    EXPECT_EQ(d.ColumnCount(), 15);
    EXPECT_EQ(d.CaptionList(),
              "15,前编\n号,后编\n号,流量\n(kg/s),喷射率\n(kg/s.cm2),孔口面积\n(mm2),管长\n(m),"
              "计算管长\n(m),管径\n(DN),容积\n(m3),△P/L\n(MPa/M),压力降\n(MPa),高度差\n(m),"
              "前压\n(MPa),后压\n(MPa)");
}

TEST(CFMManageDataTest, KeysInWrittenOrder) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    // Name and Press are the only Int keys; Time is stored as text with its unit. Only strMaterial
    // sits after the captions.
    const Expected expected[] = {
        {"DesignThickness", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"ProtectCubage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"Height", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"EnvTemp", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"Adjust", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"DesignDosage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"RealDosage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"StoreCubage", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"StoreNumber", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"Name", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"Press", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"Time", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CFMManageData d;
    const auto& keys = d.Keys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
        EXPECT_EQ(keys[i].place, expected[i].place);
    }
    // Shared keys are not part of this family's table.
    for (const char* base : {"SystemName", "ManageType", "CaptionAllText", "RowCount"})
        EXPECT_EQ(d.FindKey(base), -1) << base;
}

// "0" for Press parses to the integer 0. Time and StoreNumber keep their unit suffixes verbatim,
// and `CopyFrom` must reproduce all four values.
TEST(CFMManageDataTest, KeyTextsReachTheirMembers) {
    CFMManageData d;
    d.SetKeyText(static_cast<size_t>(d.FindKey("Name")), "33");
    d.SetKeyText(static_cast<size_t>(d.FindKey("Press")), "0");
    d.SetKeyText(static_cast<size_t>(d.FindKey("Time")), "10(s)");
    d.SetKeyText(static_cast<size_t>(d.FindKey("StoreNumber")), "6(个)");
    EXPECT_EQ(d.m_nName, 33);
    EXPECT_EQ(d.m_nPress, 0);
    EXPECT_EQ(d.m_strTime, "10(s)");
    EXPECT_EQ(d.m_strStoreNumber, "6(个)");

    CFMManageData copy;
    copy.CopyFrom(d);
    EXPECT_EQ(copy.m_nName, 33);
    EXPECT_EQ(copy.m_nPress, 0);
    EXPECT_EQ(copy.m_strTime, "10(s)");
    EXPECT_EQ(copy.m_strStoreNumber, "6(个)");
}

}  // namespace
}  // namespace vexal

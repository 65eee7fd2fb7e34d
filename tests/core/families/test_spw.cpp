/*
 * Tests the stored side of CSPWManageData without computing: the defaults of a new object and the
 * factory for code 501, the captions and column count for codes 501, 511, 502 and 512, the ordered
 * key table, how key texts reach the members after AfterRead, and a record round trip. Compared
 * with the CSMManageData tests, there is no outlet-diameter column, and there is a KeepTime key
 * where that set has Diameter and ProtectLength. Each test builds its own object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/spw/spw_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

// Seven input captions, with a column count of 8 expected for the input codes, one more than the
// list.
const Captions kInput{"前编号",       "后编号",      "管长\n(m)",       "管径\n(DN)",
                      "管件当量\n(m)", "高度差\n(m)", "出流?\n(0有 1无)"};
// Fourteen result captions, with a column count of 15 expected for the result codes.
const Captions kResult{"前编\n号",      "后编\n号",      "流量\n(l/s)",   "调整q\n(l/s)",
                       "管径\n(DN)",    "流速\n(m/s)",   "坡度\n(MPa/m)", "管长\n(m)",
                       "管件当量\n(m)", "计算管长\n(m)", "水损\n(MPa)",   "高度\n差(m)",
                       "前压\n(MPa)",   "后压\n(MPa)"};

TEST(CSPWManageData, DefaultsOfANewSystem) {
    CSPWManageData d;
    EXPECT_EQ(d.m_strSystemName, "水喷雾系统一");
    EXPECT_EQ(d.m_nManageType, 501);
    EXPECT_EQ(d.m_nProtectPurpose, 1);
    EXPECT_EQ(d.m_nDesignIntensity, 0);
    EXPECT_EQ(d.m_nKeepTime, 3);
    EXPECT_EQ(d.m_nMaxV, 4);
    EXPECT_EQ(d.m_strStartP, "0.35(MPa)");
    EXPECT_EQ(d.m_strFluxRatio, "32");
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    EXPECT_FALSE(d.DecodeByCaption());
    // CaptionList is the count 8 followed by the seven input captions, joined with commas.
    EXPECT_EQ(d.CaptionList(),
              "8,前编号,后编号,管长\n(m),管径\n(DN),管件当量\n(m),高度差\n(m),出流?\n(0有 1无)");

    auto created = CreateData(501);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CSPWManageData*>(created.get()), nullptr);
}

TEST(CSPWManageData, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        int columns;
        const Captions& captions;
    };
    const Case cases[] = {{501, 8, kInput}, {511, 8, kInput}, {502, 15, kResult},
                          {512, 15, kResult}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CSPWManageData d;
        // ColumnCount reads m_nManageType, so the code is set on the object as well as passed to
        // Captions.
        d.m_nManageType = c.code;
        d.m_nProtectPurpose = 9;  // descriptive only; must not change the columns
        EXPECT_EQ(d.Captions(c.code), c.captions);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

TEST(CSPWManageData, KeysInOrderWithKindsAndFlags) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    // Keys() must follow this order: six parameters before the captions and the material text
    // after them.
    const Expected expected[] = {
        {"ProtectPurpose", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"DesignIntensity", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"KeepTime", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"MaxV", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"StartP", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"FluxRatio", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CSPWManageData d;
    const auto& keys = d.Keys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].place, expected[i].place);
        // Every key is both written and read.
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
    }
}

TEST(CSPWManageData, KeyTextsReachTheirMembers) {
    CSPWManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"ProtectPurpose", "5"}, {"DesignIntensity", "2"},       {"KeepTime", "4"},
        {"MaxV", "0"},           {"StartP", "0.40(MPa)"},        {"FluxRatio", "42"},
        {"strMaterial", "加厚镀锌钢管"}};
    // Values such as 5 for the purpose and 0 for MaxV are stored as given; no range is applied on
    // this path. AfterRead then derives m_nMaterial, which is 1 for "加厚镀锌钢管".
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    d.AfterRead();
    EXPECT_EQ(d.m_nProtectPurpose, 5);
    EXPECT_EQ(d.m_nDesignIntensity, 2);
    EXPECT_EQ(d.m_nKeepTime, 4);
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_strStartP, "0.40(MPa)");
    EXPECT_EQ(d.m_strFluxRatio, "42");
    EXPECT_EQ(d.m_nMaterial, 1);
    // GetKeyText must return the same texts that were set, unchanged.
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
}

TEST(CSPWManageData, RecordRoundTripKeepsParametersAndRows) {
    CSPWManageData src;
    // Only non-default values are checked after reading, so a fall back to the defaults would be
    // caught.
    src.m_nProtectPurpose = 3;
    src.m_nKeepTime = 4;
    src.m_strStartP = "0.45(MPa)";
    SegmentRow row;
    // Cells 4 to 6 are left unset and the row number is 1; whole rows are compared, so both the
    // gaps and the number must survive.
    row.row = 1;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    row.cells.Set(3, "2.5");
    row.cells.Set(7, "1");  // the last input column
    src.m_inputRows.push_back(row);

    CSPWManageData back;
    std::string error;
    // On failure ReadRecord fills error, which is streamed into the assertion message.
    ASSERT_TRUE(ReadRecord(back, WriteRecord(src), error)) << error;
    EXPECT_EQ(back.m_nProtectPurpose, 3);
    EXPECT_EQ(back.m_nKeepTime, 4);
    EXPECT_EQ(back.m_strStartP, "0.45(MPa)");
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

}  // namespace
}  // namespace vexal

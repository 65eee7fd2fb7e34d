/*
 * Tests the stored side of CSMManageData without computing anything: the defaults of a new object
 * and the factory for code 601, which captions and column count each of the codes 601, 611, 602
 * and 612 selects, the ordered key table used for saving and loading, how key texts reach the
 * typed members once AfterRead runs, and a record write-then-read round trip. Each test builds its
 * own object, so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/sm/sm_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

// Eight input captions, while ColumnCount for the input codes is expected to be 9, one more than
// this list; CaptionList prefixes that count.
const Captions kInput{"前编号",       "后编号",      "管长\n(m)",      "管径\n(DN)",
                      "管件当量\n(m)", "高度差\n(m)", "出口直径\n(mm)", "出流?\n(0有 1无)"};
// Fifteen result captions, and ColumnCount for the result codes is expected to be 16, again one
// more than the list.
const Captions kResult{"前编\n号",      "后编\n号",      "流量\n(l/s)",   "调整q\n(l/s)",
                       "管径\n(DN)",    "流速\n(m/s)",   "坡度\n(MPa/m)", "管长\n(m)",
                       "管件当量\n(m)", "计算管长\n(m)", "水损\n(MPa)",   "高度\n差(m)",
                       "直径\n(mm)",    "前压\n(MPa)",   "后压\n(MPa)"};

TEST(CSMManageData, DefaultsOfANewSystem) {
    CSMManageData d;
    EXPECT_EQ(d.m_strSystemName, "水幕系统一");
    EXPECT_EQ(d.m_nManageType, 601);
    EXPECT_EQ(d.m_nProtectPurpose, 0);
    EXPECT_EQ(d.m_nDesignIntensity, 0);
    EXPECT_EQ(d.m_nDiameter, 2);
    EXPECT_EQ(d.m_nMaxV, 4);
    EXPECT_EQ(d.m_strProtectLength, "10.0(m)");
    EXPECT_EQ(d.m_strStartP, "0.05(MPa)");
    EXPECT_EQ(d.m_strFluxRatio, "0.7");
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    // A new object does not decode by caption, and CaptionList is the column count followed by
    // every input caption, joined with commas.
    EXPECT_FALSE(d.DecodeByCaption());
    EXPECT_EQ(d.CaptionList(), "9,前编号,后编号,管长\n(m),管径\n(DN),管件当量\n(m),高度差\n(m),"
                               "出口直径\n(mm),出流?\n(0有 1无)");

    // CreateData(601) must build this exact class, which the dynamic_cast checks, not merely some
    // data object.
    auto created = CreateData(601);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CSMManageData*>(created.get()), nullptr);
}

TEST(CSMManageData, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        int columns;
        const Captions& captions;
    };
    // The codes ending in 1 take the input captions and those ending in 2 take the result
    // captions, for both the 60x and the 61x codes.
    const Case cases[] = {{601, 9, kInput}, {611, 9, kInput}, {602, 16, kResult},
                          {612, 16, kResult}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CSMManageData d;
        // ColumnCount takes no argument and reads m_nManageType, so the code is set on the object
        // as well as passed to Captions.
        d.m_nManageType = c.code;
        d.m_nDiameter = 5;  // the form's diameter only fills blank cells
        EXPECT_EQ(d.Captions(c.code), c.captions);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

TEST(CSMManageData, KeysInOrderWithKindsAndFlags) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    // Keys() must list them in exactly this order: seven parameters before the captions and the
    // material text after them.
    const Expected expected[] = {
        {"ProtectPurpose", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"DesignIntensity", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"Diameter", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"MaxV", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"ProtectLength", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"StartP", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"FluxRatio", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CSMManageData d;
    const auto& keys = d.Keys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].place, expected[i].place);
        // Every key is both written and read, so none is saved without being loaded back, or
        // loaded without being saved.
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
    }
}

TEST(CSMManageData, KeyTextsReachTheirMembers) {
    CSMManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"ProtectPurpose", "1"},      {"DesignIntensity", "1"}, {"Diameter", "3"},
        {"MaxV", "6"},                {"ProtectLength", "25.5(m)"},
        {"StartP", "0.10(MPa)"},      {"FluxRatio", "0.62"},
        {"strMaterial", "加厚镀锌钢管"}};
    // SetKeyText stores the texts, and AfterRead then derives m_nMaterial from the material text.
    // That is why the material index is only checked after it: "加厚镀锌钢管" gives 1, while the default
    // text gives 0.
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    d.AfterRead();
    EXPECT_EQ(d.m_nProtectPurpose, 1);
    EXPECT_EQ(d.m_nDesignIntensity, 1);
    EXPECT_EQ(d.m_nDiameter, 3);
    EXPECT_EQ(d.m_nMaxV, 6);
    EXPECT_EQ(d.m_strProtectLength, "25.5(m)");
    EXPECT_EQ(d.m_strStartP, "0.10(MPa)");
    EXPECT_EQ(d.m_strFluxRatio, "0.62");
    EXPECT_EQ(d.m_nMaterial, 1);
    // GetKeyText must give back the very texts that were set, so "25.5(m)" stays "25.5(m)" rather
    // than being reformatted.
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
}

TEST(CSMManageData, RecordRoundTripKeepsParametersAndRows) {
    CSMManageData src;
    // Only values that differ from the defaults are checked after reading, so a round trip that
    // silently fell back to the defaults would fail.
    src.m_nDiameter = 3;
    src.m_strProtectLength = "12.0(m)";
    src.m_strFluxRatio = "0.65";
    SegmentRow row;
    // The row number 4 and the sparse cells, with columns 4 to 6 left unset, must both survive,
    // because whole rows are compared.
    row.row = 4;
    row.cells.Set(1, "11");
    row.cells.Set(2, "12");
    row.cells.Set(3, "1.8");
    row.cells.Set(7, "12.7");
    row.cells.Set(8, "0");  // the last input column
    src.m_inputRows.push_back(row);

    CSMManageData back;
    std::string error;
    // ReadRecord reports failure through its result and fills error, which is streamed into the
    // assertion message.
    ASSERT_TRUE(ReadRecord(back, WriteRecord(src), error)) << error;
    EXPECT_EQ(back.m_nDiameter, 3);
    EXPECT_EQ(back.m_strProtectLength, "12.0(m)");
    EXPECT_EQ(back.m_strFluxRatio, "0.65");
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

}  // namespace
}  // namespace vexal

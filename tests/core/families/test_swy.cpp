/*
 * Tests CSWYManageData's bookkeeping without running a calculation: a new system's default values,
 * the ordered key table that records read and write, how key texts reach the typed members,
 * CopyFrom, and the grid captions picked by manage-type code and calculation mode. KeyText looks a
 * key up with FindKey and reads its text, so a single comparison checks both that the key exists
 * and what it holds. The caption tests tie ColumnCount to the caption count plus column 0. They
 * also require captions that can be joined with commas and matched without ASCII case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "families/swy/swy_manage_data.h"
#include "text/text.h"

namespace vexal {
namespace {

// FindKey gives -1 for an unknown key; the failure is recorded with the key name and an empty
// string is returned, so a negative index is never cast to size_t and passed to GetKeyText.
std::string KeyText(const CManageData& d, std::string_view key) {
    int i = d.FindKey(key);
    EXPECT_GE(i, 0) << key;
    return i < 0 ? std::string() : d.GetKeyText(static_cast<size_t>(i));
}

// The default CalType is 1, the average mode, so ColumnCount is 11: its 10 input captions plus
// column 0.
TEST(CSWYManageDataTest, NewSystemHasTheDocumentedDefaults) {
    CSWYManageData d;
    EXPECT_EQ(d.m_strSystemName, "室外雨水管网一");
    EXPECT_EQ(d.m_nManageType, 1001);
    EXPECT_EQ(d.GetRole(), Role::Raw);
    EXPECT_TRUE(d.DecodeByCaption());
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());

    const std::pair<const char*, const char*> expected[] = {
        // The formula defaults are the 福建/厦门 row of the city table.
        {"A1", "1126.00"},
        {"B", "3.263"},
        {"C", "0.583"},
        {"M", "2.00"},
        {"N", "0.568"},
        {"T1", "5.0(min)"},
        {"U", "0.600"},
        {"P", "1.0(年)"},
        {"StaCover", "1.00(m)"},
        {"TotalArea", "10000.0(m2)"},
        {"CalType", "1"},
        {"Roughness", "0.013"},
        {"strProvince", ""},
        {"strName", ""},
        {"strMaterial", "钢筋混凝土管"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(KeyText(d, key), value) << key;
    // Index 0 goes with the default material text 钢筋混凝土管, as CopyFrom's index 2 goes with 加筋塑料管.
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_EQ(d.ColumnCount(), 11);
}

// The order is checked entry by entry because it is the order the keys are written in. The twelve
// formula keys sit before the captions and the three name and material keys after them. Only
// CalType is an integer key.
TEST(CSWYManageDataTest, KeysInTheOrderWritten) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    const auto B = KeyPlace::BeforeCaptions;
    const auto A = KeyPlace::AfterCaptions;
    const Expected expected[] = {
        {"A1", KeyKind::Text, B},          {"B", KeyKind::Text, B},
        {"C", KeyKind::Text, B},           {"M", KeyKind::Text, B},
        {"N", KeyKind::Text, B},           {"T1", KeyKind::Text, B},
        {"U", KeyKind::Text, B},           {"P", KeyKind::Text, B},
        {"StaCover", KeyKind::Text, B},    {"TotalArea", KeyKind::Text, B},
        {"CalType", KeyKind::Int, B},      {"Roughness", KeyKind::Text, B},
        {"strProvince", KeyKind::Text, A}, {"strName", KeyKind::Text, A},
        {"strMaterial", KeyKind::Text, A},
    };
    CSWYManageData d;
    const auto& keys = d.Keys();
    // An assert, not an expect, so the loop below never indexes past either array.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].place, expected[i].place);
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
    }
    // The base keys are absent from this family's table: FindKey returns -1 for each of them.
    for (const char* base : {"SystemName", "ManageType", "CaptionAllText", "RowCount"})
        EXPECT_EQ(d.FindKey(base), -1) << base;
}

// SetKeyText parses into the member's own type: the text "2" becomes the int m_nCalType. Mode 2
// selects the detailed input grid of 12 captions, hence 13 columns.
TEST(CSWYManageDataTest, KeyTextsReachTheMembers) {
    CSWYManageData d;
    d.SetKeyText(static_cast<size_t>(d.FindKey("CalType")), "2");
    d.SetKeyText(static_cast<size_t>(d.FindKey("strProvince")), "北京");
    d.SetKeyText(static_cast<size_t>(d.FindKey("strName")), "北京");
    d.SetKeyText(static_cast<size_t>(d.FindKey("A1")), "2001");
    EXPECT_EQ(d.m_nCalType, 2);
    EXPECT_EQ(d.m_strProvince, "北京");
    EXPECT_EQ(d.m_strName, "北京");
    EXPECT_EQ(d.m_strA1, "2001");
    EXPECT_EQ(d.ColumnCount(), 13);
}

// CopyFrom takes the province, city, formula text and mode as they are. It sets m_nMaterial from
// the material text, so b's index becomes 2 although b itself was built with the default material.
TEST(CSWYManageDataTest, CopyFromTakesProvinceCityAndMaterialIndex) {
    CSWYManageData a;
    a.m_strProvince = "河北";
    a.m_strName = "唐山";
    a.m_strB = "0";
    a.m_strMaterial = "加筋塑料管";
    a.m_nCalType = 0;
    CSWYManageData b;
    b.CopyFrom(a);
    EXPECT_EQ(b.m_strProvince, "河北");
    EXPECT_EQ(b.m_strName, "唐山");
    EXPECT_EQ(b.m_strB, "0");
    EXPECT_EQ(b.m_nCalType, 0);
    EXPECT_EQ(b.m_nMaterial, 2);
}

// The six level columns end every output layout: Join appends them after each mode's own columns.
const std::vector<std::string> kLevels{"前地面\n标高(m)", "后地面\n标高(m)",
                                       "前管底\n标高(m)", "后管底\n标高(m)",
                                       "前管底\n埋深(m)", "后管底\n埋深(m)"};

// `a` is taken by value, so the caller's vector is left untouched and the joined copy is returned.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct CaptionCase {
    int code;
    int calType;
    int columns;  // ColumnCount, column 0 included
    std::vector<std::string> captions;
};

// Codes 1001/1011 give input grids and 1002/1012 output grids, and each pair shares its captions.
// Counts are captions + 1: the input grids have 9, 10 and 12 captions (10, 11, 13 columns); the
// output grids have 7, 16 and 17 captions plus the 6 levels (14, 23, 24).
TEST(CSWYManageDataTest, CaptionsByCodeAndMode) {
    const std::vector<std::string> inSlope{"前编号", "后编号", "管长\n(m)", "前地面\n标高(m)",
                                           "管径\n(mm)", "坡度\n(m/m)", "接入标高\n(m)",
                                           "设定标高\n(m)", "管道跌落\n(m)"};
    const auto inAverage = Join(inSlope, {"集水时间\nt1(min)"});
    const std::vector<std::string> inDetail{
        "前编号",        "后编号",          "管长\n(m)",     "前地面\n标高(m)",
        "汇水面积\n(m2)", "径流系数\nψ",     "管径\n(mm)",    "坡度\n(m/m)",
        "接入标高\n(m)", "设定标高\n(m)",   "管道跌落\n(m)", "集水时间\nt1(min)"};
    const auto outSlope = Join({"前编\n号", "后编\n号", "管长\n(m)", "管径\n(mm)",
                                "坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"},
                               kLevels);
    const auto outAverage =
        Join({"前编\n号", "后编\n号", "管长\n(m)", "本面积\n(m2)", "总面积\n(m2)",
              "集水时间\nt1(min)", "流行时间\nt2(min)", "降雨历时\n(min)",
              "暴雨强度\n(L/s.ha)", "流量\n(L/s)", "管径\n(mm)", "流速\n(m/s)",
              "充满度\n(m/m)", "坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"},
             kLevels);
    const auto outDetail =
        Join({"前编\n号", "后编\n号", "管长\n(m)", "本面积\n(m2)", "总面积\n(m2)",
              "径流系数\nψ", "集水时间\nt1(min)", "流行时间\nt2(min)", "降雨历时\n(min)",
              "暴雨强度\n(L/s.ha)", "流量\n(L/s)", "管径\n(mm)", "流速\n(m/s)",
              "充满度\n(m/m)", "坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"},
             kLevels);
    const CaptionCase cases[] = {
        {1001, 0, 10, inSlope},    {1011, 0, 10, inSlope},    {1001, 1, 11, inAverage},
        {1011, 1, 11, inAverage},  {1001, 2, 13, inDetail},   {1011, 2, 13, inDetail},
        {1002, 0, 14, outSlope},   {1012, 0, 14, outSlope},   {1002, 1, 23, outAverage},
        {1012, 1, 23, outAverage}, {1002, 2, 24, outDetail},  {1012, 2, 24, outDetail},
        // A mode value no form offers falls back to the level calculation.
        {1001, 5, 10, inSlope},    {1002, -1, 14, outSlope},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.calType);
        CSWYManageData d;
        d.m_nManageType = c.code;
        d.m_nCalType = c.calType;
        // Captions gets the code as an argument, while ColumnCount reads m_nManageType, which is
        // why both are set above.
        EXPECT_EQ(d.Captions(c.code), c.captions);
        EXPECT_EQ(d.ColumnCount(), c.columns);
        // Rows are placed by caption, compared without ASCII case, and the
        // caption list is comma-separated: captions must be distinct and comma-free.
        std::set<std::string> seen;
        for (const auto& cap : c.captions) {
            EXPECT_EQ(cap.find(','), std::string::npos) << cap;
            EXPECT_TRUE(seen.insert(UpperAscii(cap)).second) << "duplicate " << cap;
        }
    }
}

// The list starts with the column count, 11, not the caption count of 10, and then gives the
// captions joined by commas. Code 1012 in mode 2 gives the 24-column detailed output grid.
TEST(CSWYManageDataTest, CaptionListFollowsTheMode) {
    CSWYManageData d;
    EXPECT_EQ(d.CaptionList(),
              "11,前编号,后编号,管长\n(m),前地面\n标高(m),管径\n(mm),坡度\n(m/m),"
              "接入标高\n(m),设定标高\n(m),管道跌落\n(m),集水时间\nt1(min)");
    d.m_nManageType = 1012;
    d.m_nCalType = 2;
    EXPECT_EQ(d.CaptionList().substr(0, 3), "24,");
}

}  // namespace
}  // namespace vexal

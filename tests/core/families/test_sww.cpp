/*
 * Tests the outdoor sewage system data object: its default key texts and key table, how key texts
 * are parsed into members, how the material index follows the material name, CopyFrom, and the
 * caption layouts chosen by type code and calculation mode. Each test builds a fresh
 * CSWWManageData, so no state passes between tests. Captions takes the code as an argument, but
 * ColumnCount reads the object's own m_nManageType and m_nCalType, so the caption tests set both
 * fields before asking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/sww/sww_manage_data.h"

namespace vexal {
namespace {

// EXPECT_GE only records a failure and carries on, so a missing key returns an empty string
// instead of casting −1 to a huge size_t index.
std::string KeyText(const CManageData& d, std::string_view key) {
    int i = d.FindKey(key);
    EXPECT_GE(i, 0) << key;
    return i < 0 ? std::string() : d.GetKeyText(static_cast<size_t>(i));
}

TEST(CSWWManageDataTest, NewSystemHasTheDocumentedDefaults) {
    CSWWManageData d;
    EXPECT_EQ(d.m_strSystemName, "室外污水管网一");
    EXPECT_EQ(d.m_nManageType, 901);
    EXPECT_EQ(d.GetRole(), Role::Raw);
    EXPECT_FALSE(d.DecodeByCaption());
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());

    // Default key texts in key order; most text values carry their unit inside the text, such as
    // "170(L/人.d)", so the comparisons are on whole strings.
    const std::pair<const char*, const char*> expected[] = {
        {"Name", "0"},
        {"Setting", "11"},
        {"AverageDay", "170(L/人.d)"},
        {"KAll", "1.805"},
        {"CityNumber", "20000(人)"},
        {"MaxDay", "220(L/人.d)"},
        {"KHour", "1.90"},
        {"TownNumber", "10000(人)"},
        {"A", "1.50"},
        {"QMax", "2.0(l/s)"},
        {"TotalN", "5000.0"},
        {"StaCover", "1.00(m)"},
        {"CalType", "1"},
        {"Roughness", "0.010"},
        {"strMaterial", "双壁波纹管"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(KeyText(d, key), value) << key;
    EXPECT_EQ(d.m_nMaterial, 1);  // "双壁波纹管" is the second outdoor material
    // Eleven columns follow the default CalType "1": code 901 in mode 1 has ten captions plus
    // column 0, as the caption table below checks.
    EXPECT_EQ(d.ColumnCount(), 11);
}

TEST(CSWWManageDataTest, KeysInTheOrderWritten) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    const auto B = KeyPlace::BeforeCaptions;
    const Expected expected[] = {
        {"Name", KeyKind::Int, B},         {"Setting", KeyKind::Int, B},
        {"AverageDay", KeyKind::Text, B},  {"KAll", KeyKind::Text, B},
        {"CityNumber", KeyKind::Text, B},  {"MaxDay", KeyKind::Text, B},
        {"KHour", KeyKind::Text, B},       {"TownNumber", KeyKind::Text, B},
        {"A", KeyKind::Text, B},           {"QMax", KeyKind::Text, B},
        {"TotalN", KeyKind::Text, B},      {"StaCover", KeyKind::Text, B},
        {"CalType", KeyKind::Int, B},      {"Roughness", KeyKind::Text, B},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CSWWManageData d;
    const auto& keys = d.Keys();
    // ASSERT stops the test on a size mismatch, so the loop below never reads past the expected
    // table.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].place, expected[i].place);
        // Every key of this family is both written and read, and only strMaterial sits after the
        // captions.
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
    }
    // FindKey returns -1 for names outside this family's key list, including these four.
    for (const char* base : {"SystemName", "ManageType", "CaptionAllText", "RowCount"})
        EXPECT_EQ(d.FindKey(base), -1) << base;
}

// Int keys parse their text into the member, while text keys are stored as given; setting CalType
// to 2 also moves ColumnCount from 11 to 12, because the count is read from m_nCalType.
TEST(CSWWManageDataTest, KeyTextsReachTheMembers) {
    CSWWManageData d;
    d.SetKeyText(static_cast<size_t>(d.FindKey("CalType")), "2");
    d.SetKeyText(static_cast<size_t>(d.FindKey("Setting")), "x");  // no digits reads as 0
    d.SetKeyText(static_cast<size_t>(d.FindKey("TotalN")), "6000.0");
    EXPECT_EQ(d.m_nCalType, 2);
    EXPECT_EQ(d.m_nSetting, 0);
    EXPECT_EQ(d.m_strTotalN, "6000.0");
    EXPECT_EQ(d.ColumnCount(), 12);
}

TEST(CSWWManageDataTest, MaterialIndexFollowsTheName) {
    const std::pair<const char*, int> cases[] = {
        {"钢筋混凝土管", 0}, {"双壁波纹管", 1}, {"加筋塑料管", 2},
        {"硬聚氯乙烯平壁管", 3}, {"排水铸铁管", 0},  // not an outdoor material
    };
    // AfterRead derives m_nMaterial from m_strMaterial, so the name is set first; a name outside
    // the four outdoor materials gives index 0.
    for (const auto& [name, index] : cases) {
        CSWWManageData d;
        d.m_strMaterial = name;
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, index) << name;
    }
}

TEST(CSWWManageDataTest, CopyFromTakesParametersRowsAndMaterialIndex) {
    CSWWManageData a;
    a.m_strSystemName = "小区污水";
    a.m_nName = 2;
    a.m_nCalType = 0;
    a.m_strA = "2.20";
    a.m_strMaterial = "钢筋混凝土管";
    SegmentRow r;
    r.row = 3;
    r.cells.Set(1, "W1");
    r.cells.Set(2, "W2");
    a.m_inputRows.push_back(r);
    CSWWManageData b;
    b.CopyFrom(a);
    EXPECT_EQ(b.m_strSystemName, "小区污水");
    EXPECT_EQ(b.m_nName, 2);
    EXPECT_EQ(b.m_nCalType, 0);
    EXPECT_EQ(b.m_strA, "2.20");
    // a never ran AfterRead, so its own m_nMaterial is still the default 1; b ending with 0 shows
    // that CopyFrom derives the index from the copied concrete-pipe name rather than copying the
    // field.
    EXPECT_EQ(b.m_nMaterial, 0);
    EXPECT_EQ(b.m_inputRows, a.m_inputRows);
}

// The six level captions that end every result layout.
const std::vector<std::string> kLevels{"前地面\n标高(m)", "后地面\n标高(m)",
                                       "前管底\n标高(m)", "后管底\n标高(m)",
                                       "前管底\n埋深(m)", "后管底\n埋深(m)"};

// Takes a by value, appends b and returns the joined copy, so neither argument list is changed.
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

TEST(CSWWManageDataTest, CaptionsByCodeAndMode) {
    const std::vector<std::string> inSlope{"前编号", "后编号", "管长\n(m)", "前地面\n标高(m)",
                                           "管径\n(mm)", "坡度\n(m/m)", "接入标高\n(m)",
                                           "设定标高\n(m)", "管道跌落\n(m)"};
    const std::vector<std::string> inAverage{
        "前编号",      "后编号",      "管长\n(m)",     "前地面\n标高(m)", "集中流\n量(l/s)",
        "管径\n(mm)",  "坡度\n(m/m)", "接入标高\n(m)", "设定标高\n(m)",   "管道跌落\n(m)"};
    const std::vector<std::string> inDetail{
        "前编号",        "后编号",          "管长\n(m)",   "前地面\n标高(m)",
        "规模\n(人或N)", "集中流\n量(l/s)", "管径\n(mm)",  "坡度\n(m/m)",
        "接入标高\n(m)", "设定标高\n(m)",   "管道跌落\n(m)"};
    const auto outSlope = Join({"前编\n号", "后编\n号", "管长\n(m)", "管径\n(mm)",
                                "坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"},
                               kLevels);
    // Twelve flow captions plus the six levels make 18 captions, or 19 columns; outSlope's 7 plus
    // 6 make 14 columns.
    const auto outFlow =
        Join({"前编\n号", "后编\n号", "管长\n(m)", "本规模\n(人或N)", "总规模\n(人或N)",
              "流量\n(L/s)", "管径\n(mm)", "流速\n(m/s)", "充满度\n(m/m)", "坡度\n(m/m)",
              "坡降\n(m)", "跌落\n(m)"},
             kLevels);
    // Codes 901 and 911 share the input layouts and 902 and 912 the result layouts; modes 1 and 2
    // share one result layout.
    const CaptionCase cases[] = {
        {901, 0, 10, inSlope},   {911, 0, 10, inSlope},   {901, 1, 11, inAverage},
        {911, 1, 11, inAverage}, {901, 2, 12, inDetail},  {911, 2, 12, inDetail},
        {902, 0, 14, outSlope},  {912, 0, 14, outSlope},  {902, 1, 19, outFlow},
        {912, 1, 19, outFlow},   {902, 2, 19, outFlow},   {912, 2, 19, outFlow},
        // A mode value no form offers falls back to the level calculation.
        {901, 3, 10, inSlope},   {902, -1, 14, outSlope},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.calType);
        CSWWManageData d;
        d.m_nManageType = c.code;
        d.m_nCalType = c.calType;
        // Captions gets the code as an argument, but ColumnCount reads the object, hence both
        // fields are set above; each count is the caption count plus one, e.g. inSlope's 9
        // captions give 10.
        EXPECT_EQ(d.Captions(c.code), c.captions);
        EXPECT_EQ(d.ColumnCount(), c.columns);
        // The caption list is comma-separated, so no caption may hold a comma.
        for (const auto& cap : c.captions) EXPECT_EQ(cap.find(','), std::string::npos) << cap;
    }
}

TEST(CSWWManageDataTest, CaptionListStartsWithTheColumnCount) {
    CSWWManageData d;
    d.m_nCalType = 0;
    // The list opens with ColumnCount, 10 for mode 0, then gives each caption with its embedded
    // newline kept, separated by commas.
    EXPECT_EQ(d.CaptionList(),
              "10,前编号,后编号,管长\n(m),前地面\n标高(m),管径\n(mm),坡度\n(m/m),"
              "接入标高\n(m),设定标高\n(m),管道跌落\n(m)");
}

}  // namespace
}  // namespace vexal

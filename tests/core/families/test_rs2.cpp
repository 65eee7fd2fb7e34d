/*
 * Tests CRS2ManageData, the family created for code 321, in the same way as the other family:
 * defaults, captions and column counts by code and mode, key order and flags, and record round
 * trips. Its key table carries A and K and stores Material as written but not read. AfterRead
 * always derives m_nMaterial from m_strMaterial, so any stored or stale index is discarded. An
 * unlisted or empty name gives index 0 and keeps the name as given. The local helpers split and
 * build the length-prefixed GBK lines of a stored record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "families/rs2/rs2_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"
#include "text/text.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

// The stored record split into its lines (UTF-8).
std::vector<std::string> RecordLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    // Each line is a 4-byte little-endian length followed by GBK bytes; an incomplete prefix or
    // payload ends the scan.
    while (bytes.size() - pos >= 4) {
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        pos += 4;
        // A length larger than what remains stops reading rather than overrunning the buffer.
        if (bytes.size() - pos < n) break;
        lines.push_back(GbkToUtf8(bytes.substr(pos, n)));
        pos += n;
    }
    return lines;
}

std::string RecordLine(std::string_view utf8) {
    // The prefix counts GBK bytes, written low byte first.
    std::string gbk = Utf8ToGbk(utf8);
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((gbk.size() >> (8 * i)) & 0xFF));
    return out + gbk;
}

// Same caption tables as the other family; only the codes differ.
const Captions kInputHydraulic{"前编号",     "后编号",     "当量\n(N)",
                               "管长\n(m)",  "管径\n(DN)", "控制流速\n(m/s)"};
const Captions kInputHeatLoss{"前编号",     "后编号",          "当量\n(N)", "管长\n(m)",
                              "管径\n(DN)", "控制流速\n(m/s)", "保温系数",  "环境温度\n℃"};
const Captions kResultHydraulic{"前编\n号",     "后编\n号",     "当量\n(N)",     "流量\n(l/s)",
                                "管径\n(DN)",   "流速\n(m/s)",  "坡度\n(MPa/m)", "管长\n(m)",
                                "水损\n(MPa)",  "前压\n(MPa)",  "后压\n(MPa)"};
const Captions kResultHeatLoss{"前编\n号",       "后编\n号",       "管长\n(m)",    "管径\n(DN)",
                               "保温\n系数",     "正、侧\n因素",   "起点\n水温℃",  "终点\n水温℃",
                               "平均\n水温℃",    "气温\n℃",        "温差\n△t℃",    "每米\n△W",
                               "正、侧\nW",      "累计\nΣM",       "循环流\n量(l/h)",
                               "复核起\n水温℃",  "复核终\n水温℃"};

TEST(CRS2ManageData, DefaultsOfANewSystem) {
    CRS2ManageData d;
    EXPECT_EQ(d.m_strSystemName, "热水系统一");
    EXPECT_EQ(d.m_nManageType, 321);
    EXPECT_EQ(d.m_nName, 8);
    EXPECT_EQ(d.m_nCalType, 0);
    // Building 8 "集体宿舍、旅馆、招待所、宾馆".
    EXPECT_EQ(d.m_strA, "2.5");
    EXPECT_EQ(d.m_strK, "0");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_nStartP, 4);
    EXPECT_EQ(d.m_strMaxTemp, "60℃");
    EXPECT_EQ(d.m_strMinTemp, "50℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.7");
    EXPECT_EQ(d.m_strEnvTemp, "20℃");
    EXPECT_EQ(d.m_strMaterial, "铜管");
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    EXPECT_FALSE(d.DecodeByCaption());
    // ColumnCount 7 leads the list, followed by the six input captions.
    EXPECT_EQ(d.CaptionList(), "7,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s)");

    auto created = CreateData(321);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CRS2ManageData*>(created.get()), nullptr);
}

TEST(CRS2ManageData, CaptionsAndColumnCountByCodeAndMode) {
    struct Case {
        int code;
        int calType;
        int columns;
        const Captions& captions;
    };
    // Codes 321 and 331 give the input grid, 322 and 332 the result grid. The column count is
    // again one more than the caption count.
    const Case cases[] = {
        {321, 0, 7, kInputHydraulic},   {331, 0, 7, kInputHydraulic},
        {321, 1, 9, kInputHeatLoss},    {331, 1, 9, kInputHeatLoss},
        {322, 0, 12, kResultHydraulic}, {332, 0, 12, kResultHydraulic},
        {322, 1, 18, kResultHeatLoss},  {332, 1, 18, kResultHeatLoss},
    };
    for (const Case& c : cases) {
        // α and K are the system's: the building never changes the grid.
        for (int name : {0, 3, 8, 9}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.calType
                                            << " building " << name);
            CRS2ManageData d;
            d.m_nManageType = c.code;
            d.m_nCalType = c.calType;
            d.m_nName = name;
            EXPECT_EQ(d.Captions(c.code), c.captions);
            EXPECT_EQ(d.ColumnCount(), c.columns);
        }
    }
}

TEST(CRS2ManageData, KeysInOrderWithKindsAndFlags) {
    // Material is written but not read, the reverse of the other family; strMaterial still comes
    // after the captions.
    const KeyInfo expected[] = {
        {"Name", KeyKind::Int},
        {"CalType", KeyKind::Int},
        {"A", KeyKind::Text},
        {"K", KeyKind::Text},
        {"Material", KeyKind::Int, true, false},
        {"MaxV", KeyKind::Int},
        {"StartP", KeyKind::Int},
        {"MaxTemp", KeyKind::Text},
        {"MinTemp", KeyKind::Text},
        {"KeepRatio", KeyKind::Text},
        {"EnvTemp", KeyKind::Text},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CRS2ManageData d;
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
}

TEST(CRS2ManageData, KeyTextsReachTheirMembers) {
    CRS2ManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"Name", "0"},         {"CalType", "1"},       {"A", "1.05"},
        {"K", "0.0050"},       {"MaxV", "11"},         {"StartP", "9"},
        {"MaxTemp", "70℃"},    {"MinTemp", "45℃"},     {"KeepRatio", "0.6"},
        {"EnvTemp", "5℃"},     {"strMaterial", "普通镀锌钢管"}};
    // Material is never set here, so the index checked below can only come from strMaterial.
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    d.AfterRead();
    EXPECT_EQ(d.m_nName, 0);
    EXPECT_EQ(d.m_nCalType, 1);
    EXPECT_EQ(d.m_strA, "1.05");
    EXPECT_EQ(d.m_strK, "0.0050");
    EXPECT_EQ(d.m_nMaxV, 11);
    EXPECT_EQ(d.m_nStartP, 9);
    EXPECT_EQ(d.m_strMaxTemp, "70℃");
    EXPECT_EQ(d.m_strMinTemp, "45℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.6");
    EXPECT_EQ(d.m_strEnvTemp, "5℃");
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
    // The written index follows the name.
    EXPECT_EQ(d.m_nMaterial, 8);
    // GetKeyText on Material reports the derived index, which is the text a record stores.
    EXPECT_EQ(d.GetKeyText(d.FindKey("Material")), "8");
}

TEST(CRS2ManageData, MaterialIndexAlwaysFollowsTheName) {
    struct Case {
        const char* name;
        int index;
    };
    // Listed names map to their index. An unlisted name and the empty name both give 0 and are
    // left unchanged; neither falls back to 铜管.
    const Case cases[] = {{"铜管", 0},       {"PP-C(1.0MPa)", 4},
                          {"衬塑钢管", 9},   {"薄壁不锈钢管(2)", 0},  // not in this edition's list
                          {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRS2ManageData d;
        // The index 7 set first must not survive AfterRead.
        d.SetKeyText(d.FindKey("Material"), "7");  // a stale index is never trusted
        d.m_strMaterial = c.name;
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.index);
        EXPECT_EQ(d.m_strMaterial, c.name);
    }
}

TEST(CRS2ManageData, RecordIsWrittenInItsOrderAndReadBack) {
    CRS2ManageData src;
    src.m_strSystemName = "办公楼热水";
    src.m_nName = 5;
    src.m_strA = "1.5";
    src.m_nMaxV = 3;
    src.m_strMaterial = "普通镀锌钢管";
    // Derives index 8 from 普通镀锌钢管, which is why the record holds Material=8.
    src.AfterRead();
    SegmentRow row;
    row.row = 1;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    row.cells.Set(3, "1.0");
    row.cells.Set(4, "2.5");
    row.cells.Set(6, "0.8");
    src.m_inputRows.push_back(row);

    const std::string bytes = WriteRecord(src);
    // Material=8 appears in key order between K and MaxV. CalType stays 0, so the captions have 7
    // columns, and the row line has row 1 plus cells 1 to 6, with cell 5 empty.
    const std::vector<std::string> want{
        "SystemName=办公楼热水", "ManageType=321", "Name=5", "CalType=0", "A=1.5", "K=0",
        "Material=8", "MaxV=3", "StartP=4", "MaxTemp=60℃", "MinTemp=50℃", "KeepRatio=0.7",
        "EnvTemp=20℃",
        "CaptionAllText=7,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s)",
        "strMaterial=普通镀锌钢管", "RowCount=1",
        "1\x02" "1\x02" "2\x02" "1.0\x02" "2.5\x02" "\x02" "0.8\x02"};
    EXPECT_EQ(RecordLines(bytes), want);

    CRS2ManageData back;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, bytes, error)) << error;
    // Material matches only because the index read back is derived again from the same name.
    for (size_t i = 0; i < back.Keys().size(); ++i)
        EXPECT_EQ(back.GetKeyText(i), src.GetKeyText(i)) << back.Keys()[i].key;
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

TEST(CRS2ManageData, StoredMaterialIndexIsIgnoredWhenRead) {
    // The stored index 8 disagrees with the name 衬塑钢管.
    const std::string bytes = RecordLine("SystemName=旧热水") + RecordLine("ManageType=321") +
                              RecordLine("Material=8") + RecordLine("strMaterial=衬塑钢管") +
                              RecordLine("RowCount=0");
    CRS2ManageData d;
    std::string error;
    ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
    EXPECT_EQ(d.m_strMaterial, "衬塑钢管");
    // Index 9 comes from the name; the stored 8 is discarded.
    EXPECT_EQ(d.m_nMaterial, 9);
}

}  // namespace
}  // namespace vexal

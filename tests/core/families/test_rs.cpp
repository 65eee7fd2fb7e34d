/*
 * Tests CRSManageData: its defaults, how the manage-type code and calculation mode pick grid
 * captions and column count, its ordered key table, and how key texts reach its members. Most
 * checks depend on AfterRead, which reconciles m_nMaterial with m_strMaterial. A name that is
 * present wins. Otherwise the index picks the name, and an out-of-range or absent index falls back
 * to index 0 and 铜管. Record tests go through WriteRecord and ReadRecord, and two local helpers
 * split or build the stored form so expected lines can be written in UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "families/rs/rs_manage_data.h"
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
    // Loops while a full 4-byte length prefix remains, so a trailing fragment shorter than that is
    // dropped; pos never passes bytes.size(), so the subtraction cannot wrap.
    while (bytes.size() - pos >= 4) {
        uint32_t n = 0;
        // Assembles the prefix little-endian: bytes 05 00 00 00 give n = 5. The unsigned char cast
        // stops bytes of 0x80 and above from sign-extending into the high bits.
        for (int i = 0; i < 4; ++i)
            n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        pos += 4;
        // A prefix claiming more bytes than remain ends the scan instead of reading past the end,
        // so a truncated record yields only its complete lines.
        if (bytes.size() - pos < n) break;
        // The payload is GBK; converting it lets expectations be plain UTF-8 literals.
        lines.push_back(GbkToUtf8(bytes.substr(pos, n)));
        pos += n;
    }
    return lines;
}

std::string RecordLine(std::string_view utf8) {
    // Builds one line the way RecordLines reads it. The length is that of the GBK bytes, not the
    // UTF-8 input, because the two encodings give Chinese text different lengths.
    std::string gbk = Utf8ToGbk(utf8);
    std::string out;
    // Emits the size low byte first, so a 300-byte line gets the prefix 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((gbk.size() >> (8 * i)) & 0xFF));
    return out + gbk;
}

// Input-grid captions in hydraulic mode (CalType 0); each embedded \n is part of the stored
// caption text.
const Captions kInputHydraulic{"前编号",     "后编号",     "当量\n(N)",
                               "管长\n(m)",  "管径\n(DN)", "控制流速\n(m/s)"};
// Heat-loss input captions: the six hydraulic ones plus two more.
const Captions kInputHeatLoss{"前编号",     "后编号",          "当量\n(N)", "管长\n(m)",
                              "管径\n(DN)", "控制流速\n(m/s)", "保温系数",  "环境温度\n℃"};
// Result-grid captions for hydraulic mode: eleven captions, while ColumnCount reports 12.
const Captions kResultHydraulic{"前编\n号",     "后编\n号",     "当量\n(N)",     "流量\n(l/s)",
                                "管径\n(DN)",   "流速\n(m/s)",  "坡度\n(MPa/m)", "管长\n(m)",
                                "水损\n(MPa)",  "前压\n(MPa)",  "后压\n(MPa)"};
// Result-grid captions for heat-loss mode: seventeen captions against 18 columns.
const Captions kResultHeatLoss{"前编\n号",       "后编\n号",       "管长\n(m)",    "管径\n(DN)",
                               "保温\n系数",     "正、侧\n因素",   "起点\n水温℃",  "终点\n水温℃",
                               "平均\n水温℃",    "气温\n℃",        "温差\n△t℃",    "每米\n△W",
                               "正、侧\nW",      "累计\nΣM",       "循环流\n量(l/h)",
                               "复核起\n水温℃",  "复核终\n水温℃"};

TEST(CRSManageData, DefaultsOfANewSystem) {
    CRSManageData d;
    EXPECT_EQ(d.m_strSystemName, "热水系统一");
    EXPECT_EQ(d.m_nManageType, 301);
    EXPECT_EQ(d.m_nName, 8);
    EXPECT_EQ(d.m_nCalType, 0);
    // Building 8 "宾馆客房、高级病房、疗养院".
    EXPECT_EQ(d.m_strSperateN, "1000");
    EXPECT_EQ(d.m_strB, "0.0373");
    EXPECT_EQ(d.m_strMo, "0.0434");
    EXPECT_EQ(d.m_nMaxV, 0);
    EXPECT_EQ(d.m_nStartP, 4);
    EXPECT_EQ(d.m_strMaxTemp, "60℃");
    EXPECT_EQ(d.m_strMinTemp, "50℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.7");
    EXPECT_EQ(d.m_strEnvTemp, "20℃");
    EXPECT_EQ(d.m_strMaterial, "铜管");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    // A fresh object is not decoded by caption.
    EXPECT_FALSE(d.DecodeByCaption());
    // The list starts with ColumnCount (7), one more than the six comma-separated captions that
    // follow.
    EXPECT_EQ(d.CaptionList(), "7,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s)");

    // The factory lookup for code 301 must yield this concrete type, not just some data object.
    auto created = CreateData(301);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CRSManageData*>(created.get()), nullptr);
}

TEST(CRSManageData, CaptionsAndColumnCountByCodeAndMode) {
    struct Case {
        int code;
        int calType;
        int columns;
        // A reference is enough because each case binds one of the file-level caption constants,
        // which outlive the loop.
        const Captions& captions;
    };
    // Codes 301 and 311 give the input grid, 302 and 312 the result grid, and CalType picks
    // hydraulic (0) or heat-loss (1). In every case the column count is the caption count plus
    // one.
    const Case cases[] = {
        {301, 0, 7, kInputHydraulic},   {311, 0, 7, kInputHydraulic},
        {301, 1, 9, kInputHeatLoss},    {311, 1, 9, kInputHeatLoss},
        {302, 0, 12, kResultHydraulic}, {312, 0, 12, kResultHydraulic},
        {302, 1, 18, kResultHeatLoss},  {312, 1, 18, kResultHeatLoss},
    };
    for (const Case& c : cases) {
        // No per-row coefficient columns here: the building never changes the grid.
        for (int name : {0, 4, 8, 10}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " mode " << c.calType
                                            << " building " << name);
            CRSManageData d;
            d.m_nManageType = c.code;
            d.m_nCalType = c.calType;
            d.m_nName = name;
            // Captions takes the code as an argument, but ColumnCount takes none and depends on
            // the fields set above.
            EXPECT_EQ(d.Captions(c.code), c.captions);
            EXPECT_EQ(d.ColumnCount(), c.columns);
        }
    }
}

TEST(CRSManageData, KeysInOrderWithKindsAndFlags) {
    // Fields are key, kind, written, read, place, matching the comparisons below. Material is read
    // but not written; strMaterial is placed after the caption text, as the record test below
    // shows.
    const KeyInfo expected[] = {
        {"Name", KeyKind::Int},
        {"CalType", KeyKind::Int},
        {"SperateN", KeyKind::Text},
        {"B", KeyKind::Text},
        {"Mo", KeyKind::Text},
        {"MaxV", KeyKind::Int},
        {"StartP", KeyKind::Int},
        {"MaxTemp", KeyKind::Text},
        {"MinTemp", KeyKind::Text},
        {"KeepRatio", KeyKind::Text},
        {"EnvTemp", KeyKind::Text},
        {"Material", KeyKind::Int, false, true},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CRSManageData d;
    const auto& keys = d.Keys();
    // The size is checked first so the indexed loop cannot run past expected.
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

TEST(CRSManageData, KeyTextsReachTheirMembers) {
    CRSManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"Name", "4"},          {"CalType", "1"},       {"SperateN", "100"},
        {"B", "0.0091"},        {"Mo", "1.042"},        {"MaxV", "6"},
        {"StartP", "2"},        {"MaxTemp", "65℃"},     {"MinTemp", "55℃"},
        {"KeepRatio", "0.75"},  {"EnvTemp", "15℃"},     {"strMaterial", "普通镀锌钢管"}};
    // Only strMaterial is set for the material, not the Material index, so AfterRead must derive
    // the index from the name.
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    d.AfterRead();
    EXPECT_EQ(d.m_nName, 4);
    EXPECT_EQ(d.m_nCalType, 1);
    EXPECT_EQ(d.m_strSperateN, "100");
    EXPECT_EQ(d.m_strB, "0.0091");
    EXPECT_EQ(d.m_strMo, "1.042");
    EXPECT_EQ(d.m_nMaxV, 6);
    EXPECT_EQ(d.m_nStartP, 2);
    EXPECT_EQ(d.m_strMaxTemp, "65℃");
    EXPECT_EQ(d.m_strMinTemp, "55℃");
    EXPECT_EQ(d.m_strKeepRatio, "0.75");
    EXPECT_EQ(d.m_strEnvTemp, "15℃");
    // Index 8 comes from the name 普通镀锌钢管, the same pairing the older-record test reaches from the
    // index side.
    EXPECT_EQ(d.m_nMaterial, 8);
    // Each key must give back exactly the text it was set to, so texts such as "65℃" come back
    // unchanged.
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
}

// The name selects the material whenever it is there; files that only carry
// the older index still get their material.
TEST(CRSManageData, MaterialFromNameOrOlderIndex) {
    struct Case {
        const char* index;  // nullptr: key absent
        const char* name;   // nullptr: key absent
        int wantIndex;
        const char* wantName;
    };
    // Traced: a name alone sets both (衬塑钢管 gives 9); an unlisted name is kept with index 0; an
    // index alone picks its name (3 gives PP-R(2.0MPa)); with both, the name wins (8 with
    // PEX(0.6MPa) gives 5); 10, -1 or no keys fall back to 0 with 铜管.
    const Case cases[] = {
        {nullptr, "衬塑钢管", 9, "衬塑钢管"},
        {nullptr, "薄壁不锈钢管(1)", 0, "薄壁不锈钢管(1)"},  // not in this edition's list
        {"3", nullptr, 3, "PP-R(2.0MPa)"},
        {"8", "PEX(0.6MPa)", 5, "PEX(0.6MPa)"},
        {"10", nullptr, 0, "铜管"},
        {"-1", nullptr, 0, "铜管"},
        {nullptr, nullptr, 0, "铜管"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.index ? c.index : "-") << " "
                                        << (c.name ? c.name : "-"));
        CRSManageData d;
        // An absent key is modelled by never calling SetKeyText, which leaves the constructor
        // default.
        if (c.index) d.SetKeyText(d.FindKey("Material"), c.index);
        if (c.name) d.SetKeyText(d.FindKey("strMaterial"), c.name);
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.wantIndex);
        EXPECT_EQ(d.m_strMaterial, c.wantName);
    }
}

TEST(CRSManageData, DirectNameChangeIsNotUndoneByAnEarlierIndex) {
    CRSManageData d;
    // First pass: only the index is present, so AfterRead fills in the name from it.
    d.SetKeyText(d.FindKey("Material"), "3");
    d.AfterRead();
    ASSERT_EQ(d.m_strMaterial, "PP-R(2.0MPa)");
    // The member is set directly, not through SetKeyText. The second AfterRead must derive 7 from
    // the new name rather than reapply the index 3 read earlier.
    d.m_strMaterial = "铝塑复合管";
    d.AfterRead();
    EXPECT_EQ(d.m_nMaterial, 7);
    EXPECT_EQ(d.m_strMaterial, "铝塑复合管");
}

TEST(CRSManageData, CopyFromKeepsTheNamedMaterial) {
    CRSManageData src;
    src.m_strMaterial = "PEX(1.0MPa)";
    src.AfterRead();
    src.m_nCalType = 1;
    CRSManageData copy;
    // CopyFrom must carry the name, its derived index, and ordinary fields such as m_nCalType.
    copy.CopyFrom(src);
    EXPECT_EQ(copy.m_strMaterial, "PEX(1.0MPa)");
    EXPECT_EQ(copy.m_nMaterial, 6);
    EXPECT_EQ(copy.m_nCalType, 1);
}

TEST(CRSManageData, RecordIsWrittenInItsOrderAndReadBack) {
    CRSManageData src;
    src.m_strSystemName = "办公楼热水";
    src.m_nName = 4;
    src.m_nCalType = 1;
    src.m_strSperateN = "100";
    src.m_strB = "0.0091";
    src.m_strMo = "1.042";
    src.m_strKeepRatio = "0.75";
    src.m_strMaterial = "PP-R(1.6MPa)";
    src.AfterRead();
    SegmentRow row;
    // row.row becomes the first field of the row line; cells are addressed by column from 1.
    row.row = 2;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    row.cells.Set(3, "1.5");
    row.cells.Set(4, "3.2");
    // Cells 5 and 6 stay unset and are written as empty fields.
    row.cells.Set(7, "0.6");
    row.cells.Set(8, "18");
    src.m_inputRows.push_back(row);

    const std::string bytes = WriteRecord(src);
    // Order: SystemName and ManageType, then keys in table order without Material, then
    // CaptionAllText, strMaterial, RowCount and one line per row. Untouched fields keep defaults
    // such as MaxV=0, and the caption text has 9 columns because CalType is 1.
    const std::vector<std::string> want{
        "SystemName=办公楼热水", "ManageType=301", "Name=4", "CalType=1", "SperateN=100",
        "B=0.0091", "Mo=1.042", "MaxV=0", "StartP=4", "MaxTemp=60℃", "MinTemp=50℃",
        "KeepRatio=0.75", "EnvTemp=20℃",
        "CaptionAllText=9,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s),"
        "保温系数,环境温度\n℃",
        "strMaterial=PP-R(1.6MPa)", "RowCount=1", "2\x02" "1\x02" "2\x02" "1.5\x02" "3.2\x02"
        "\x02" "\x02" "0.6\x02" "18\x02"};
    // The literals are split after each \x02 because a hex escape swallows following hex digits,
    // so "\x021" would be one character. The row line has the row number plus cells 1 to 8, nine
    // fields for nine columns.
    EXPECT_EQ(RecordLines(bytes), want);

    CRSManageData back;
    std::string error;
    // On failure ReadRecord fills error, which the assertion prints.
    ASSERT_TRUE(ReadRecord(back, bytes, error)) << error;
    // Compares every key by text, Material included although it was never stored.
    for (size_t i = 0; i < back.Keys().size(); ++i)
        EXPECT_EQ(back.GetKeyText(i), src.GetKeyText(i)) << back.Keys()[i].key;
    // With no Material line in the record, the index is rebuilt on read from PP-R(1.6MPa).
    EXPECT_EQ(back.m_nMaterial, 2);
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

TEST(CRSManageData, OlderRecordWithOnlyTheMaterialIndex) {
    // A hand-built older record: no strMaterial and no CaptionAllText, only the Material index.
    const std::string bytes = RecordLine("SystemName=旧热水") + RecordLine("ManageType=301") +
                              RecordLine("Name=2") + RecordLine("Material=8") +
                              RecordLine("RowCount=0");
    CRSManageData d;
    std::string error;
    // Missing keys do not make the read fail; they keep their defaults.
    ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
    EXPECT_EQ(d.m_nName, 2);
    EXPECT_EQ(d.m_nMaterial, 8);
    // With no stored name, index 8 supplies it.
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
}

}  // namespace
}  // namespace vexal

/*
 * Tests how CPSManageData stores and describes itself: the defaults of a new system, the grid
 * captions and column count for each manage code, the key table, how key texts reach their
 * members, how the material is resolved, CopyResult, and the written record. In the record each
 * line is a 4-byte little-endian length followed by GBK bytes. RecordLines decodes that into UTF-8
 * lines so expected records can be written as plain literals, and RecordLine builds single lines
 * for hand-made older records. Material members are only consistent after AfterRead, so every test
 * that sets a material key or name calls it before checking.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "families/ps/ps_manage_data.h"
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
    // Reads a frame only while a full length prefix remains. Because pos never passes
    // bytes.size(), the unsigned subtraction cannot wrap.
    while (bytes.size() - pos >= 4) {
        uint32_t n = 0;
        // Byte i is shifted by 8·i, so the first byte is the least significant. Casting through
        // unsigned char keeps GBK lead bytes, which are above 0x7F, from sign-extending into the
        // high bits.
        for (int i = 0; i < 4; ++i)
            n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        pos += 4;
        // A length larger than what is left ends the parse, so a truncated last line is dropped
        // instead of read past the end.
        if (bytes.size() - pos < n) break;
        lines.push_back(GbkToUtf8(bytes.substr(pos, n)));
        pos += n;
    }
    return lines;
}

// The text is converted to GBK before the length is taken, so the prefix counts GBK bytes. For
// example, "Material=0" is 10 bytes and gets the prefix 0A 00 00 00.
std::string RecordLine(std::string_view utf8) {
    std::string gbk = Utf8ToGbk(utf8);
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((gbk.size() >> (8 * i)) & 0xFF));
    return out + gbk;
}

// Eight captions, while CaptionList and ColumnCount report 9. The extra column is the row number,
// which the record test writes ahead of cells 1 to 8.
const Captions kInput{"前编号",      "后编号",              "当量\n(Ng)", "管径\n(DN)",
                      "坡度\n(m/m)", "最大一个流量\n(l/s)", "α值",        "管道状态?\n(0立 1横)"};
const Captions kResult{"前编\n号",   "后编\n号",    "当量\n(Ng)",  "流量\n(l/s)",
                       "管径\n(DN)", "充满度\nh/D", "流速\n(m/s)", "坡度\n(m/m)"};

// The code 201 alone must make CreateData build this family, which the dynamic_cast checks.
TEST(CPSManageData, DefaultsOfANewSystem) {
    CPSManageData d;
    EXPECT_EQ(d.m_strSystemName, "污水系统一");
    EXPECT_EQ(d.m_nManageType, 201);
    EXPECT_EQ(d.m_nName, 1);
    EXPECT_EQ(d.m_nAerate, 0);
    EXPECT_EQ(d.m_nAcross, 0);
    EXPECT_EQ(d.m_nA, 0);
    EXPECT_EQ(d.m_strQMax, "2.0(l/s)");
    EXPECT_EQ(d.m_strMaterial, "排水塑料管");
    EXPECT_EQ(d.m_nMaterial, 1);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    EXPECT_FALSE(d.DecodeByCaption());
    EXPECT_EQ(d.CaptionList(), "9,前编号,后编号,当量\n(Ng),管径\n(DN),坡度\n(m/m),"
                               "最大一个流量\n(l/s),α值,管道状态?\n(0立 1横)");

    auto created = CreateData(201);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CPSManageData*>(created.get()), nullptr);
}

TEST(CPSManageData, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        const Captions& captions;
    };
    // 201 and 211 show the input grid, and 202 and 212 show the result grid. Each variant flips
    // every system parameter, proving that none of them changes the captions or the column count.
    const Case cases[] = {{201, kInput}, {211, kInput}, {202, kResult}, {212, kResult}};
    for (const Case& c : cases) {
        // No parameter of this family changes the grids.
        for (int variant = 0; variant < 2; ++variant) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " variant " << variant);
            CPSManageData d;
            d.m_nManageType = c.code;
            d.m_nName = variant == 0 ? 1 : 0;
            d.m_nAerate = variant;
            d.m_nAcross = variant * 3;
            d.m_nA = variant * 6;
            EXPECT_EQ(d.Captions(c.code), c.captions);
            EXPECT_EQ(d.ColumnCount(), 9);
        }
    }
}

TEST(CPSManageData, KeysInOrderWithKindsAndFlags) {
    // Material is read but never written, and strMaterial is written after CaptionAllText. The
    // record test below confirms both: its expected lines have no Material line, and strMaterial
    // comes after the captions.
    const KeyInfo expected[] = {
        {"Name", KeyKind::Int},
        {"Aerate", KeyKind::Int},
        {"Across", KeyKind::Int},
        {"A", KeyKind::Int},
        {"QMax", KeyKind::Text},
        {"Material", KeyKind::Int, false, true},
        {"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions},
    };
    CPSManageData d;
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

TEST(CPSManageData, KeyTextsReachTheirMembers) {
    CPSManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"Name", "0"},   {"Aerate", "1"},        {"Across", "3"},
        {"A", "6"},      {"QMax", "1.5(l/s)"},   {"strMaterial", "排水铸铁管"}};
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    // m_nMaterial becomes 0 because the given name is the list's first item, while the default
    // name (plastic) has index 1.
    d.AfterRead();
    EXPECT_EQ(d.m_nName, 0);
    EXPECT_EQ(d.m_nAerate, 1);
    EXPECT_EQ(d.m_nAcross, 3);
    EXPECT_EQ(d.m_nA, 6);
    EXPECT_EQ(d.m_strQMax, "1.5(l/s)");
    EXPECT_EQ(d.m_nMaterial, 0);
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
}

// The name selects the material whenever it is there; files that only carry
// the older index still get their material.
TEST(CPSManageData, MaterialFromNameOrOlderIndex) {
    struct Case {
        const char* index;  // nullptr: key absent
        const char* name;   // nullptr: key absent
        int wantIndex;
        const char* wantName;
    };
    // The name, when present, is kept even if it is not on the list, as with the second case,
    // whose index becomes 0. The older index maps 0 and 1 to the list's items. Out of range, as
    // with "2", it falls to item 0. Neither key leaves the defaults, index 1 with plastic.
    const Case cases[] = {
        {nullptr, "排水铸铁管", 0, "排水铸铁管"},
        {nullptr, "双壁波纹管", 0, "双壁波纹管"},  // not a building drainage material
        {"0", nullptr, 0, "排水铸铁管"},
        {"1", nullptr, 1, "排水塑料管"},
        {"0", "排水塑料管", 1, "排水塑料管"},
        {"2", nullptr, 0, "排水铸铁管"},
        {nullptr, nullptr, 1, "排水塑料管"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.index ? c.index : "-") << " "
                                        << (c.name ? c.name : "-"));
        CPSManageData d;
        if (c.index) d.SetKeyText(d.FindKey("Material"), c.index);
        if (c.name) d.SetKeyText(d.FindKey("strMaterial"), c.name);
        d.AfterRead();
        EXPECT_EQ(d.m_nMaterial, c.wantIndex);
        EXPECT_EQ(d.m_strMaterial, c.wantName);
    }
}

// CopyResult gives the copy the result code 202 and carries over the parameters, the material name
// and index, and the result rows.
TEST(CPSManageData, CopyResultKeepsParametersAndNamedMaterial) {
    CPSManageData src;
    src.m_nAerate = 1;
    src.m_strQMax = "1.5(l/s)";
    src.m_strMaterial = "排水铸铁管";
    // AfterRead runs first so that the index (0) agrees with the name before the copy.
    src.AfterRead();
    SegmentRow row;
    row.row = 1;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    src.m_resultRows.push_back(row);
    CPSManageData result;
    src.CopyResult(result);
    EXPECT_EQ(result.m_nManageType, 202);
    EXPECT_EQ(result.m_nAerate, 1);
    EXPECT_EQ(result.m_strQMax, "1.5(l/s)");
    EXPECT_EQ(result.m_strMaterial, "排水铸铁管");
    EXPECT_EQ(result.m_nMaterial, 0);
    EXPECT_EQ(result.m_resultRows, src.m_resultRows);
}

TEST(CPSManageData, RecordIsWrittenInItsOrderAndReadBack) {
    CPSManageData src;
    src.m_strSystemName = "办公楼污水";
    src.m_nName = 0;
    src.m_nAerate = 1;
    src.m_nAcross = 2;
    src.m_nA = 6;
    src.m_strQMax = "1.5(l/s)";
    src.m_strMaterial = "排水铸铁管";
    src.AfterRead();
    SegmentRow row;
    row.row = 3;
    row.cells.Set(1, "6");
    row.cells.Set(2, "3");
    row.cells.Set(3, "10.5");
    row.cells.Set(5, "0.026");
    row.cells.Set(8, "1");
    src.m_inputRows.push_back(row);

    const std::string bytes = WriteRecord(src);
    // The order is SystemName, ManageType, the written keys in Keys order, CaptionAllText,
    // strMaterial, RowCount, and then one line per row. A row line is the row number and then
    // cells 1 to 8, each ended by 0x02. Unset cells (4, 6 and 7 here) stay as empty fields.
    const std::vector<std::string> want{
        "SystemName=办公楼污水", "ManageType=201", "Name=0", "Aerate=1", "Across=2", "A=6",
        "QMax=1.5(l/s)",
        "CaptionAllText=9,前编号,后编号,当量\n(Ng),管径\n(DN),坡度\n(m/m),"
        "最大一个流量\n(l/s),α值,管道状态?\n(0立 1横)",
        "strMaterial=排水铸铁管", "RowCount=1",
        "3\x02" "6\x02" "3\x02" "10.5\x02" "\x02" "0.026\x02" "\x02" "\x02" "1\x02"};
    EXPECT_EQ(RecordLines(bytes), want);

    CPSManageData back;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, bytes, error)) << error;
    // Every key text must survive the round trip, including Material. That key is not stored, so
    // reading rebuilds it from strMaterial, which is why the index is checked as 0.
    for (size_t i = 0; i < back.Keys().size(); ++i)
        EXPECT_EQ(back.GetKeyText(i), src.GetKeyText(i)) << back.Keys()[i].key;
    EXPECT_EQ(back.m_nMaterial, 0);
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

TEST(CPSManageData, OlderRecordWithOnlyTheMaterialIndex) {
    // An older record has no strMaterial and no CaptionAllText line. ReadRecord still accepts it
    // and rebuilds the name from the index.
    const std::string bytes = RecordLine("SystemName=旧污水") + RecordLine("ManageType=201") +
                              RecordLine("Material=0") + RecordLine("RowCount=0");
    CPSManageData d;
    std::string error;
    ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_EQ(d.m_strMaterial, "排水铸铁管");
}

}  // namespace
}  // namespace vexal

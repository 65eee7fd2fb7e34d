/*
 * Tests the sprinkler family CZPManageData, manage type 401: its defaults, captions and column
 * count by code, its key table, and how each key reaches its member. They also cover the material
 * index that AfterRead derives from the material name. WriteRecord and ReadRecord take a system
 * through a stored record and back. ReadRecord places row cells by the captions stored in the
 * record, so columns in another order, or ones it does not know, still read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/zp/zp_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"
#include "text/text.h"

namespace vexal {
namespace {

using Captions = std::vector<std::string>;

// Nine input captions give a column count of 10, and eighteen result captions give 19. The extra
// column holds the row number.
const Captions kInput{"前编号",     "后编号",        "管长\n(m)",        "管径\n(DN)",
                      "管件当量\n(m)", "高度差\n(m)", "出流?\n(0有 1无)", "流量系数",
                      "作用面积\n(m2)"};
const Captions kResult{"前编\n号",      "后编\n号",           "流量\n(l/s)",   "调整q\n(l/s)",
                       "管径\n(DN)",    "流速\n(m/s)",        "坡度\n(MPa/m)", "管长\n(m)",
                       "流量系数",      "作用面积\n(m2)",     "喷水强度\n(L/min.m2)",
                       "管件当量\n(m)", "计算管长\n(m)",      "水损\n(MPa)",   "标高\n差(m)",
                       "高度\n差(m)",   "前压\n(MPa)",        "后压\n(MPa)"};

// DecodeByCaption being true is what lets ReadRecord place the row cells by stored caption.
TEST(CZPManageData, DefaultsOfANewSystem) {
    CZPManageData d;
    EXPECT_EQ(d.m_strSystemName, "自动喷淋系统一");
    EXPECT_EQ(d.m_nManageType, 401);
    EXPECT_EQ(d.m_nDanger, 2);
    EXPECT_EQ(d.m_nMaxV, 4);
    EXPECT_EQ(d.m_nDesignIntensity, 2);
    EXPECT_EQ(d.m_nArea, 0);
    EXPECT_EQ(d.m_strStartP, "0.10(MPa)");
    EXPECT_EQ(d.m_nGrade, 0);
    EXPECT_EQ(d.m_strFluxRatio, "80");
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    EXPECT_EQ(d.m_nMaterial, 0);
    EXPECT_TRUE(d.m_inputRows.empty());
    EXPECT_TRUE(d.m_resultRows.empty());
    EXPECT_TRUE(d.DecodeByCaption());
    EXPECT_EQ(d.CaptionList(), "10,前编号,后编号,管长\n(m),管径\n(DN),管件当量\n(m),高度差\n(m),"
                               "出流?\n(0有 1无),流量系数,作用面积\n(m2)");

    // CreateData must map code 401 to this class, or records with that code would not build a
    // sprinkler system.
    auto created = CreateData(401);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CZPManageData*>(created.get()), nullptr);
}

// Codes 401 and 411 share the input layout, and 402 and 412 share the result layout.
TEST(CZPManageData, CaptionsAndColumnCountByCode) {
    struct Case {
        int code;
        int columns;
        const Captions& captions;
    };
    const Case cases[] = {{401, 10, kInput}, {411, 10, kInput}, {402, 19, kResult},
                          {412, 19, kResult}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CZPManageData d;
        d.m_nManageType = c.code;
        // The columns never depend on the parameters of this family.
        d.m_nDanger = 11;
        d.m_nGrade = 10;
        EXPECT_EQ(d.Captions(c.code), c.captions);
        EXPECT_EQ(d.ColumnCount(), c.columns);
    }
}

// All twelve keys are written and read. Seven come before the captions and five come after them,
// from strMaterial to TotalQ.
TEST(CZPManageData, KeysInOrderWithKindsAndFlags) {
    struct Expected {
        const char* key;
        KeyKind kind;
        KeyPlace place;
    };
    const Expected expected[] = {
        {"Danger", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"MaxV", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"DesignIntensity", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"Area", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"StartP", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"Grade", KeyKind::Int, KeyPlace::BeforeCaptions},
        {"FluxRatio", KeyKind::Text, KeyPlace::BeforeCaptions},
        {"strMaterial", KeyKind::Text, KeyPlace::AfterCaptions},
        {"NetType", KeyKind::Int, KeyPlace::AfterCaptions},
        {"SupplyNode", KeyKind::Text, KeyPlace::AfterCaptions},
        {"SupplyP", KeyKind::Text, KeyPlace::AfterCaptions},
        {"TotalQ", KeyKind::Text, KeyPlace::AfterCaptions},
    };
    CZPManageData d;
    const auto& keys = d.Keys();
    ASSERT_EQ(keys.size(), std::size(expected));
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(keys[i].key, expected[i].key);
        EXPECT_EQ(keys[i].kind, expected[i].kind);
        EXPECT_EQ(keys[i].place, expected[i].place);
        EXPECT_TRUE(keys[i].written);
        EXPECT_TRUE(keys[i].read);
    }
}

TEST(CZPManageData, KeyTextsReachTheirMembers) {
    CZPManageData d;
    const std::pair<const char*, const char*> values[] = {
        {"Danger", "9"},        {"MaxV", "7"},           {"DesignIntensity", "10"},
        {"Area", "5"},          {"StartP", "0.34(MPa)"}, {"Grade", "3"},
        {"FluxRatio", "200"},   {"strMaterial", "加厚镀锌钢管"}};
    for (const auto& [key, text] : values) d.SetKeyText(d.FindKey(key), text);
    // AfterRead derives m_nMaterial from the name: 1 for "加厚镀锌钢管". The texts then read back
    // unchanged through the same keys.
    d.AfterRead();
    EXPECT_EQ(d.m_nDanger, 9);
    EXPECT_EQ(d.m_nMaxV, 7);
    EXPECT_EQ(d.m_nDesignIntensity, 10);
    EXPECT_EQ(d.m_nArea, 5);
    EXPECT_EQ(d.m_strStartP, "0.34(MPa)");
    EXPECT_EQ(d.m_nGrade, 3);
    EXPECT_EQ(d.m_strFluxRatio, "200");
    EXPECT_EQ(d.m_nMaterial, 1);
    for (const auto& [key, text] : values) EXPECT_EQ(d.GetKeyText(d.FindKey(key)), text);
}

// AfterRead recomputes the index on every call, so the second call drops the 1 from the first. A
// name the list lacks falls back to 0.
TEST(CZPManageData, UnknownMaterialSelectsTheFirstItem) {
    CZPManageData d;
    d.m_strMaterial = "加厚镀锌钢管";
    d.AfterRead();
    EXPECT_EQ(d.m_nMaterial, 1);
    d.m_strMaterial = "PPR(1.6MPa)";
    d.AfterRead();
    EXPECT_EQ(d.m_nMaterial, 0);
}

// The source never runs AfterRead, so its m_nMaterial keeps the default 0. The 1 read back
// therefore comes from the stored material name. The row keeps its number 3 and its cells 1, 2, 3,
// 8 and 9.
TEST(CZPManageData, RecordRoundTripKeepsParametersAndRows) {
    CZPManageData src;
    src.m_nDanger = 10;
    src.m_strStartP = "0.50(MPa)";
    src.m_strFluxRatio = "200";
    src.m_strMaterial = "加厚镀锌钢管";
    SegmentRow row;
    row.row = 3;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    row.cells.Set(3, "3.6");
    row.cells.Set(8, "115");
    row.cells.Set(9, "12.5");
    src.m_inputRows.push_back(row);

    CZPManageData back;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, WriteRecord(src), error)) << error;
    EXPECT_EQ(back.m_nDanger, 10);
    EXPECT_EQ(back.m_strStartP, "0.50(MPa)");
    EXPECT_EQ(back.m_strFluxRatio, "200");
    EXPECT_EQ(back.m_nMaterial, 1);
    EXPECT_EQ(back.m_inputRows, src.m_inputRows);
}

// Rows of this family are placed by the captions stored with them, so a record
// whose columns come in another order (or include unknown ones) still reads.
TEST(CZPManageData, RowCellsArePlacedByStoredCaption) {
    // Each record line is the text converted to GBK, with its byte length before it in four bytes,
    // least significant first. For example, a 300-byte GBK text gets the prefix 0x2C 0x01 0x00
    // 0x00.
    auto line = [](std::string text) {
        std::string gbk = Utf8ToGbk(text);
        std::string out;
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((gbk.size() >> (8 * i)) & 0xFF));
        return out + gbk;
    };
    const char sep = kCellSeparator;
    // The caption line gives a count of 5 for four captions, the same one-more count that
    // CaptionList writes. The row line starts with row number 2. Its cells then follow in the
    // stored caption order: 115 for 流量系数, b for 后编号, x for the unknown 旧列, and a for 前编号.
    std::string bytes = line("SystemName=旧喷淋") + line("ManageType=401") +
                        line("CaptionAllText=5,流量系数,后编号,旧列,前编号") +
                        line("RowCount=1") +
                        line(std::string("2") + sep + "115" + sep + "b" + sep + "x" + sep + "a" +
                             sep);
    CZPManageData d;
    std::string error;
    ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
    ASSERT_EQ(d.m_inputRows.size(), 1u);
    const SegmentRow& r = d.m_inputRows[0];
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(r.cells[1], "a");
    EXPECT_EQ(r.cells[2], "b");
    EXPECT_EQ(r.cells[8], "115");
    // The "x" of the unknown column must land in no cell, and every other cell stays empty.
    for (int c = 3; c < SegmentRow::kMaxColumns; ++c) {
        if (c == 8) continue;
        EXPECT_EQ(r.cells[c], "") << c;
    }
}

}  // namespace
}  // namespace vexal

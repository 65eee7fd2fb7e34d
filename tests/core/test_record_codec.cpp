/*
 * Checks the text record that stores one system. WriteRecord writes key=value lines in the
 * family's key order, then a RowCount line, then one line per row: the row number, then each cell
 * followed by the 0x02 separator. ReadRecord parses these lines back. It accepts keys in any
 * order, unknown or repeated, and places row cells by position or by the caption list. Rows with
 * invalid or repeated numbers and cells it cannot place are dropped and counted in RecordNotes,
 * which DescribeNotes turns into a message. A record that is cut short, or whose row count cannot
 * be met, is refused with one format-error message.
 */
#include <gtest/gtest.h>

#include <utility>

#include "families/gs3/gs3_manage_data.h"
#include "families/zp/zp_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"
#include "record_fixture.h"

using namespace vexal;
using test::Line;
using test::Lines;

namespace {

// Builds a row numbered `number` with the given texts in columns 1, 2, 3 and so on; column 0 is
// never set, because the row number travels in the row field and not as a cell text.
SegmentRow Row(int number, std::initializer_list<const char*> cells) {
    SegmentRow r;
    r.row = number;
    int c = 1;
    for (const char* t : cells) r.cells.Set(c++, t);
    return r;
}

}  // namespace

// Only the system name is set, so every other key line shows the family's default. The row lines
// carry their own numbers, 1 and 4, not their positions.
TEST(RecordCodec, WritesKeysInFamilyOrderThenRows) {
    CGS3ManageData d;
    d.m_strSystemName = "一号楼";
    // Row 4's empty third cell still takes its place: two separators in a row keep the later cells
    // in their columns.
    d.m_inputRows = {Row(1, {"1", "2", "6.45", "3.0"}), Row(4, {"2", "3", "", "1.5"})};
    std::vector<std::string> lines = Lines(WriteRecord(d));
    std::vector<std::string> expected{
        "SystemName=一号楼", "ManageType=141", "Name=0", "CalType=0", "DayUse=300(L/人.d)",
        "UseNumber=3.5(人)", "KH=2.50", "AllN=6.45", "Uo=2.36", "A=1.2", "Material=3",
        "MaxV=0", "StartP=4",
        "CaptionAllText=8,前编号,后编号,当量\n(N),管长\n(m),管径\n(DN),控制流速\n(m/s),平均出流概率\nUo(%)",
        "strMaterial=给水塑料管(UPVC)0.6MPa", "RowCount=2",
        // Eight columns: seven cells, each followed by the separator.
        std::string("1\x02" "1\x02" "2\x02" "6.45\x02" "3.0\x02\x02\x02\x02"),
        std::string("4\x02" "2\x02" "3\x02\x02" "1.5\x02\x02\x02\x02")};
    EXPECT_EQ(lines, expected);
}

// Values away from their defaults must each come back, and writing the read copy must give the
// same bytes, so nothing is normalised on the way.
TEST(RecordCodec, RoundTripKeepsEveryValueAndCell) {
    CGS3ManageData d;
    d.m_nName = 3;
    d.m_nCalType = 1;
    d.m_strA = "1.5";
    d.m_nMaxV = 7;
    d.m_strMaterial = "铜管";
    d.AfterRead();
    d.m_inputRows = {Row(2, {"A1", "给水点", "1", "2", "", "", "", "0"}),
                     Row(15, {"X", "Y", "line\nbreak"})};
    std::string bytes = WriteRecord(d);

    CGS3ManageData back;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, bytes, error)) << error;
    EXPECT_EQ(back.m_nName, 3);
    EXPECT_EQ(back.m_nCalType, 1);
    EXPECT_EQ(back.m_strA, "1.5");
    EXPECT_EQ(back.m_nMaxV, 7);
    EXPECT_EQ(back.m_strMaterial, "铜管");
    // The reader derives the material item from the stored name, giving 20 for this one.
    EXPECT_EQ(back.m_nMaterial, 20);
    EXPECT_EQ(back.m_inputRows, d.m_inputRows);
    EXPECT_EQ(WriteRecord(back), bytes);
}

// Key lines out of family order, an unknown key, an empty value, a repeated key, a key without '='
// and a material name the family lacks: each must land as the checks below show.
TEST(RecordCodec, KeyLinesInAnyOrderUnknownOrRepeated) {
    std::string bytes = Line("A=2.0") + Line("SystemName=乙") + Line("Bogus=1") +
                        Line("MaxV=") + Line("StartP=9") + Line("StartP=2") + Line("Name") +
                        Line("Material=12") + Line("strMaterial=不存在的管材") + Line("RowCount=0");
    CGS3ManageData d;
    // Preset to 5 so the check below proves that an empty value writes 0 rather than leaving the
    // field alone.
    d.m_nMaxV = 5;
    std::string error;
    ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
    EXPECT_EQ(d.m_strSystemName, "乙");
    EXPECT_EQ(d.m_strA, "2.0");
    EXPECT_EQ(d.m_nMaxV, 0);      // "MaxV=" with nothing after it
    EXPECT_EQ(d.m_nStartP, 2);    // the last of two wins
    EXPECT_EQ(d.m_nName, 0);      // "Name" without '=' matches no key
    EXPECT_EQ(d.m_strKH, "2.50"); // missing keys keep their defaults
    EXPECT_EQ(d.m_nMaterial, 0);  // unknown material name gives item 0
    EXPECT_TRUE(d.m_inputRows.empty());
}

// Without a caption list, a GS3 record places cells by position. The first 29 cells after the row
// number fill columns 1 to 29. c30 to c33 plus the trailing text with no separator give the 5
// dropped cells.
TEST(RecordCodec, PositionalRowsTakeExtraCellsUpToColumn29) {
    std::string line = "3\x02";
    for (int c = 1; c <= 33; ++c) line += "c" + std::to_string(c) + "\x02";
    line += "tail-without-separator";
    std::string bytes = Line("RowCount=2") + Line(line) + Line("7\x02" "only\x02");
    CGS3ManageData d;
    std::string error;
    RecordNotes notes;
    ASSERT_TRUE(ReadRecord(d, bytes, error, &notes)) << error;
    EXPECT_EQ(notes.droppedCells, 5) << "c30 to c33 and the unterminated tail";
    EXPECT_TRUE(notes.droppedRows.empty());
    ASSERT_EQ(d.m_inputRows.size(), 2u);
    EXPECT_EQ(d.m_inputRows[0].row, 3);
    EXPECT_EQ(d.m_inputRows[0].cells[1], "c1");
    EXPECT_EQ(d.m_inputRows[0].cells[29], "c29");
    EXPECT_EQ(d.m_inputRows[1].row, 7);
    EXPECT_EQ(d.m_inputRows[1].cells[1], "only") << "the reader does not change letter case";
    EXPECT_EQ(d.m_inputRows[1].cells[2], "");
}

// Family code 142 stores result rows: the writer takes m_resultRows and ignores m_inputRows, and
// the reader fills only m_resultRows.
TEST(RecordCodec, ResultCodesStoreResultRows) {
    auto d = CreateData(142);
    d->m_resultRows = {Row(1, {"1", "2", "6.45", "0.42"})};
    d->m_inputRows = {Row(1, {"never", "written"})};
    std::vector<std::string> lines = Lines(WriteRecord(*d));
    EXPECT_EQ(lines[1], "ManageType=142");
    EXPECT_EQ(lines[lines.size() - 2], "RowCount=1");
    EXPECT_EQ(lines.back().substr(0, 6), std::string("1\x02" "1\x02" "2\x02"));

    auto back = CreateData(142);
    std::string error;
    ASSERT_TRUE(ReadRecord(*back, WriteRecord(*d), error)) << error;
    EXPECT_EQ(back->m_resultRows, d->m_resultRows);
    EXPECT_TRUE(back->m_inputRows.empty());
}

// With a caption list, each stored column goes to the column whose caption matches, ignoring ASCII
// letter case. Swapped columns are put back, and a caption the family lacks loses its cells.
TEST(RecordCodec, CaptionRowsArePlacedByCaption) {
    CZPManageData d;
    std::vector<std::string> captions = d.Captions(401);
    ASSERT_GE(captions.size(), 3u);
    // Stored with the first two columns swapped, an unknown column between,
    // and the third caption in other letter case.
    std::string lowered = captions[2];
    for (char& ch : lowered)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // The leading 5 counts the row-number column plus four captions, as the 8 does for seven
    // captions in the GS3 record above.
    std::string list = "5," + captions[1] + ",旧的列," + captions[0] + "," + lowered;
    std::string bytes = Line("CaptionAllText=" + list) + Line("RowCount=2") +
                        Line("6\x02" "b\x02" "junk\x02" "a\x02" "c\x02") +
                        Line("9\x02" "only-b\x02" "x\x02" "not-terminated");
    std::string error;
    RecordNotes notes;
    ASSERT_TRUE(ReadRecord(d, bytes, error, &notes)) << error;
    EXPECT_EQ(notes.droppedCells, 3) << "two under the unknown caption, one unterminated";
    ASSERT_EQ(d.m_inputRows.size(), 2u);
    EXPECT_EQ(d.m_inputRows[0].row, 6);
    EXPECT_EQ(d.m_inputRows[0].cells[1], "a");
    EXPECT_EQ(d.m_inputRows[0].cells[2], "b");
    EXPECT_EQ(d.m_inputRows[0].cells[3], "c");
    for (int c = 4; c < SegmentRow::kMaxColumns; ++c) EXPECT_EQ(d.m_inputRows[0].cells[c], "");
    EXPECT_EQ(d.m_inputRows[1].cells[2], "only-b");
    EXPECT_EQ(d.m_inputRows[1].cells[1], "");

    // And a record written by this build reads back unchanged.
    CZPManageData back;
    // Rewritten with the family's own caption list, the rows read back unchanged.
    ASSERT_TRUE(ReadRecord(back, WriteRecord(d), error)) << error;
    EXPECT_EQ(back.m_inputRows, d.m_inputRows);
}

// Every prefix of a sound record fails, as do a missing or unmet row count and a line length
// running past the input; a negative count is read as an empty row list.
TEST(RecordCodec, DamagedRecordsAreRefusedWithoutReadingPastTheEnd) {
    CGS3ManageData full;
    full.m_inputRows = {Row(1, {"1", "2", "3"}), Row(2, {"2", "3", "4"})};
    std::string bytes = WriteRecord(full);
    // Every truncation is refused: the key section or a row runs out.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        CGS3ManageData d;
        std::string error;
        // Each prefix is passed as a view of the full string, so a reader that ran past the cut
        // would find real bytes there; only stopping at the cut gives the refusal.
        EXPECT_FALSE(ReadRecord(d, std::string_view(bytes).substr(0, cut), error)) << cut;
        EXPECT_EQ(error, "系统数据格式错误!");
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no RowCount line", Line("SystemName=x") + Line("Name=1")},
        {"row count larger than the rows", Line("RowCount=1000000") + Line("1\x02" "a\x02")},
        {"more rows than a grid has", Line("RowCount=2001") + Line("1\x02" "a\x02")},
        {"length prefix past the end", Line("RowCount=0").substr(0, 2) + "\xFF\xFF"},
    };
    for (const auto& c : cases) {
        CGS3ManageData d;
        std::string error;
        EXPECT_FALSE(ReadRecord(d, c.bytes, error)) << c.what;
    }
    CGS3ManageData d;
    std::string error;
    EXPECT_TRUE(ReadRecord(d, Line("RowCount=-5"), error)) << "a negative count means no rows";
}

// A computed 2,000-segment tree numbers its results past 2,000 (an empty row
// between runs); saving and reopening must keep every one of them.
TEST(RecordCodec, ResultRowsMayBeNumberedUpToTwiceTheGrid) {
    // Code 142 result rows may be numbered up to 3999: rows 2000, 2001 and 3999 survive the round
    // trip.
    auto result = CreateData(142);
    result->m_resultRows = {Row(2000, {"1", "2"}), Row(2001, {"2", "3"}), Row(3999, {"3", "4"})};
    auto back = CreateData(142);
    std::string error;
    RecordNotes notes;
    ASSERT_TRUE(ReadRecord(*back, WriteRecord(*result), error, &notes)) << error;
    EXPECT_EQ(back->m_resultRows, result->m_resultRows);
    EXPECT_TRUE(notes.droppedRows.empty());

    std::string bytes = Line("RowCount=2") + Line("3999\x02" "a\x02") + Line("4000\x02" "b\x02");
    auto over = CreateData(142);
    // Row 4000 is dropped and noted as {2, 4000}: the second row line, carrying number 4000.
    ASSERT_TRUE(ReadRecord(*over, bytes, error, &notes)) << error;
    ASSERT_EQ(over->m_resultRows.size(), 1u);
    EXPECT_EQ(notes.droppedRows, (std::vector<std::pair<int, int>>{{2, 4000}}));

    CGS3ManageData input;  // the grid the engineer types in has 2,000 rows
    RecordNotes inputNotes;
    ASSERT_TRUE(ReadRecord(input, Line("RowCount=2") + Line("2000\x02" "a\x02") + Line("2001\x02" "b\x02"),
                           error, &inputNotes)) << error;
    ASSERT_EQ(input.m_inputRows.size(), 1u);
    // An input grid keeps row 2000 but drops 2001, noted as the second line with number 2001.
    EXPECT_EQ(inputNotes.droppedRows, (std::vector<std::pair<int, int>>{{2, 2001}}));
}

// Of the five row lines, 0 and an empty number (read as 0) are invalid, the second 2 repeats the
// first, and 99999999999 reads as 2147483647, the largest int. Only the first 2 is kept.
TEST(RecordCodec, RowLinesWithImpossibleNumbersAreDroppedAndCounted) {
    std::string bytes = Line("RowCount=5") + Line("0\x02" "a\x02") + Line("\x02" "b\x02") +
                        Line("2\x02" "c\x02") + Line("2\x02" "d\x02") + Line("99999999999\x02" "e\x02");
    CGS3ManageData d;
    std::string error;
    RecordNotes notes;
    ASSERT_TRUE(ReadRecord(d, bytes, error, &notes)) << error;
    ASSERT_EQ(d.m_inputRows.size(), 1u);
    EXPECT_EQ(d.m_inputRows[0].cells[1], "c");
    // Each note pairs the 1-based position of the row line with the number read from it.
    EXPECT_EQ(notes.droppedRows,
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {4, 2}, {5, 2147483647}}));
    EXPECT_EQ(DescribeNotes(3, "乙", notes),
              "第 3 个系统\"乙\"的数据行第 1 条(行号 0)、第 2 条(行号 0)、第 4 条(行号 2)、"
              "第 5 条(行号 2147483647)行号无效或重复,已舍去!");
    // With 12 dropped rows, the message lists them up to the tenth and then gives the total. A
    // second line reports the dropped cells with the system's 1-based index and name.
    RecordNotes many;
    for (int i = 1; i <= 12; ++i) many.droppedRows.emplace_back(i, -i);
    many.droppedCells = 2;
    EXPECT_EQ(DescribeNotes(1, "", many).substr(DescribeNotes(1, "", many).find("第 10 条")),
              "第 10 条(行号 -10)等共 12 条行号无效或重复,已舍去!\n"
              "第 1 个系统\"\"有 2 个单元格找不到对应的列,已舍去!");
}

TEST(RecordCodec, RowsReadFromAFileTakeMemoryForWhatTheyHold) {
    // Read rows hold only their non-empty cells; writing a cell makes room
    // for it in column order; rows compare by their texts.
    CGS3ManageData d;
    std::string error;
    // Row 4 holds texts in columns 1 and 3 plus three empty cells, so only two texts are held.
    ASSERT_TRUE(ReadRecord(d, Line("RowCount=1") + Line("4\x02" "a\x02\x02" "c\x02\x02\x02"), error));
    SegmentRow& row = d.m_inputRows[0];
    EXPECT_EQ(row.cells.Held(), 2u);
    const SegmentRow copy = row;
    row.cells.Set(29, "z");
    row.cells.Set(2, "b");
    row.cells.Set(1, std::string(row.cells[1]) + "!");
    // Column 1 was already held, so the three writes add two, columns 29 and 2.
    EXPECT_EQ(row.cells.Held(), 4u);
    EXPECT_EQ(row.cells[1], "a!");
    EXPECT_EQ(row.cells[2], "b");
    EXPECT_EQ(row.cells[3], "c");
    EXPECT_EQ(std::as_const(row).cells[28], "");
    EXPECT_EQ(row.cells[29], "z");
    EXPECT_NE(row, copy);
    // Writing empty texts back releases those columns, and the row equals its copy again.
    row.cells.Set(1, "a");
    row.cells.Set(2, "");
    row.cells.Set(29, "");
    EXPECT_EQ(row, copy) << "rows compare by their texts, not by the room they keep";
    EXPECT_EQ(std::as_const(row).cells[0], "") << "the row-number column holds no text";
    SegmentRow moved = std::move(row);
    EXPECT_EQ(moved.cells[3], "c");
    EXPECT_EQ(std::as_const(row).cells[3], "") << "a moved-from row reads as empty";
}

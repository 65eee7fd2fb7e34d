// Checks every family against the rules the project, the file and printing
// rely on, so a family cannot break them unnoticed.
#include <gtest/gtest.h>

#include <set>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/record_codec.h"
#include "record_fixture.h"
#include "text/text.h"

using namespace vexal;

// Each family owns four codes: base, Result(), printRaw and printResult. All 56 must be distinct
// across the 14 families and map back to their own family. The order here is the order of
// Families().
TEST(FamilyTable, FourteenFamiliesWithDistinctCodes) {
    auto families = Families();
    ASSERT_EQ(families.size(), 14u);
    const int menuOrder[] = {141, 201, 341, 401, 501, 601, 701, 801, 901, 1001, 121, 301, 101, 321};
    std::set<int> codes;
    for (size_t i = 0; i < families.size(); ++i) {
        const FamilyInfo& f = families[i];
        EXPECT_EQ(f.base, menuOrder[i]);
        for (int code : {f.base, f.Result(), f.printRaw, f.printResult}) {
            EXPECT_TRUE(codes.insert(code).second) << code;
            EXPECT_EQ(FamilyOfCode(code), &f);
        }
        // Print codes map to 0, so a print code never leads on to a further print code.
        EXPECT_EQ(PrintCodeOf(f.base), f.printRaw);
        EXPECT_EQ(PrintCodeOf(f.Result()), f.printResult);
        EXPECT_EQ(PrintCodeOf(f.printRaw), 0);
        // Result and print-result codes share icon 2; only the raw print code carries the family's
        // own icon.
        EXPECT_EQ(SystemIcon(f.Result()), 2);
        EXPECT_EQ(SystemIcon(f.printResult), 2);
        EXPECT_EQ(SystemIcon(f.printRaw), f.icon);
    }
    // Zero, a negative code and numbers close to real codes belong to no family.
    for (int none : {0, 100, 151, 152, 351, 352, 1101, -141})
        EXPECT_EQ(FamilyOfCode(none), nullptr) << none;
    EXPECT_EQ(FamilyOfCode(141)->printRaw, 145);
    EXPECT_EQ(FamilyOfCode(341)->printResult, 346);
    EXPECT_EQ(FamilyOfCode(1001)->printRaw, 1011);
    EXPECT_STREQ(FolderText(FamilyOfCode(121)->folder), "给水系统");
    EXPECT_EQ(FolderIcon(Folder::SWY), 24);
}

class EveryCode : public ::testing::TestWithParam<int> {};

// The parameter list is built from Families() when the suite is instantiated, so a new family gets
// this test without any edit here.
std::vector<int> AllCodes() {
    std::vector<int> out;
    for (const auto& f : Families())
        for (int code : {f.base, f.Result(), f.printRaw, f.printResult}) out.push_back(code);
    return out;
}

TEST_P(EveryCode, RecordHasTheFixedFrameAndRoundTrips) {
    int code = GetParam();
    auto d = CreateData(code);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_nManageType, code);
    EXPECT_EQ(d->m_strSystemName, d->Family().newName);
    int columns = d->ColumnCount();
    // Rows fill columns 1 to columns - 1, so at least two columns are needed, and kMaxColumns
    // bounds what a SegmentRow holds.
    ASSERT_GE(columns, 2);
    ASSERT_LE(columns, SegmentRow::kMaxColumns);
    for (const std::string& caption : d->Captions(code))
        EXPECT_EQ(caption.find(','), std::string::npos) << "captions are comma-separated";

    const auto& keys = d->Keys();
    ASSERT_FALSE(keys.empty());
    // The last key a new system writes (keys of an option that is off follow unwritten).
    size_t last = keys.size() - 1;
    while (last > 0 && !d->WritesKey(last)) --last;
    EXPECT_EQ(keys[last].key, "strMaterial");
    EXPECT_EQ(keys[last].place, KeyPlace::AfterCaptions);
    // The codec writes these four frame keys itself, so a family key with one of these names would
    // clash with them.
    for (const auto& k : keys)
        for (const char* base : {"SystemName", "ManageType", "CaptionAllText", "RowCount"})
            EXPECT_NE(k.key, base);

    // Rows filled in every column of the grid, with Chinese, blanks and a line break.
    for (int r = 1; r <= 3; ++r) {
        SegmentRow row;
        // Row numbers 5, 10 and 15 leave gaps, so the equality check after reading shows that
        // stored numbers survive, not just the order of the rows.
        row.row = r * 5;
        for (int c = 1; c < columns; ++c) row.cells.Set(c, Format("%d.%d", r, c));
        row.cells.Set(1, "节点" + std::to_string(r));
        row.cells.Set(2, "");
        row.cells.Set(columns - 1, "a\nb");
        d->Rows().push_back(row);
    }
    std::string bytes = WriteRecord(*d);
    std::vector<std::string> lines = test::Lines(bytes);
    ASSERT_GE(lines.size(), 4u + 3u);
    EXPECT_EQ(lines[0], std::string("SystemName=") + d->Family().newName);
    EXPECT_EQ(lines[1], "ManageType=" + std::to_string(code));
    // The record ends with strMaterial, RowCount and one line per row, each holding exactly
    // `columns` '\x02' bytes.
    EXPECT_EQ(lines[lines.size() - 4], "RowCount=3");
    EXPECT_EQ(lines[lines.size() - 5].rfind("strMaterial=", 0), 0u);
    bool sawCaptions = false;
    for (const auto& l : lines)
        if (l.rfind("CaptionAllText=", 0) == 0) {
            sawCaptions = true;
            EXPECT_EQ(l, "CaptionAllText=" + d->CaptionList());
            // CaptionList begins with the column count, which ReadInt takes as its leading number.
            EXPECT_EQ(ReadInt(d->CaptionList()), columns);
        }
    EXPECT_TRUE(sawCaptions);
    for (size_t i = lines.size() - 3; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\x02'), columns);

    auto back = CreateData(code);
    std::string error;
    ASSERT_TRUE(ReadRecord(*back, bytes, error)) << error;
    EXPECT_EQ(back->Rows(), d->Rows());
    // A record read into fresh data of the same code must write back byte for byte, and CopyFrom
    // must give the same bytes too.
    EXPECT_EQ(WriteRecord(*back), bytes);

    auto copy = CreateData(code);
    copy->CopyFrom(*d);
    EXPECT_EQ(WriteRecord(*copy), bytes);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryCode, ::testing::ValuesIn(AllCodes()));

/*
 * Tests the spreadsheet export. SheetNames makes sheet names valid, unique and short enough.
 * WriteXlsxFile builds the package and handles write failures, and SheetPrintSetupOf works out
 * each sheet's print setup from its column count, the page settings and the header and footer
 * texts. The file tests unzip the written package with the fixture's ReadZip and check the
 * workbook, sheet and defined-name XML with pugixml.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "export/xlsx_writer.h"
#include "export_fixture.h"

using namespace vexal;
using vexal::test::ExportData;
using vexal::test::ExportRow;
namespace fs = std::filesystem;

namespace {

// UTF-16 units of a UTF-8 text.
int Units(const std::string& s) {
    // Each lead byte counts one unit, and a four-byte sequence counts two. Continuation bytes add
    // nothing.
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
    return n;
}

}  // namespace

TEST(SheetNames, MadeValidUniqueAndShortEnough) {
    const std::string longName = "办公楼一至二十层生活给水系统计算结果与压力校核及各层支管流量复核表格";
    // Eleven names cover bad characters, an empty name, duplicates differing only in case, an
    // overlong name given twice, quotes, a reserved name and a repeat.
    const auto names = SheetNames({"给水-一号楼", "a[1]:b*c?d/e\\f", "", "Data", "DATA", "data",
                                   longName, longName, "'quoted'", "history", "给水-一号楼"});
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[0], "给水-一号楼");
    EXPECT_EQ(names[1], "a_1__b_c_d_e_f");
    EXPECT_EQ(names[2], "系统");
    EXPECT_EQ(names[3], "Data");
    // Each later duplicate gets " (n)", where n counts how many names so far share the name.
    EXPECT_EQ(names[4], "DATA (2)") << "Excel compares names without case";
    EXPECT_EQ(names[5], "data (3)");
    // Each of these characters is three UTF-8 bytes and one unit, so 31 units are 93 bytes.
    EXPECT_EQ(Units(names[6]), 31);
    EXPECT_EQ(names[6], longName.substr(0, 31 * 3));
    EXPECT_EQ(Units(names[7]), 31);
    // A duplicate is cut further so that its " (2)" suffix still fits in 31 units.
    EXPECT_EQ(names[7].substr(names[7].size() - 4), " (2)");
    // Apostrophes become underscores.
    EXPECT_EQ(names[8], "_quoted_");
    // Excel reserves the name History, so an underscore is appended.
    EXPECT_EQ(names[9], "history_");
    EXPECT_EQ(names[10], "给水-一号楼 (2)");
    // A character outside the basic plane counts twice and is never split.
    const auto wide = SheetNames({std::string(15, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"});
    EXPECT_EQ(wide[0], std::string(15, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    // 28 + 2 + 2 = 32 units. The second emoji is dropped whole, leaving 30.
    const auto cut = SheetNames({std::string(28, 'x') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"});
    EXPECT_EQ(cut[0], std::string(28, 'x') + "\xF0\x9F\x98\x80");
}

class XlsxFiles : public vexal::test::ExportFolder {};

// The package itself, read with libzip and pugixml: one sheet per system
// and number cells stored as numbers. (The cli tests read it with a
// spreadsheet library as well.)
TEST_F(XlsxFiles, OneSheetPerSystemWithNumbersAsNumbers) {
    // The first system stores grid rows 1 and 3, and the second has no rows.
    std::vector<ExportSystem> systems;
    systems.push_back(MakeExportSystem(
        *ExportData(142, "给水-一号楼", {ExportRow(1, {"1", "2", "0.0500"}), ExportRow(3, {"J1", "J2", "1.25"})})));
    systems.push_back(MakeExportSystem(*ExportData(202, "污水-一号楼", {})));
    std::string error;
    const fs::path target = dir_ / "out.xlsx";
    // The write leaves only the target in the folder.
    ASSERT_TRUE(WriteXlsxFile(target.string(), systems, PageSettings{}, PageDecor{}, error)) << error;
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.xlsx"});
    auto parts = vexal::test::ReadZip(Slurp(target));
    pugi::xml_document book;
    ASSERT_TRUE(book.load_string(parts["xl/workbook.xml"].c_str()));
    std::vector<std::string> sheets;
    for (pugi::xml_node s : book.child("workbook").child("sheets").children("sheet"))
        sheets.push_back(s.attribute("name").value());
    EXPECT_EQ(sheets, (std::vector<std::string>{"给水-一号楼", "污水-一号楼"}));

    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_string(parts["xl/worksheets/sheet1.xml"].c_str()));
    // Every later row number is offset by the number of heading lines.
    const size_t headingLines = systems[0].heading.size();
    // Heading rows, an empty row, the captions, then grid row r at r + 1.
    const std::string numberRow = std::to_string(headingLines + 3);
    // Column C is the third table column. Grid row 1 sits at row headingLines + 3.
    pugi::xml_node c = sheet.select_node(("//c[@r='C" + numberRow + "']").c_str()).node();
    ASSERT_TRUE(c) << "the cell of 0.0500";
    // Without t="s" the cell is a number, not an index into the shared strings.
    EXPECT_STRNE(c.attribute("t").value(), "s") << "stored as a number";
    EXPECT_DOUBLE_EQ(c.child("v").text().as_double(), 0.05);
    pugi::xml_node captions = sheet.select_node(("//row[@r='" + std::to_string(headingLines + 2) + "']").c_str()).node();
    // Row height is given in points: one 15 pt line per caption line.
    EXPECT_DOUBLE_EQ(captions.attribute("ht").as_double(), 30) << "two caption lines of 15 pt";
    // Grid row 3 lands at headingLines + 5.
    const std::string textRow = std::to_string(headingLines + 5);
    pugi::xml_node text = sheet.select_node(("//c[@r='A" + textRow + "']").c_str()).node();
    ASSERT_TRUE(text);
    EXPECT_STREQ(text.attribute("t").value(), "s") << "J1 is a text";
    // The empty grid row 2 gets no cell at all.
    EXPECT_FALSE(sheet.select_node(("//c[@r='A" + std::to_string(headingLines + 4) + "']").c_str()))
        << "grid row 2 is empty";
}

TEST_F(XlsxFiles, AFailedWriteLeavesNothing) {
    // A system with no rows is enough for the failure cases.
    std::vector<ExportSystem> systems{MakeExportSystem(*ExportData(142, "给水", {}))};
    std::string error;
    // Each failure sets the matching message in error.
    EXPECT_FALSE(WriteXlsxFile((dir_ / "no-such-folder" / "x.xlsx").string(), systems, PageSettings{}, PageDecor{}, error));
    EXPECT_EQ(error, "文件写入失败!文件夹不存在!");
    const fs::path target = dir_ / "old.xlsx";
    // A read-only target with known content, which must survive the failed write.
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_FALSE(WriteXlsxFile(target.string(), systems, PageSettings{}, PageDecor{}, error));
    EXPECT_EQ(error, "文件写入失败!文件是只读的!");
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"old.xlsx"});
    // Skipped for the superuser, who can write into a read-only folder. The folder's permissions
    // are restored afterwards.
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(WriteXlsxFile((dir_ / "new.xlsx").string(), systems, PageSettings{}, PageDecor{}, error));
        EXPECT_EQ(error, "文件写入失败!没有写入权限!");
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(Entries(dir_), std::vector<std::string>{"old.xlsx"});
    }
}

// A sheet is set up to print as the report: A4 with the page setup's margins,
// one page wide with the caption row repeated, landscape once a portrait page
// would shrink it below 80 %, the report's header and footer.
TEST(XlsxPrintSetup, LandscapeWhenAPortraitPageWouldShrinkTheTable) {
    // The project name holds an '&' to test the escaping.
    PageDecor decor{"办公楼&1", "2026-12-13"};
    PageSettings page;  // 3.2 cm side margins: 14.6 cm of width
    // A 12-character column prints (12 x 7 + 5) / 96 inch = 2.355 cm wide:
    // 7 columns take 16.48 cm (88.6 %), 8 take 18.84 cm (77.5 %).
    const SheetPrintSetup seven = SheetPrintSetupOf(7, page, decor);
    // Seven columns print at about 88.6 % on portrait, above the 80 % threshold, so the sheet
    // stays portrait.
    EXPECT_FALSE(seven.landscape);
    // scaleNeeded is the text width divided by the width the columns need at full size.
    EXPECT_NEAR(seven.scaleNeeded, 14.6 / (7 * 89 / 96.0 * 2.54), 1e-9);
    EXPECT_TRUE(SheetPrintSetupOf(8, page, decor).landscape);
    EXPECT_TRUE(SheetPrintSetupOf(20, page, decor).landscape);
    // Three columns fit, so the scale is capped at 1.
    EXPECT_DOUBLE_EQ(SheetPrintSetupOf(3, page, decor).scaleNeeded, 1.0);
    // Header centred (HF_HeaderIndex 1) with '&' doubled; footer "total-page"
    // centred and the date right (HF_FooderIndex 4, HF_NumberIndex 1).
    EXPECT_EQ(seven.header, "&C办公楼&&1");
    EXPECT_EQ(seven.footer, "&C&N-&P&R2026-12-13");
    // With the header, number and footer indexes set to zero, there is no header and only a
    // centred page number.
    page.headerCheck = 0;
    page.numberIndex = 0;
    page.fooderIndex = 0;
    const SheetPrintSetup plain = SheetPrintSetupOf(7, page, decor);
    EXPECT_EQ(plain.header, "");
    EXPECT_EQ(plain.footer, "&C&P");
}

TEST_F(XlsxFiles, EverySheetCarriesItsPageSetup) {
    std::vector<ExportSystem> systems;
    systems.push_back(MakeExportSystem(*ExportData(142, "给水", {ExportRow(1, {"1", "2", "0.0500"})})));
    systems.push_back(MakeExportSystem(*ExportData(1002, "雨水", {ExportRow(1, {"Y1", "Y2", "40.0"})})));
    // Fewer than thirty columns in the first sheet.
    ASSERT_LT(systems[0].TableColumns(), 30);
    std::string error;
    const fs::path target = dir_ / "print.xlsx";
    ASSERT_TRUE(WriteXlsxFile(target.string(), systems, PageSettings{}, PageDecor{"P", "2026-12-13"}, error)) << error;
    auto parts = vexal::test::ReadZip(Slurp(target));
    for (int i = 0; i < 2; ++i) {
        pugi::xml_document sheet;
        ASSERT_TRUE(sheet.load_string(parts["xl/worksheets/sheet" + std::to_string(i + 1) + ".xml"].c_str()));
        pugi::xml_node ws = sheet.child("worksheet");
        // The expected orientation comes from the same function the writer uses, so each sheet is
        // checked against its own column count.
        const bool wide = SheetPrintSetupOf(systems[static_cast<size_t>(i)].TableColumns(), PageSettings{}, {}).landscape;
        pugi::xml_node setup = ws.child("pageSetup");
        // Paper size 9 is A4 in the spreadsheet format.
        EXPECT_STREQ(setup.attribute("paperSize").value(), "9") << i;
        EXPECT_STREQ(setup.attribute("orientation").value(), wide ? "landscape" : "portrait") << i;
        // fitToWidth is left out because 1 is the default. fitToHeight 0 lets the sheet run to as
        // many pages as it needs.
        EXPECT_STREQ(setup.attribute("fitToWidth").value(), "") << "1 is the default" << i;
        EXPECT_STREQ(setup.attribute("fitToHeight").value(), "0") << i;
        EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1") << i;
        // Sheet margins are stored in inches, so 3.2 cm becomes 3.2 / 2.54.
        EXPECT_NEAR(ws.child("pageMargins").attribute("left").as_double(), 3.2 / 2.54, 1e-6) << i;
        // The header and footer strings match SheetPrintSetupOf for the given decor.
        EXPECT_STREQ(ws.child("headerFooter").child("oddHeader").text().get(), "&CP") << i;
        EXPECT_STREQ(ws.child("headerFooter").child("oddFooter").text().get(), "&C&N-&P&R2026-12-13") << i;
    }
    EXPECT_TRUE(SheetPrintSetupOf(systems[1].TableColumns(), PageSettings{}, {}).landscape)
        << "the storm table is the wide one";
    // The caption row, below the heading and an empty row, repeats on each page.
    pugi::xml_document book;
    ASSERT_TRUE(book.load_string(parts["xl/workbook.xml"].c_str()));
    std::vector<std::string> titles;
    for (pugi::xml_node n : book.child("workbook").child("definedNames").children("definedName"))
        if (std::string(n.attribute("name").value()) == "_xlnm.Print_Titles") titles.push_back(n.text().get());
    // Print_Titles repeats the caption row: the heading lines, one empty row, then the captions at
    // heading + 2. There is one definition per sheet.
    const std::string row = std::to_string(systems[0].heading.size() + 2);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "'给水'!$" + row + ":$" + row);
}

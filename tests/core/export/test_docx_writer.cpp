/*
 * Tests the Word export: the package that DocxBytes builds from a list of ExportSystem values, the
 * layout that LayOutWordTable picks, the header and footer parts from DocxParts, and the file
 * handling of WriteDocxFile. Most tests go through Load. Load builds the package in memory, unzips
 * it with the fixture's ReadZip and parses word/document.xml with pugixml. The tests then walk the
 * body's paragraphs, tables and section properties and compare them with the ExportSystem they
 * came from. Widths are in twips, and an A4 portrait page is 11906 wide and 16838 tall.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "export/docx_writer.h"
#include "export_fixture.h"
#include "report/page_settings.h"

using namespace vexal;
using vexal::test::ExportData;
using vexal::test::ExportRow;
namespace fs = std::filesystem;

namespace {

// Three systems for the export tests. The first stores grid rows 1 and 3, so grid row 2 comes out
// empty. The second holds one row. The third has no rows at all, which exercises the
// captions-plus-one-empty-row case.
std::vector<ExportSystem> ThreeResults() {
    std::vector<ExportSystem> systems;
    systems.push_back(MakeExportSystem(
        *ExportData(142, "给水-一号楼", {ExportRow(1, {"1", "2", "2.50", "0.47", "25"}),
                                         ExportRow(3, {"3", "4", "7.50", "0.82", "32"})})));
    systems.push_back(MakeExportSystem(*ExportData(202, "污水-一号楼", {ExportRow(1, {"A", "B", "1.5"})})));
    systems.push_back(MakeExportSystem(*ExportData(402, "自喷-车库", {})));
    return systems;
}

// The body of document.xml of the package written for `systems`.
struct Document {
    // Owns the parsed tree, and body points into it, so the struct must stay alive while body is
    // used.
    pugi::xml_document xml;
    pugi::xml_node body;
    // Every zip entry of the package, by its path. The tests use this to look up styles.xml and
    // the other parts.
    std::map<std::string, std::string> parts;
};

// Returns void because the ASSERT_ macros may only appear in a void function. A failed step ends
// Load, and the caller's test then fails.
void Load(Document& doc, const std::vector<ExportSystem>& systems, const PageSettings& page = {}) {
    std::string bytes, error;
    ASSERT_TRUE(DocxBytes(systems, page, PageDecor{}, bytes, error)) << error;
    // If document.xml is missing, the count check fails and the parse below is never tried.
    doc.parts = vexal::test::ReadZip(bytes);
    ASSERT_TRUE(doc.parts.count("word/document.xml"));
    // Whitespace-only texts (the gaps between items) are kept.
    ASSERT_TRUE(doc.xml.load_string(doc.parts["word/document.xml"].c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    // Both child lookups return an empty node on a wrong root, which the next assertion catches.
    doc.body = doc.xml.child("w:document").child("w:body");
    ASSERT_TRUE(doc.body);
}

// Reads only the w:t and w:br children of the paragraph's direct w:r runs, and turns each break
// into a newline. Text held outside a run, such as w:fldSimple fields, is not counted.
std::string ParagraphText(pugi::xml_node p) {
    std::string text;
    for (pugi::xml_node r : p.children("w:r"))
        for (pugi::xml_node c : r.children()) {
            if (std::string(c.name()) == "w:t") text += c.text().get();
            if (std::string(c.name()) == "w:br") text += "\n";
        }
    return text;
}

// True when the run properties hold a w:b element. Its w:val attribute is not read.
bool Bold(pugi::xml_node run) { return run.child("w:rPr").child("w:b"); }

// pugixml gives an empty string for a missing attribute, so a test can expect "" where the
// attribute must be absent.
std::string Attr(pugi::xml_node n, const char* name) { return n.attribute(name).value(); }

}  // namespace

// Blocks are matched by position. Each system's heading lines are followed by one table and one
// run-less paragraph. The final w:sectPr is why the count ends at at + 1.
TEST(DocxWriter, ThreeSystemsGiveThreeHeadingsAndTablesInOrder) {
    const auto systems = ThreeResults();
    Document doc;
    Load(doc, systems);
    // heading paragraphs, table, empty paragraph, per system; the section last.
    std::vector<pugi::xml_node> blocks;
    // Only direct children of the body count, so paragraphs inside table cells are not counted
    // here.
    for (pugi::xml_node n : doc.body.children()) blocks.push_back(n);
    ASSERT_FALSE(blocks.empty());
    EXPECT_STREQ(blocks.back().name(), "w:sectPr");
    size_t at = 0;
    for (const ExportSystem& s : systems) {
        for (const WordParagraph& line : s.heading) {
            ASSERT_LT(at, blocks.size());
            ASSERT_STREQ(blocks[at].name(), "w:p");
            std::string expected;
            for (const WordRun& r : line) expected += r.text;
            EXPECT_EQ(ParagraphText(blocks[at]), expected);
            ++at;
        }
        // The table holds one w:tr per TableRows(): the captions plus every grid row up to the
        // last.
        ASSERT_STREQ(blocks[at].name(), "w:tbl") << s.name;
        EXPECT_EQ(std::distance(blocks[at].children("w:tr").begin(), blocks[at].children("w:tr").end()),
                  s.TableRows());
        ++at;
        ASSERT_STREQ(blocks[at].name(), "w:p");
        EXPECT_FALSE(blocks[at].child("w:r")) << "an empty paragraph after each table";
        ++at;
    }
    EXPECT_EQ(at + 1, blocks.size());
    // The first paragraph of the body is the first system's first heading line, label plus name.
    EXPECT_EQ(ParagraphText(doc.body.child("w:p")), "系统名称:给水-一号楼");
}

TEST(DocxWriter, HeadingLabelsPlainValuesBoldItemsTwoSpacesApart) {
    ExportSystem s;
    // One heading line of five runs: a plain label, a bold value, a plain two-space gap, then a
    // second label and value.
    s.heading = {{{"管道材质:", false}, {"PPR", true}, {"  ", false}, {"末端压力:", false}, {"0.050(MPa)", true}}};
    s.grid.columnCount = 2;
    s.grid.captions = {"管段"};
    Document doc;
    Load(doc, {s});
    pugi::xml_node p = doc.body.child("w:p");
    std::vector<pugi::xml_node> runs(p.children("w:r").begin(), p.children("w:r").end());
    // Each run of the heading must stay its own w:r, or the bold pattern below could not be
    // checked run by run.
    ASSERT_EQ(runs.size(), 5u);
    const bool bold[] = {false, true, false, false, true};
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(Bold(runs[i]), bold[i]) << i;
    EXPECT_EQ(ParagraphText(p), "管道材质:PPR  末端压力:0.050(MPa)");
    // Without xml:space="preserve" a Word reader may collapse the two-space run.
    EXPECT_EQ(Attr(runs[2].child("w:t"), "xml:space"), "preserve") << "the spaces are kept";
}

TEST(DocxWriter, TableShapeCaptionsShadingAndCentring) {
    const auto systems = ThreeResults();
    Document doc;
    Load(doc, systems);
    // The first w:tbl belongs to the first system, whose grid stores rows 1 and 3.
    pugi::xml_node tbl = doc.body.child("w:tbl");
    const ExportSystem& s = systems[0];
    std::vector<pugi::xml_node> rows(tbl.children("w:tr").begin(), tbl.children("w:tr").end());
    // Captions plus grid rows 1, 2 and 3.
    ASSERT_EQ(rows.size(), 4u) << "rows stored at grid rows 1 and 3";
    // The grid column count must match both the data and the w:tc count of each row.
    const auto cols = std::distance(tbl.child("w:tblGrid").children("w:gridCol").begin(),
                                    tbl.child("w:tblGrid").children("w:gridCol").end());
    EXPECT_EQ(cols, s.TableColumns());
    for (size_t r = 0; r < rows.size(); ++r) {
        // Only the caption row is marked as a repeating header row.
        EXPECT_EQ(static_cast<bool>(rows[r].child("w:trPr").child("w:tblHeader")), r == 0)
            << "the captions repeat on every page the table takes";
        std::vector<pugi::xml_node> cells(rows[r].children("w:tc").begin(), rows[r].children("w:tc").end());
        ASSERT_EQ(static_cast<int>(cells.size()), s.TableColumns()) << r;
        for (size_t c = 0; c < cells.size(); ++c) {
            pugi::xml_node p = cells[c].child("w:p");
            EXPECT_EQ(Attr(p.child("w:pPr").child("w:jc"), "w:val"), "center") << r << "," << c;
            pugi::xml_node shd = cells[c].child("w:tcPr").child("w:shd");
            if (r == 0) {
                // Caption cells get a clear pattern with a grey fill, and their runs are bold.
                EXPECT_EQ(Attr(shd, "w:fill"), "C0C0C0");
                EXPECT_EQ(Attr(shd, "w:val"), "clear");
                for (pugi::xml_node run : p.children("w:r")) EXPECT_TRUE(Bold(run));
                EXPECT_EQ(ParagraphText(p), s.grid.captions[c]) << "captions keep their line breaks";
            } else {
                // Data cells have no shading element and no bold runs.
                EXPECT_FALSE(shd);
                for (pugi::xml_node run : p.children("w:r")) EXPECT_FALSE(Bold(run));
            }
        }
    }
    auto cell = [&](size_t r, size_t c) {
        std::vector<pugi::xml_node> cells(rows[r].children("w:tc").begin(), rows[r].children("w:tc").end());
        return ParagraphText(cells[c].child("w:p"));
    };
    EXPECT_EQ(cell(1, 0), "1");
    EXPECT_EQ(cell(1, 2), "2.50");
    // The row for grid row 2 exists but holds an empty text in every column.
    for (int c = 0; c < s.TableColumns(); ++c) EXPECT_EQ(cell(2, static_cast<size_t>(c)), "") << "grid row 2";
    EXPECT_EQ(cell(3, 4), "32");
    EXPECT_NE(s.grid.captions[0].find('\n'), std::string::npos) << "the fixture has a two-line caption";

    // The system without rows: its captions and one empty row.
    pugi::xml_node last = doc.body.last_child().previous_sibling().previous_sibling();
    ASSERT_STREQ(last.name(), "w:tbl");
    EXPECT_EQ(std::distance(last.children("w:tr").begin(), last.children("w:tr").end()), 2);
}

TEST(DocxWriter, FontAndPageFromTheSettings) {
    PageSettings page;
    // A margin m in centimetres becomes round(m * 1440 / 2.54) twips.
    page.leftMargin = 2.54;   // one inch: 1440 twips
    page.rightMargin = 1.27;  // 720
    page.upMargin = 2.0;      // 2 * 1440 / 2.54 = 1133.86 -> 1134
    page.bottomMargin = 3.0;  // 1700.79 -> 1701
    Document doc;
    Load(doc, ThreeResults(), page);
    // The first section: the portrait pages of the narrow tables.
    pugi::xml_node section = doc.xml.select_node("//w:sectPr").node();
    // With a single portrait section the first w:sectPr is that section. Its margins are the
    // rounded twips of the settings.
    pugi::xml_node mar = section.child("w:pgMar");
    EXPECT_EQ(Attr(mar, "w:left"), "1440");
    EXPECT_EQ(Attr(mar, "w:right"), "720");
    EXPECT_EQ(Attr(mar, "w:top"), "1134");
    EXPECT_EQ(Attr(mar, "w:bottom"), "1701");
    pugi::xml_node size = section.child("w:pgSz");
    // A4 portrait in twips.
    EXPECT_EQ(Attr(size, "w:w"), "11906");
    EXPECT_EQ(Attr(size, "w:h"), "16838");
    // The first table fills the text width, 11906 - 1440 - 720 twips, shared
    // out by what the columns hold.
    pugi::xml_node tbl = doc.body.child("w:tbl");
    // Each grid column's width in twips, read in order.
    std::vector<int> widths;
    for (pugi::xml_node col : tbl.child("w:tblGrid").children("w:gridCol")) widths.push_back(col.attribute("w:w").as_int());
    ASSERT_EQ(static_cast<int>(widths.size()), ThreeResults()[0].TableColumns());
    int total = 0;
    for (int w : widths) total += w;
    // The text width is 11906 - 1440 - 720 = 9746. Each column is rounded down, so the total may
    // fall short by less than one twip per column, but never exceeds it.
    EXPECT_LE(total, 9746);
    EXPECT_GT(total, 9746 - static_cast<int>(widths.size()));
    std::vector<int> cellWidths;
    for (pugi::xml_node tc : tbl.child("w:tr").children("w:tc"))
        cellWidths.push_back(tc.child("w:tcPr").child("w:tcW").attribute("w:w").as_int());
    // Each caption cell repeats its grid column's width in w:tcW.
    EXPECT_EQ(cellWidths, widths);
    pugi::xml_document styles;
    ASSERT_TRUE(styles.load_string(doc.parts["word/styles.xml"].c_str()));
    // Document-wide run defaults: the font name, the 9 pt size and the East Asian language.
    pugi::xml_node rPr = styles.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
    EXPECT_EQ(Attr(rPr.child("w:rFonts"), "w:eastAsia"), "宋体");
    EXPECT_EQ(Attr(rPr.child("w:rFonts"), "w:ascii"), "宋体");
    EXPECT_EQ(Attr(rPr.child("w:sz"), "w:val"), "18") << "9 pt in half points";
    EXPECT_EQ(Attr(rPr.child("w:lang"), "w:eastAsia"), "zh-CN");
    // The parts that any Word package needs, besides document.xml.
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/styles.xml"})
        EXPECT_TRUE(doc.parts.count(part)) << part;
}

TEST(DocxWriter, ColumnsShareTheWidthByWhatTheyHold) {
    // Four grid columns give three table columns. Grid column 0 is not exported.
    ExportSystem s;
    s.heading = {{{"系统名称:", false}, {"x", true}}};
    s.grid.columnCount = 4;
    s.grid.captions = {"前编\n号", "坡度\n(MPa/m)", "管段"};
    s.grid.rows = {vexal::test::ExportRow(1, {"1", "0.000530", "管段一二三四五六七八九十甲乙"}),
                   vexal::test::ExportRow(2, {"12", "", ""})};
    // lastRow is 1, so only the first stored row is exported and the "12" row is left out.
    s.grid.lastRow = 1;
    PageSettings page;
    // With zero margins the table may take the whole page width.
    page.leftMargin = page.rightMargin = 0.0;  // the whole 11906 twips
    Document doc;
    Load(doc, {s}, page);
    // 3 + 8 + 24 = 35 shares of 11906, each rounded down by integer division: 1020, 2721 and 8164.
    std::vector<int> widths;
    for (pugi::xml_node col : doc.body.child("w:tbl").child("w:tblGrid").children("w:gridCol"))
        widths.push_back(col.attribute("w:w").as_int());
    // Widest texts: "12" 2 (and "前编" 4, half of it as a caption) taken as
    // the least, 3; "0.000530" 8; fourteen wide characters 28, taken as 24
    // so the other columns keep their room.
    EXPECT_EQ(widths, (std::vector<int>{11906 * 3 / 35, 11906 * 8 / 35, 11906 * 24 / 35}));
}

TEST(DocxWriter, TextsTheXmlCannotCarryAreCleaned) {
    ExportSystem s;
    // The length 10 takes in the literal's closing NUL. The expected text shows that both the NUL
    // and the \x01 are dropped, while <, & and the quotes survive the XML escaping.
    s.heading = {{{"系统名称:", false}, {std::string("a\x01<b>&\"c\"", 10), true}}};
    s.grid.columnCount = 2;
    s.grid.captions = {"x"};
    Document doc;
    Load(doc, {s});
    EXPECT_EQ(ParagraphText(doc.body.child("w:p")), "系统名称:a<b>&\"c\"");
}

// Gives the tests the fixture's temporary folder dir_ and its Slurp and Entries helpers.
class DocxFiles : public vexal::test::ExportFolder {};

TEST_F(DocxFiles, WrittenWholeOrNotAtAll) {
    const auto systems = ThreeResults();
    std::string error;
    const fs::path target = dir_ / "out.docx";
    // The file on disk must hold the same document.xml as the in-memory package.
    ASSERT_TRUE(WriteDocxFile(target.string(), systems, PageSettings{}, PageDecor{}, error)) << error;
    std::string bytes;
    ASSERT_TRUE(DocxBytes(systems, PageSettings{}, PageDecor{}, bytes, error));
    EXPECT_EQ(vexal::test::ReadZip(Slurp(target)).at("word/document.xml"),
              vexal::test::ReadZip(bytes).at("word/document.xml"));
    // After a successful write the folder holds only the target.
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.docx"}) << "no temporary file stays";

    // A missing parent folder fails with the folder-missing message and creates nothing.
    EXPECT_FALSE(WriteDocxFile((dir_ / "no-such-folder" / "x.docx").string(), systems, PageSettings{}, PageDecor{}, error));
    EXPECT_EQ(error, "文件写入失败!文件夹不存在!");
    // A path whose parent is a regular file must also fail.
    EXPECT_FALSE(WriteDocxFile((target / "x.docx").string(), systems, PageSettings{}, PageDecor{}, error))
        << "a file stands where the folder should be";

    // A read-only file is not replaced, even where the folder allows it.
    const std::string old = Slurp(target);
    // The owner loses write permission, but the folder stays writable.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    // An empty system list is passed, so a successful write would visibly change the file.
    EXPECT_FALSE(WriteDocxFile(target.string(), {}, PageSettings{}, PageDecor{}, error));
    EXPECT_EQ(error, "文件写入失败!文件是只读的!");
    EXPECT_EQ(Slurp(target), old);
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.docx"});
}

TEST_F(DocxFiles, AFolderThatCannotBeWrittenGetsTheMessageAndNoFile) {
    // The superuser is not held back by permission bits, so the locked folder would be writable
    // and the test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder (the cli test drops privileges)";
    const fs::path folder = dir_ / "locked";
    fs::create_directories(folder);
    // Read and execute only: the folder can be listed but no file can be created in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(WriteDocxFile((folder / "x.docx").string(), ThreeResults(), PageSettings{}, PageDecor{}, error));
    EXPECT_EQ(error, "文件写入失败!没有写入权限!");
    // Write permission is given back before the listing.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(Entries(folder).empty());
}

namespace {

// A one-row table of `columns` columns, each holding a level "45.30" under `caption`.
ExportSystem LevelsTable(int columns, const char* caption) {
    ExportSystem s;
    // Table columns are columnCount - 1, so the table gets `columns` columns.
    s.grid.columnCount = columns + 1;
    vexal::SegmentRow r;
    r.row = 1;
    for (int c = 1; c <= columns; ++c) {
        s.grid.captions.push_back(caption);
        // Cells go from index 1 up, matching the grid column that the export leaves out.
        r.cells.Set(static_cast<size_t>(c), "45.30");
    }
    s.grid.rows = {r};
    s.grid.lastRow = 1;
    return s;
}

}  // namespace

// A row never splits across pages, a heading stays with its table, and a
// table too wide for a portrait page at a readable size gets a landscape
// section of its own, every column wide enough for its numbers on one line.
TEST(DocxWriter, WideTablesTakeALandscapeSectionAndRowsStayWhole) {
    // A three-column table that fits a portrait page.
    ExportSystem narrow = MakeExportSystem(*ExportData(202, "污水", {ExportRow(1, {"A", "B", "1.5"})}));
    // Twenty level columns with a two-line caption.
    ExportSystem wide = LevelsTable(20, "前地面\n标高(m)");
    wide.heading = {{{"系统名称:", false}, {"雨水", true}}};
    const PageSettings page;  // 3.2 cm (1814 twips) margins: 8278 twips portrait, 13210 landscape
    // "45.30" at 9 pt: 5 x 90 twips x 1.15 + 2 x 28 + 30 = 603; twenty need
    // 12060, more than a portrait page even at 7 pt (20 x 488), less than a
    // landscape one. Their captions' "标高(m)" (7 x 90 x 1.15 + 86 = 810,
    // 16200 in all) fit at none of 9 and 8 pt, so they wrap.
    const TableLayout fit = LayOutWordTable(wide, page);
    // Twenty columns need 12060 twips at 9 pt. That fits the 13210 of a landscape page but not the
    // 8278 of a portrait one, so the layout turns landscape and keeps 18 half points.
    EXPECT_TRUE(fit.landscape);
    EXPECT_EQ(fit.halfPoints, 18);
    int total = 0;
    // No column may be narrower than "45.30" needs at 9 pt, so a number never wraps.
    for (int w : fit.widths) {
        EXPECT_GE(w, 603);
        total += w;
    }
    // The total stays within the landscape text width of 16838 - 3628 twips.
    EXPECT_LE(total, 16838 - 2 * 1814);
    EXPECT_FALSE(LayOutWordTable(narrow, page).landscape);

    Document doc;
    // The wide system sits between two narrow ones, so the body needs three sections.
    Load(doc, {narrow, wide, narrow}, page);
    std::vector<pugi::xml_node> sections;
    for (pugi::xpath_node n : doc.xml.select_nodes("//w:sectPr")) sections.push_back(n.node());
    // One w:sectPr per section, found anywhere in the body.
    ASSERT_EQ(sections.size(), 3u) << "portrait, landscape, portrait";
    const char* orient[] = {"", "landscape", ""};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Attr(sections[i].child("w:pgSz"), "w:orient"), orient[i]) << i;
        EXPECT_EQ(Attr(sections[i].child("w:pgSz"), "w:w"), i == 1 ? "16838" : "11906") << i;
        EXPECT_TRUE(sections[i].child("w:headerReference")) << i;
        // Every section carries a header. The landscape section's footer points at rId4, the
        // portrait ones at rId3.
        EXPECT_EQ(Attr(sections[i].child("w:footerReference"), "r:id"), i == 1 ? "rId4" : "rId3") << i;
    }
    // The last section's properties are the body's own final child.
    EXPECT_STREQ(sections[2].parent().name(), "w:body");
    // Every table row is kept on one page. Every body paragraph that has runs, which here are the
    // heading lines, is kept with the next block so it stays with its table.
    for (pugi::xpath_node tr : doc.xml.select_nodes("//w:tr"))
        EXPECT_TRUE(tr.node().child("w:trPr").child("w:cantSplit"));
    for (pugi::xpath_node p : doc.xml.select_nodes("/w:document/w:body/w:p[w:r]"))
        EXPECT_TRUE(p.node().child("w:pPr").child("w:keepNext")) << ParagraphText(p.node());
}

// A table too wide even for a landscape page at 9 pt is set smaller.
TEST(DocxWriter, AVeryWideTableIsSetSmaller) {
    // Twenty-four level columns with one-line captions.
    ExportSystem s = LevelsTable(24, "x");
    // 24 x 603 = 14472 is wider than a landscape page (13210); at 8 pt each
    // needs 5 x 80 x 1.15 + 86 = 546, 13104 in all.
    const TableLayout fit = LayOutWordTable(s, PageSettings{});
    // At 8 pt the columns take 13104 twips, which fits the 13210 of a landscape page, so the size
    // drops by one point.
    EXPECT_TRUE(fit.landscape);
    EXPECT_EQ(fit.halfPoints, 16);
    s = LevelsTable(29, "x");
    // Twenty-nine: 17487 at 9 pt, 15834 at 8 pt, 29 x (5 x 70 x 1.15 + 86) =
    // 14152 at 7 pt: nothing fits, so the smallest size shares out the width.
    const TableLayout smaller = LayOutWordTable(s, PageSettings{});
    EXPECT_TRUE(smaller.landscape);
    // When even the smallest size is too wide, the layout keeps that size and shares out the
    // landscape width.
    EXPECT_EQ(smaller.halfPoints, kSmallestTableHalfPoints);
    Document doc;
    Load(doc, {s});
    // The first run of the second row is a data cell. Its size must be the smallest size in half
    // points.
    pugi::xml_node run = doc.xml.select_node("//w:tr[2]//w:r").node();
    EXPECT_EQ(Attr(run.child("w:rPr").child("w:sz"), "w:val"), "14");
}

// The pages carry the print's header and footer: the project's name where
// the page setup puts it, the page number fields and the date.
TEST(DocxWriter, HeaderAndFooterAsThePrint) {
    PageSettings page;  // header centred; footer page text centred, date right; "total-page"
    // The project name and the date come in through PageDecor, and the parts are read by name.
    const std::vector<PackagePart> parts = DocxParts(ThreeResults(), page, PageDecor{"办公楼", "2026-12-13"});
    std::map<std::string, std::string> byName;
    for (const PackagePart& p : parts) byName[p.name] = p.content;
    pugi::xml_document header, footer, types, rels;
    ASSERT_TRUE(header.load_string(byName["word/header1.xml"].c_str()));
    // With the default settings the header paragraph is centred and holds the project name.
    EXPECT_EQ(Attr(header.select_node("//w:jc").node(), "w:val"), "center");
    EXPECT_EQ(ParagraphText(header.select_node("//w:p").node()), "办公楼");
    ASSERT_TRUE(footer.load_string(byName["word/footer1.xml"].c_str()));
    std::vector<std::string> fields;
    for (pugi::xpath_node f : footer.select_nodes("//w:fldSimple")) fields.push_back(Attr(f.node(), "w:instr"));
    // The total page count comes first and the page number second, matching the "total-page"
    // order.
    EXPECT_EQ(fields, (std::vector<std::string>{"NUMPAGES", "PAGE"}));
    // The fields are w:fldSimple elements rather than runs, so ParagraphText sees only the "-" and
    // the date.
    EXPECT_EQ(ParagraphText(footer.select_node("//w:p").node()), "-2026-12-13");
    // The paragraph has two tab stops in its properties, and its runs hold two w:tab elements that
    // move the date to the right stop.
    EXPECT_EQ(footer.select_nodes("//w:tab").size(), 2u + 2u) << "two stops, two tabs to the right one";
    ASSERT_TRUE(types.load_string(byName["[Content_Types].xml"].c_str()));
    // A second footer part is declared in the content types.
    EXPECT_TRUE(types.select_node("//Override[@PartName='/word/footer2.xml']"));
    ASSERT_TRUE(rels.load_string(byName["word/_rels/document.xml.rels"].c_str()));
    // The header is the document's relationship rId2.
    EXPECT_EQ(Attr(rels.select_node("//Relationship[@Id='rId2']").node(), "Target"), "header1.xml");
}

/*
 * Tests the export model. MakeExportSystem turns a family's data into a heading and a table, with
 * one table row per grid row number. WordParagraphsOf falls back to a name-only heading.
 * ChooseExportSystems picks systems from a tree selection or from command-line options.
 * ExportFileName derives the offered file name. ReadDecimalCell, DecimalFormat and XmlSafeText are
 * the text helpers the writers use. The ExportChoice fixture opens a project of seven systems,
 * which the selection tests filter by kind and by name.
 */
#include <gtest/gtest.h>

#include "export/export_model.h"
#include "export/export_text.h"
#include "export_fixture.h"
#include "families/gs3/gs3_manage_data.h"
#include "workspace/commands.h"

using namespace vexal;
using vexal::test::ExportData;
using vexal::test::ExportRow;

namespace {

// A family whose Word heading has not been written yet.
class NoWordHeading : public CGS3ManageData {
public:
    // An empty heading list makes WordParagraphsOf build the fallback heading from the system
    // name.
    std::vector<WordParagraph> WordParagraphs() const override { return {}; }
};

// Collects each node's Name() in the order the nodes come, so list order can be compared.
std::vector<std::string> NamesOf(const std::vector<SystemNode*>& nodes) {
    std::vector<std::string> names;
    for (const SystemNode* n : nodes) names.push_back(n->Name());
    return names;
}

}  // namespace

TEST(ExportModel, TableRowsFollowTheGridRowNumbers) {
    // The rows are stored out of order, but the table still follows the grid row numbers.
    auto d = ExportData(142, "一号楼", {ExportRow(3, {"2", "3", "1.50"}), ExportRow(1, {"1", "2", "0.75"})});
    ExportSystem s = MakeExportSystem(*d);
    EXPECT_EQ(s.name, "一号楼");
    // Table row 1 holds the captions and table row k + 1 holds grid row k, so grid rows 1 to 3
    // give four rows.
    EXPECT_EQ(s.TableRows(), 4) << "rows 1 and 3 stored: captions + 3 grid rows";
    EXPECT_EQ(s.TableColumns(), d->ColumnCount() - 1);
    EXPECT_EQ(s.TableRow(1), d->Captions(142));
    EXPECT_EQ(s.TableRow(2)[2], "0.75");
    for (const std::string& cell : s.TableRow(3)) EXPECT_EQ(cell, "") << "grid row 2 is empty";
    EXPECT_EQ(s.TableRow(4)[0], "2");
    EXPECT_EQ(s.TableRow(4).size(), static_cast<size_t>(s.TableColumns()));

    auto empty = ExportData(142, "空", {});
    // With no rows stored, the table still has the caption row and one empty row.
    EXPECT_EQ(MakeExportSystem(*empty).TableRows(), 2) << "captions and one empty row";
}

TEST(ExportModel, HeadingIsTheFamilysWordParagraphsOrTheNameAlone) {
    auto d = ExportData(142, "一号楼", {});
    ExportSystem s = MakeExportSystem(*d);
    // The model takes the family's own heading as it is, run for run.
    const auto expected = d->WordParagraphs();
    ASSERT_EQ(s.heading.size(), expected.size());
    ASSERT_GE(s.heading.size(), 1u);
    EXPECT_EQ(s.heading[0][0].text, "系统名称:");
    EXPECT_FALSE(s.heading[0][0].bold);
    EXPECT_EQ(s.heading[0][1].text, "一号楼");
    EXPECT_TRUE(s.heading[0][1].bold);

    NoWordHeading bare;
    bare.m_strSystemName = "无标题";
    // The fallback is a single line: a plain label run, then the name as a bold run.
    const auto heading = WordParagraphsOf(bare);
    ASSERT_EQ(heading.size(), 1u);
    ASSERT_EQ(heading[0].size(), 2u);
    EXPECT_EQ(heading[0][0].text, "系统名称:");
    EXPECT_EQ(heading[0][1].text, "无标题");
    EXPECT_TRUE(heading[0][1].bold);
}

// Every family that computes states its Word heading, and it starts with
// the system's name as the printed heading does.
TEST(ExportModel, EveryFamilyWithAPrintedHeadingHasAWordHeading) {
    // Each registered family is built fresh with a fixed name.
    for (const FamilyInfo& f : Families()) {
        auto d = CreateData(f.Result());
        d->m_strSystemName = "名称";
        if (d->ReportLines().empty()) continue;  // not computed yet: nothing to export either
        const auto heading = d->WordParagraphs();
        ASSERT_FALSE(heading.empty()) << f.family;
        ASSERT_GE(heading[0].size(), 2u) << f.family;
        EXPECT_EQ(heading[0][0].text, "系统名称:") << f.family;
        EXPECT_EQ(heading[0][1].text, "名称") << f.family;
        // Bold runs never hold two spaces in a row. The gap between items belongs in plain runs.
        for (const WordParagraph& line : heading)
            for (const WordRun& run : line)
                if (run.bold) {
                    EXPECT_EQ(run.text.find("  "), std::string::npos) << f.family;
                }
    }
}

class ExportChoice : public vexal::test::ExportFolder {
protected:
    // Seven systems, some sharing a name with a different code. One system has no rows, and one
    // has only grid row 2.
    void SetUp() override {
        ExportFolder::SetUp();
        std::vector<std::unique_ptr<CManageData>> systems;
        systems.push_back(ExportData(141, "一号楼给水", {ExportRow(1, {"1", "2", "2.5"})}));
        systems.push_back(ExportData(142, "给水-一号楼给水", {ExportRow(1, {"1", "2"})}));
        systems.push_back(ExportData(146, "给水-一号楼给水", {ExportRow(1, {"1", "2"})}));
        systems.push_back(ExportData(202, "污水-一号楼污水", {ExportRow(2, {"A", "B"})}));
        systems.push_back(ExportData(201, "一号楼污水", {}));
        systems.push_back(ExportData(145, "一号楼给水", {}));
        systems.push_back(ExportData(402, "自喷-车库", {ExportRow(1, {"1", "2"})}));
        OpenProject(project_, systems);
    }
    Project project_;
};

TEST_F(ExportChoice, ByTheTreeSelection) {
    // The results category gives the three result systems in project list order.
    TreeSelection results{TreeItemKind::CategoryResults};
    EXPECT_EQ(NamesOf(ChooseExportSystems(project_, results)),
              (std::vector<std::string>{"给水-一号楼给水", "污水-一号楼污水", "自喷-车库"}))
        << "three results, in list order";
    TreeSelection print{TreeItemKind::CategoryPrint};
    // The print category gives its two systems in list order, which here puts code 146 before code
    // 145.
    auto copies = ChooseExportSystems(project_, print);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Code(), 146);
    EXPECT_EQ(copies[1]->Code(), 145);
    // The raw category and a folder selection both give nothing.
    EXPECT_TRUE(ChooseExportSystems(project_, TreeSelection{TreeItemKind::CategoryRaw}).empty());
    EXPECT_TRUE(ChooseExportSystems(project_, TreeSelection{TreeItemKind::Folder, Folder::PS}).empty());

    // The fifth system opened, the one without rows, is made current.
    const int raw = project_.Nodes()[4]->id;
    project_.SetCurrent(raw);
    // A single-system selection gives exactly that system.
    auto current = ChooseExportSystems(project_, TreeSelection{TreeItemKind::System, Folder::GS, raw});
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]->Name(), "一号楼污水");
}

TEST_F(ExportChoice, ForTheCommandLine) {
    // The command-line sources match the tree categories: two print systems and three results.
    EXPECT_EQ(ChooseExportSystems(project_, ExportSource::PrintList, {}).size(), 2u);
    EXPECT_EQ(ChooseExportSystems(project_, ExportSource::Results, {}).size(), 3u);
    // Names filter across every system. Both systems named like the first are kept, and the
    // matches stay in list order.
    auto named = ChooseExportSystems(project_, ExportSource::Everything, {"一号楼给水", "自喷-车库"});
    ASSERT_EQ(named.size(), 3u) << "the raw system, its print copy and the result";
    EXPECT_EQ(named[0]->Code(), 141);
    EXPECT_EQ(named[1]->Code(), 145);
    EXPECT_EQ(named[2]->Code(), 402);
    // A name filter applies within the chosen source only.
    auto printed = ChooseExportSystems(project_, ExportSource::PrintList, {"一号楼给水"});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]->Code(), 145);
    // No result carries that name, so the result source gives nothing.
    EXPECT_TRUE(ChooseExportSystems(project_, ExportSource::Results, {"一号楼给水"}).empty());
}

TEST(ExportModel, OfferedFileName) {
    // The project file's extension is replaced, whatever its case.
    EXPECT_EQ(ExportFileName("/home/li/项目/办公楼.vxl", ".docx"), "/home/li/项目/办公楼.docx");
    EXPECT_EQ(ExportFileName("/home/li/项目/办公楼.VXL", ".xlsx"), "/home/li/项目/办公楼.xlsx");
    // A dot in a folder name is not an extension, so the suffix is appended.
    EXPECT_EQ(ExportFileName("/home/li/a.b/办公楼", ".docx"), "/home/li/a.b/办公楼.docx");
    EXPECT_EQ(ExportFileName("/home/li/.hidden", ".docx"), "/home/li/.hidden.docx");
    // An empty project path gives a default name with no folder.
    EXPECT_EQ(ExportFileName("", ".docx"), "无标题.docx");
}

TEST(ExportText, DecimalCells) {
    struct Case {
        const char* text;
        bool number;
        double value;
        int decimals;
    };
    // Accepted texts have an optional leading minus, no superfluous leading zero, digits on both
    // sides of any point and at most fifteen digits. decimals counts the digits after the point.
    const Case cases[] = {
        {"0.0500", true, 0.05, 4},  {"12", true, 12, 0},         {"-0.50", true, -0.5, 2},
        {"1.5", true, 1.5, 1},      {"0", true, 0, 0},           {"-0.00", true, 0, 2},
        {"123456789012345", true, 123456789012345.0, 0},
        {"1234567890123456", false, 0, 0},  // beyond what a double keeps exactly
        {"007", false, 0, 0},       {"01.5", false, 0, 0},       {"1.", false, 0, 0},
        {".5", false, 0, 0},        {"1e3", false, 0, 0},        {" 12", false, 0, 0},
        {"12 ", false, 0, 0},       {"+1", false, 0, 0},         {"-", false, 0, 0},
        {"", false, 0, 0},          {"DN25", false, 0, 0},       {"0.050(MPa)", false, 0, 0},
        {"1,5", false, 0, 0},       {"nan", false, 0, 0},        {"inf", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Rejected texts give an empty optional and are skipped before their value is read.
        auto cell = ReadDecimalCell(c.text);
        ASSERT_EQ(cell.has_value(), c.number) << c.text;
        if (!cell) continue;
        EXPECT_DOUBLE_EQ(cell->value, c.value) << c.text;
        EXPECT_EQ(cell->decimals, c.decimals) << c.text;
    }
    // A format string with one zero per decimal place after "0.".
    EXPECT_EQ(DecimalFormat(0), "0");
    EXPECT_EQ(DecimalFormat(1), "0.0");
    EXPECT_EQ(DecimalFormat(4), "0.0000");
}

TEST(ExportText, XmlSafeTextDropsControlsAndMendsBytes) {
    // Newline and tab are kept.
    EXPECT_EQ(XmlSafeText("管径\nDN\t(mm)"), "管径\nDN\t(mm)");
    // Other control bytes are dropped, carriage return included.
    EXPECT_EQ(XmlSafeText(std::string("a\x01" "b\x1f" "c\r", 7)), "abc");
    EXPECT_EQ(XmlSafeText(std::string("a\0b", 3)), "ab");
    // A byte that is not valid UTF-8 becomes U+FFFD.
    EXPECT_EQ(XmlSafeText("x\xff" "y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(XmlSafeText("\xE4\xB8"), "\xEF\xBF\xBD\xEF\xBF\xBD") << "a cut character";
    // Noncharacters that XML forbids are dropped rather than replaced.
    EXPECT_EQ(XmlSafeText("\xEF\xBF\xBE"), "") << "U+FFFE is no XML character";
    EXPECT_EQ(XmlSafeText("\xF0\x9F\x98\x80 ℃ α"), "\xF0\x9F\x98\x80 ℃ α");
}

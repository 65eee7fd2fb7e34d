// vexal-cli report: the print list as a PDF, checked with poppler's tools
// against the pages core lays out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "cli_fixture.h"
#include "project/project.h"
#include "report/print_layout.h"
#include "report/report_model.h"

namespace fs = std::filesystem;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

// The shell's `command -v` exits 0 only when it finds the name, and its output goes to /dev/null,
// so only the exit status of std::system decides the result.
bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

class CliReport : public vexal::test::CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        // An ASSERT in SetUp ends the test before its body runs, so without the poppler tools each
        // test here fails with this message instead of with a misleading page count or text
        // search.
        ASSERT_TRUE(HaveTool("pdftotext") && HaveTool("pdfinfo"))
            << "poppler-utils is missing (scripts/deps.sh installs it)";
    }

    RunResult Cli(const std::string& args) { return WithOwnSettings(VEXAL_CLI, args); }

    // "[PageSet]" of the settings file QSettings reads for the organisation
    // "Brookvane" and the application "溪岚辅助计算".
    void WritePageSet(const std::string& lines) {
        // The folder must exist first because an ofstream does not create folders. The stream
        // truncates, so each call replaces every [PageSet] key written earlier. Binary mode keeps
        // each "\n" exactly as given.
        fs::create_directories(dir_ / "config" / "Brookvane");
        std::ofstream(dir_ / "config" / "Brookvane" / "溪岚辅助计算.conf", std::ios::binary)
            << "[PageSet]\n" << lines;
    }

    // The sample computed with its results on the print list.
    fs::path SampleResults() {
        fs::path vxl = dir_ / "sample.vxl";
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void. A failed make or compute therefore shows up here, and the caller still
        // gets a path.
        EXPECT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
        fs::path results = dir_ / "sample-results.vxl";
        // The five --system names are the systems the report test later expects to find, five of
        // them, on the print list.
        RunResult r = Cli("compute " + Quote(vxl.string()) + " -o " + Quote(results.string()) +
                          " --print-results --system 办公楼给水 --system 宿舍楼给水"
                          " --system 办公楼污水 --system 办公楼热水 --system 办公楼三层自动喷淋");
        EXPECT_EQ(r.status, 0) << r.err;
        return results;
    }
};

struct PdfDevice {
    // Every field starts at zero, so when the report line is not found the zero dpi, size and page
    // count fail the comparisons that follow.
    int pages = 0, dpi = 0, width = 0, height = 0;
};

// "OUT: 2 pages, 5 systems (A4, 1200 dpi, 9917 x 14033 pixels)"
PdfDevice ParseReportLine(const std::string& out) {
    std::smatch m;
    PdfDevice d;
    // The groups capture the page count, dpi, width and height, and the system count is matched
    // but not kept. For the example line above this gives 2, 1200, 9917 and 14033. When nothing
    // matches, d keeps its zeros.
    if (std::regex_search(out, m, std::regex(R"((\d+) pages, \d+ systems \(A4, (\d+) dpi, (\d+) x (\d+) pixels\))"))) {
        d.pages = std::stoi(m[1]);
        d.dpi = std::stoi(m[2]);
        d.width = std::stoi(m[3]);
        d.height = std::stoi(m[4]);
    }
    return d;
}

// The print list of a project file as core lays it out on that device.
vexal::ReportLayout ExpectedLayout(const fs::path& vxl, const vexal::PageSettings& s,
                                   const PdfDevice& d, std::vector<std::string>* names = nullptr,
                                   bool drawings = false) {
    vexal::Project p;
    std::string error;
    EXPECT_TRUE(p.Open(vxl.string(), error)) << error;
    // The same dpi is used for both axes, with the pixel size the CLI reported, so core lays out
    // the pages for the same device the PDF was printed on.
    const vexal::PrintGeometry g = vexal::ComputeGeometry(s, d.dpi, d.dpi, d.width, d.height);
    std::vector<vexal::SystemExtent> extents;
    for (const auto& n : p.Nodes()) {
        // Only nodes placed on the print list are measured. Names are pushed in the same loop, so
        // names[i] belongs to the i-th extent.
        if (vexal::Project::PlaceOf(n->Code()) != vexal::Place::PrintList) continue;
        extents.push_back(vexal::MakeReportSystem(*n->data, drawings).Extent(g));
        if (names) names->push_back(n->Name());
    }
    return vexal::LayoutReport(g, extents);
}

int PdfInfoPages(RunResult info) {
    std::smatch m;
    // Reads the "Pages:" line of pdfinfo's output. It returns -1 when that line is missing, so a
    // failed pdfinfo run never matches a real page count.
    return std::regex_search(info.out, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

}  // namespace

TEST_F(CliReport, SampleReportHasTheLaidOutPagesAndTheSystemNames) {
    fs::path results = SampleResults();
    fs::path pdf = dir_ / "sample-report.pdf";
    RunResult r = Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    PdfDevice d = ParseReportLine(r.out);
    // A4 is 210 x 297 mm: at 1200 dpi 9921 x 14031 pixels, give or take Qt's
    // rounding of the paper to whole points.
    EXPECT_EQ(d.dpi, 1200);
    // 210 / 25.4 × 1200 is 9921.3, and 297 / 25.4 × 1200 is 14031.5. The sample line's 9917 ×
    // 14033 is off by 4.3 and 1.5, inside the tolerance of 6.
    EXPECT_NEAR(d.width, 210 / 25.4 * 1200, 6);
    EXPECT_NEAR(d.height, 297 / 25.4 * 1200, 6);

    std::vector<std::string> names;
    // Default PageSettings, because this test writes no [PageSet] file.
    vexal::ReportLayout layout = ExpectedLayout(results, vexal::PageSettings{}, d, &names);
    ASSERT_EQ(layout.error, "");
    ASSERT_EQ(names.size(), 5u) << "every result is on the print list";
    // At least two pages, so the footer check below covers more than one page number.
    EXPECT_GE(layout.pageCount, 2);
    EXPECT_EQ(d.pages, layout.pageCount);
    EXPECT_EQ(PdfInfoPages(Run(std::string("pdfinfo ") + Quote(pdf.string()))), layout.pageCount);

    RunResult text = Run(std::string("pdftotext ") + Quote(pdf.string()) + " -");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const std::string& name : names) {
        // Each system's title is searched with its "系统名称:" label in front, not as a bare name.
        EXPECT_NE(text.out.find("系统名称:" + name), std::string::npos) << name;
    }
    EXPECT_NE(names[0].find("给水-办公楼给水"), std::string::npos) << "results keep their prefix";
    // Header: the file name in capitals without its folder and ".VXL";
    // footer 4 with form 1: "total-current" centred, and a date.
    EXPECT_NE(text.out.find("SAMPLE-RESULTS"), std::string::npos);
    // With 2 pages the footers must contain "2-1" and "2-2": the total first, then the current
    // page.
    const int total = layout.pageCount;
    for (int page = 1; page <= total; ++page)
        EXPECT_NE(text.out.find(std::to_string(total) + "-" + std::to_string(page)), std::string::npos)
            << page;
    EXPECT_TRUE(std::regex_search(text.out, std::regex(R"(\b20\d\d-\d\d-\d\d\b)")));
    // Grid headers and cells.
    EXPECT_NE(text.out.find("后编"), std::string::npos);
    EXPECT_NE(text.out.find("0.0500"), std::string::npos);
}

TEST_F(CliReport, PageSetSettingsAreUsed) {
    fs::path results = SampleResults();
    // Grid rows of 1.2 cm instead of 0.5 cm, no footer, the header at the right.
    WritePageSet("TG_GridHeight=1.20 厘米\nHF_FooderCheck=0\nHF_HeaderIndex=2\n");
    fs::path pdf = dir_ / "tall.pdf";
    RunResult r = Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    PdfDevice d = ParseReportLine(r.out);
    vexal::PageSettings s;
    s.gridHeight = 1.2;
    s.fooderCheck = 0;
    vexal::ReportLayout tall = ExpectedLayout(results, s, d);
    vexal::ReportLayout plain = ExpectedLayout(results, vexal::PageSettings{}, d);
    ASSERT_EQ(tall.error, "");
    // The same rows at 1.2 cm instead of 0.5 cm must spill onto more pages than the default
    // layout.
    EXPECT_GT(tall.pageCount, plain.pageCount);
    EXPECT_EQ(d.pages, tall.pageCount);
    EXPECT_EQ(PdfInfoPages(Run(std::string("pdfinfo ") + Quote(pdf.string()))), tall.pageCount);
    RunResult text = Run(std::string("pdftotext ") + Quote(pdf.string()) + " -");
    // Without a footer the text "total-1" must not appear anywhere. For a 4-page report that is
    // "4-1".
    EXPECT_EQ(text.out.find(std::to_string(tall.pageCount) + "-1"), std::string::npos)
        << "no footer";
    EXPECT_NE(text.out.find("SAMPLE-RESULTS"), std::string::npos);
}

TEST_F(CliReport, NothingToPrintOrNoRoomWritesNothing) {
    fs::path vxl = dir_ / "sample.vxl";
    ASSERT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    fs::path pdf = dir_ / "out.pdf";
    // Known content in the output file shows whether a refused report touched it.
    std::ofstream(pdf) << "an older report";

    RunResult r = Cli("report " + Quote(vxl.string()) + " -o " + Quote(pdf.string()));
    // The raw sample has no results on its print list, so the report exits 2 and the old file
    // stays as it was.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("print list is empty"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(pdf), "an older report");

    // Three 4 cm grid rows cannot share the 9.7 cm left by 10 cm margins.
    fs::path results = SampleResults();
    WritePageSet("TG_GridHeight=4.00 厘米\nPM_UpMargin=10.0 厘米\nPM_BottomMargin=10.0 厘米\n");
    r = Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string()));
    // Status 1 here, for a page too small to hold the rows, while the input and usage errors in
    // this test exit 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(vexal::kPageTooSmallMessage), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(pdf), "an older report") << "a failed report leaves the old one";
    // Any file starting with "out.pdf." would be a leftover of writing through a temporary file.
    // Its absence shows the failed run removed it.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find("out.pdf."), std::string::npos)
            << "no temporary file is left: " << entry.path();

    // A missing input, a missing -o, and an output in a folder that does not exist each exit 2.
    EXPECT_EQ(Cli("report " + Quote((dir_ / "none.vxl").string()) + " -o " + Quote(pdf.string())).status, 2);
    EXPECT_EQ(Cli("report " + Quote(results.string())).status, 2) << "-o is required";
    EXPECT_EQ(Cli("report " + Quote(results.string()) + " -o " +
                  Quote((dir_ / "no-such-folder" / "x.pdf").string())).status, 2);
}

TEST_F(CliReport, NetworkDrawingsFollowTheirTablesWhenAskedFor) {
    fs::path results = SampleResults();
    WritePageSet("TG_DrawNetwork=1\n");
    fs::path pdf = dir_ / "drawn.pdf";
    RunResult r = Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    PdfDevice d = ParseReportLine(r.out);
    vexal::PageSettings s;
    s.drawNetworks = 1;
    // drawings=true makes the expected extents include each network drawing, matching
    // TG_DrawNetwork=1.
    vexal::ReportLayout drawn = ExpectedLayout(results, s, d, nullptr, true);
    vexal::ReportLayout plain = ExpectedLayout(results, vexal::PageSettings{}, d);
    ASSERT_EQ(drawn.error, "");
    // Each of the five networks follows its table, on a page of its own
    // only where the room left does not hold it.
    int drawings = 0;
    for (const auto& system : drawn.systems) {
        // A drawing page of 0 means that system has no drawing placed.
        if (system.drawing.page == 0) continue;
        ++drawings;
        EXPECT_GE(system.drawing.page, system.lastPage);
        if (system.drawing.page > system.lastPage) {
            // A drawing moved past its table's last page starts at the top of its page.
            EXPECT_EQ(system.drawing.top, 0);
        }
    }
    EXPECT_EQ(drawings, 5);
    EXPECT_GT(drawn.pageCount, plain.pageCount);
    // More pages than without drawings, but fewer than one extra page per network, so at least one
    // drawing shares a page with its table.
    EXPECT_LT(drawn.pageCount, plain.pageCount + 5);
    EXPECT_EQ(PdfInfoPages(Run(std::string("pdfinfo ") + Quote(pdf.string()))), drawn.pageCount);
    const int page = drawn.systems[0].drawing.page;
    // -f and -l limit pdftotext to the first system's drawing page. Its heading and the flow unit
    // must be on that page.
    RunResult text = Run(std::string("pdftotext ") + "-f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                           Quote(pdf.string()) + " -");
    EXPECT_NE(text.out.find("给水-办公楼给水 网络图"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("l/s"), std::string::npos) << text.out;
}

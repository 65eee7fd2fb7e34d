// vexal-cli profile and dxf on the computed sample: the sewer profiles'
// data bands read back from SVG and (through ezdxf, an independent reader)
// from DXF equal the result table's cells along a path checked here on its
// own; the network drawing in DXF has its layers, one pipe per segment and
// labels equal to the cells they show; bad requests leave no file.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "cli_fixture.h"
#include "profile/profile_sheet.h"
#include "project/project.h"
#include "text/number_reading.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

namespace {

using vexal::test::CliScript;
using vexal::test::kDebianPython;

// A text placed on a sheet: its insertion point and string, read from SVG or DXF.
struct Placed {
    double x, y;
    std::string text;
};

// Rows of the data band: texts grouped by their height on the sheet, the
// leftmost of each group its caption.
std::map<std::string, std::vector<std::string>> BandOf(std::vector<Placed> texts, bool yDown) {
    // Texts are keyed by y rounded to thousandths, so 12.3004 and 12.3001 share the key 12300.
    // SVG's y grows downward, so yDown negates it.
    std::map<long, std::vector<Placed>> rows;
    for (const Placed& t : texts) rows[std::lround((yDown ? -t.y : t.y) * 1000)].push_back(t);
    std::map<std::string, std::vector<std::string>> band;
    for (auto& [y, row] : rows) {
        // Sorting by x makes the leftmost text the caption and keeps the values in left-to-right
        // order. A row holding only its caption adds nothing, and rows sharing a caption append
        // their values in key order.
        std::sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
        for (size_t k = 1; k < row.size(); ++k) band[row.front().text].push_back(row[k].text);
    }
    return band;
}

// The BAND-TEXT group's texts of an SVG the profile command wrote.
std::vector<Placed> SvgBandTexts(const std::string& svg) {
    // Takes the first BAND-TEXT group, up to the first "</g>" after it.
    const size_t start = svg.find("<g id=\"BAND-TEXT\"");
    const size_t end = svg.find("</g>", start);
    EXPECT_NE(start, std::string::npos);
    std::vector<Placed> out;
    // The failed EXPECT is recorded, and an empty list is returned so that later comparisons fail
    // instead of reading a bad range.
    if (start == std::string::npos) return out;
    const std::string group = svg.substr(start, end - start);
    // Matches only text elements whose first attributes are x then y, both numeric, with plain
    // content and no nested tags.
    const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
    for (std::sregex_iterator it(group.begin(), group.end(), text), none; it != none; ++it)
        out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    return out;
}

class CliProfile : public vexal::test::CliTest {
protected:
    RunResult Cli(const std::string& args) { return WithOwnSettings(VEXAL_CLI, args); }
    // What ezdxf makes of a DXF file; null when Debian's ezdxf is missing.
    json ReadDxf(const fs::path& file) {
        // Probing the import first turns a missing ezdxf into a null result, which callers report
        // as skipped. Once ezdxf exists, a failing read script is a test failure and yields an
        // empty object.
        RunResult probe = Run(std::string(kDebianPython) + " -c 'import ezdxf'");
        if (probe.status != 0) return nullptr;
        RunResult r = Run(std::string(kDebianPython) + " " + Quote(CliScript("read_dxf.py")) + " " + Quote(file.string()));
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? json::parse(r.out) : json::object();
    }
    // make and compute produce results.vxl. Only the file's existence is checked, not compute's
    // exit status.
    fs::path SampleResults() {
        fs::path vxl = dir_ / "sample.vxl";
        EXPECT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
        fs::path results = dir_ / "results.vxl";
        Cli("compute " + Quote(vxl.string()) + " -o " + Quote(results.string()));
        EXPECT_TRUE(fs::exists(results));
        return results;
    }
};

// rfind(start, 0) == 0 is a starts-with test. The result, one past the caption's index, is used
// directly as an index into a row's cells. 0 means no caption matched.
int ColumnOf(const vexal::CManageData& d, const char* start) {
    const auto captions = d.Captions(d.m_nManageType);
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i].rfind(start, 0) == 0) return static_cast<int>(i) + 1;
    return 0;
}

// The band a sewer profile must have along the longest run to the outlet,
// found here from the table alone: each far end followed to the node that
// is no segment's 前编号, the longest such run kept.
std::map<std::string, std::vector<std::string>> ExpectedSewerBand(const vexal::CManageData& d) {
    // out maps each segment's front node (cells[1]) to its row, and fed counts how often a node is
    // a back node (cells[2]). Rows lacking either end are skipped. With a repeated front node, the
    // later row wins.
    std::map<std::string, const vexal::SegmentRow*> out;  // by 前编号
    std::map<std::string, int> fed;
    for (const auto& r : d.Rows())
        if (!r.cells[1].empty() && !r.cells[2].empty()) {
            out[std::string(r.cells[1])] = &r;
            fed[std::string(r.cells[2])]++;
        }
    const int length = ColumnOf(d, "管长");
    std::vector<const vexal::SegmentRow*> best;
    double bestLength = -1;
    for (const auto& [front, row] : out) {
        // A front node no segment feeds is the start of a run.
        if (fed.count(front)) continue;  // not a far end
        std::vector<const vexal::SegmentRow*> run;
        double total = 0;
        // Each step finds the row whose front is the current row's back. The walk stops at the
        // outlet, where no row starts, or after out.size() + 1 rows, which bounds a cycle.
        for (auto it = out.find(front); it != out.end() && run.size() <= out.size(); it = out.find(std::string(it->second->cells[2]))) {
            run.push_back(it->second);
            total += vexal::CheckedNumber(it->second->cells[static_cast<size_t>(length)]);
        }
        // A strict > keeps the first of equal-length runs in key order. Runs A→B→C of 30 + 20 m
        // and D→C of 40 m keep A's run.
        if (total > bestLength) {
            bestLength = total;
            best = run;
        }
    }
    auto cell = [&](const vexal::SegmentRow* r, const char* caption) {
        return std::string(r->cells[static_cast<size_t>(ColumnOf(d, caption))]);
    };
    std::map<std::string, std::vector<std::string>> band;
    // Per segment: the front manhole, front ground, front and back invert, front and back depth,
    // DN, slope, length, and the flow when that column exists and is filled.
    for (size_t k = 0; k < best.size(); ++k) {
        const auto* r = best[k];
        band[vexal::kManholeBandCaption].push_back(std::string(r->cells[1]));
        band[vexal::kGroundBandCaption].push_back(cell(r, "前地面"));
        for (auto [caption, front, back] : {std::tuple{vexal::kInvertBandCaption, "前管底\n标高", "后管底\n标高"},
                                            std::tuple{vexal::kDepthBandCaption, "前管底\n埋深", "后管底\n埋深"}}) {
            band[caption].push_back(cell(r, front));
            band[caption].push_back(cell(r, back));
        }
        band[vexal::kDnBandCaption].push_back(cell(r, "管径"));
        band[vexal::kSlopeBandCaption].push_back(cell(r, "坡度"));
        band[vexal::kLengthBandCaption].push_back(cell(r, "管长"));
        if (ColumnOf(d, "流量\n") && !cell(r, "流量\n").empty()) band["流量(L/s)"].push_back(cell(r, "流量\n"));
    }
    // The outlet's manhole and back ground close the run. So 3 segments give 4 manholes, 4 grounds
    // and 6 inverts, but 3 DN values.
    band[vexal::kManholeBandCaption].push_back(std::string(best.back()->cells[2]));
    band[vexal::kGroundBandCaption].push_back(cell(best.back(), "后地面"));
    return band;
}

}  // namespace

TEST_F(CliProfile, SewerProfilesShowTheResultCells) {
    const fs::path results = SampleResults();
    vexal::Project p;
    std::string error;
    ASSERT_TRUE(p.Open(results.string(), error)) << error;
    int checked = 0;
    for (const auto& node : p.Nodes()) {
        const vexal::CManageData& d = *node->data;
        // Only tables of types 902 and 1002 are drawn as profiles here, and exactly two are
        // expected at the end.
        if (d.m_nManageType != 902 && d.m_nManageType != 1002) continue;
        SCOPED_TRACE(d.m_strSystemName);
        const auto expected = ExpectedSewerBand(d);
        const fs::path svg = dir_ / "profile.svg", dxf = dir_ / "profile.dxf";
        RunResult r = Cli("profile " + Quote(results.string()) + " --system " + Quote(d.m_strSystemName) + " -o " +
                          Quote(svg.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        auto fromSvg = BandOf(SvgBandTexts(Slurp(svg)), true);
        // Only captions in the expected band are compared. Extra rows in the drawing go unchecked,
        // and a missing caption compares as empty.
        for (const auto& [caption, texts] : expected) EXPECT_EQ(fromSvg[caption], texts) << caption;

        r = Cli("dxf " + Quote(results.string()) + " --system " + Quote(d.m_strSystemName) + " --profile -o " +
                Quote(dxf.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        const json doc = ReadDxf(dxf);
        // Without ezdxf the system still counts as checked, so the final count does not depend on
        // Python.
        if (doc.is_null()) {
            std::cout << "[ SKIPPED  ] ezdxf (python3-ezdxf) is not installed: DXF not read back\n";
        } else {
            EXPECT_TRUE(doc["errors"].empty()) << doc["errors"].dump();
            std::vector<Placed> texts;
            int inverts = 0;
            for (const auto& e : doc["entities"]) {
                if (e["type"] == "TEXT" && e["layer"] == vexal::kBandTextLayer)
                    texts.push_back({e["x"].get<double>(), e["y"].get<double>(), e["text"].get<std::string>()});
                if (e["layer"] == vexal::kInvertLayer) ++inverts;
            }
            auto fromDxf = BandOf(texts, false);
            for (const auto& [caption, values] : expected) EXPECT_EQ(fromDxf[caption], values) << caption;
            // The invert layer must hold one entity per segment, the same count as the DN values.
            EXPECT_EQ(inverts, static_cast<int>(expected.at(vexal::kDnBandCaption).size()));
            EXPECT_EQ(doc["insunits"], 6);  // metres
        }
        ++checked;
    }
    EXPECT_EQ(checked, 2);  // the sample's sewage and storm results
}

TEST_F(CliProfile, NetworkDrawingAsDxf) {
    const fs::path results = SampleResults();
    vexal::Project p;
    std::string error;
    ASSERT_TRUE(p.Open(results.string(), error)) << error;
    for (const auto& node : p.Nodes()) {
        const vexal::CManageData& d = *node->data;
        // Only tables of types 1002 and 142 are drawn here as network DXF.
        if (d.m_nManageType != 1002 && d.m_nManageType != 142) continue;
        SCOPED_TRACE(d.m_strSystemName);
        const fs::path dxf = dir_ / "drawing.dxf";
        RunResult r = Cli("dxf " + Quote(results.string()) + " --system " + Quote(d.m_strSystemName) + " -o " +
                          Quote(dxf.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        const json doc = ReadDxf(dxf);
        if (doc.is_null()) {
            std::cout << "[ SKIPPED  ] ezdxf (python3-ezdxf) is not installed: DXF not read back\n";
            // return ends the whole test, not only this system, once ezdxf is found missing.
            return;
        }
        // AC1015 is the DXF R2000 header version, and ANSI_936 is the Simplified Chinese code page
        // that the names need.
        EXPECT_EQ(doc["version"], "AC1015");
        EXPECT_EQ(doc["codepage"], "ANSI_936");
        EXPECT_TRUE(doc["errors"].empty()) << doc["errors"].dump();
        EXPECT_EQ(doc["styles"]["VEXAL"], "simsun.ttc");
        for (const char* layer : {"PIPE", "CRITICAL", "NODE", "LABEL", "TITLE"})
            EXPECT_NE(std::find(doc["layers"].begin(), doc["layers"].end(), layer), doc["layers"].end()) << layer;
        // What the labels must say, from the table: "DN<管径> <流量> <unit>".
        const int dn = ColumnOf(d, "管径"), flow = ColumnOf(d, "流量\n");
        const std::string caption = d.Captions(d.m_nManageType)[static_cast<size_t>(flow - 1)];
        // The unit is the text between the caption's first '(' and last ')'. A caption ending
        // "(L/s)" gives "L/s".
        const std::string unit = caption.substr(caption.find('(') + 1, caption.rfind(')') - caption.find('(') - 1);
        // Multisets keep repeats, since two segments may carry the same label text.
        std::multiset<std::string> wanted, names;
        size_t segments = 0;
        for (const auto& row : d.Rows()) {
            if (row.cells[1].empty() || row.cells[2].empty()) continue;
            ++segments;
            wanted.insert("DN" + std::string(row.cells[static_cast<size_t>(dn)]) + " " +
                          std::string(row.cells[static_cast<size_t>(flow)]) + " " + unit);
            names.insert(std::string(row.cells[1]));
        }
        size_t pipes = 0;
        std::multiset<std::string> labels;
        bool titled = false;
        for (const auto& e : doc["entities"]) {
            if (e["layer"] == "PIPE") ++pipes;
            // Only LABEL texts starting with "DN" are compared; other texts on that layer are left
            // out.
            if (e["type"] == "TEXT" && e["layer"] == "LABEL" && e["text"].get<std::string>().rfind("DN", 0) == 0)
                labels.insert(e["text"].get<std::string>());
            if (e["type"] == "TEXT") {
                EXPECT_EQ(e["style"], "VEXAL");
                titled |= e["text"] == d.m_strSystemName;  // Chinese, back as it went in
            }
        }
        // One entity on the PIPE layer per row with both end nodes.
        EXPECT_EQ(pipes, segments);
        EXPECT_EQ(labels, wanted);
        EXPECT_TRUE(titled);
    }
}

TEST_F(CliProfile, FormatsPathsAndRefusals) {
    const fs::path results = SampleResults();
    vexal::Project p;
    std::string error;
    ASSERT_TRUE(p.Open(results.string(), error)) << error;
    std::string storm, raw, supply;
    for (const auto& node : p.Nodes()) {
        // Takes the last node of codes 1002 and 1001 and the first node of code 142.
        if (node->Code() == 1002) storm = node->Name();
        if (node->Code() == 1001) raw = node->Name();
        if (node->Code() == 142 && supply.empty()) supply = node->Name();
    }
    ASSERT_FALSE(storm.empty());
    const std::string file = Quote(results.string());
    // The first 8 bytes must hold each format's signature: "PNG" inside the PNG header, "%PDF", or
    // an XML declaration for SVG.
    for (const char* suffix : {"png", "pdf", "svg"}) {
        const fs::path out = dir_ / (std::string("storm.") + suffix);
        RunResult r = Cli("profile " + file + " --system " + Quote(storm) + " -o " + Quote(out.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string head = Slurp(out).substr(0, 8);
        EXPECT_TRUE(head.find(suffix == std::string("png") ? "PNG" : suffix == std::string("pdf") ? "%PDF" : "<?xml") !=
                    std::string::npos)
            << suffix;
    }
    // A supply network gives its pressure line.
    const fs::path pressure = dir_ / "supply.svg";
    ASSERT_EQ(Cli("profile " + file + " --system " + Quote(supply) + " -o " + Quote(pressure.string())).status, 0);
    EXPECT_NE(Slurp(pressure).find("所需供水压力"), std::string::npos);

    struct Case {
        std::string args;
        int status;
        const char* message;
    };
    const std::string out = Quote((dir_ / "x.svg").string());
    // An uncomputed system and an unknown path exit 1. An unknown system, a wrong suffix for
    // profile or dxf, and a missing --system exit 2.
    const Case cases[] = {
        {"profile " + file + " --system " + Quote(raw) + " -o " + out, 1, "请先计算"},
        {"profile " + file + " --system " + Quote(storm) + " --path NOWHERE -o " + out, 1, "NOWHERE"},
        {"profile " + file + " --system nobody -o " + out, 2, "no system named"},
        {"profile " + file + " --system " + Quote(storm) + " -o " + Quote((dir_ / "x.txt").string()), 2, ".dxf"},
        {"dxf " + file + " --system " + Quote(storm) + " -o " + out, 2, ".dxf"},
        {"profile " + file + " -o " + out, 2, "usage"},
    };
    for (const Case& c : cases) {
        RunResult r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // No refused request may leave its output file behind.
    EXPECT_FALSE(fs::exists(dir_ / "x.svg"));
    EXPECT_FALSE(fs::exists(dir_ / "x.txt"));
}

TEST_F(CliProfile, ReportPrintsProfilesWhenAskedFor) {
    fs::path vxl = dir_ / "sample.vxl";
    ASSERT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    fs::path results = dir_ / "results.vxl";
    Cli("compute " + Quote(vxl.string()) + " -o " + Quote(results.string()) + " --print-results");
    // A settings file with TG_DrawProfile=1 under dir_'s config tree turns on the profile and
    // pressure-line pages in the report.
    fs::create_directories(dir_ / "config" / "Brookvane");
    std::ofstream(dir_ / "config" / "Brookvane" / "溪岚辅助计算.conf", std::ios::binary) << "[PageSet]\nTG_DrawProfile=1\n";
    const fs::path pdf = dir_ / "report.pdf";
    RunResult r = Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    RunResult text = Run("pdftotext " + Quote(pdf.string()) + " -");
    EXPECT_NE(text.out.find("室外雨水-办公楼室外雨水 纵断面图"), std::string::npos);
    EXPECT_NE(text.out.find("室外污水-办公楼室外污水 纵断面图"), std::string::npos);
    EXPECT_NE(text.out.find("压力线图"), std::string::npos);
    // Off by default: the same report without the setting has none.
    fs::remove(dir_ / "config" / "Brookvane" / "溪岚辅助计算.conf");
    ASSERT_EQ(Cli("report " + Quote(results.string()) + " -o " + Quote(pdf.string())).status, 0);
    EXPECT_EQ(Run("pdftotext " + Quote(pdf.string()) + " -").out.find("纵断面图"), std::string::npos);
}

// vexal-cli word and xlsx: the computed sample written as a Word document and
// a workbook, read back by independent readers (python-docx and openpyxl
// from Debian) and compared with what core holds for the same systems.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "export/export_model.h"
#include "export/export_text.h"
#include "project/project.h"

namespace fs = std::filesystem;
using json = nlohmann::json;
using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

namespace {

// The reader scripts run under this interpreter, so python-docx and openpyxl must be installed for
// it.
constexpr const char* kPython = vexal::test::kDebianPython;
std::string Script(const char* name) { return vexal::test::CliScript(name); }

// The fixture compares the files written by the CLI's word and xlsx commands with core's own
// export model of the same project file.
class CliExport : public vexal::test::CliTest {
protected:
    RunResult Cli(const std::string& args) { return WithOwnSettings(VEXAL_CLI, args); }
    // What a reader script makes of a written file.
    json Read(const char* script, const fs::path& file) {
        // The script gets the written file as its only argument and prints JSON on standard
        // output.
        RunResult r = Run(std::string(kPython) + " " + Quote(Script(script)) + " " + Quote(file.string()));
        EXPECT_EQ(r.status, 0) << "python3-docx and python3-openpyxl come with scripts/deps.sh: " << r.err;
        // When the script fails, an empty object is returned instead of trying to parse its
        // output, so the caller's contains() assertion fails after the message above.
        return r.status == 0 ? json::parse(r.out) : json::object();
    }
    // The sample computed; its results on the print list when `print`.
    fs::path SampleResults(bool print) {
        fs::path vxl = dir_ / "sample.vxl";
        EXPECT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
        fs::path results = dir_ / "results.vxl";
        // Families still without a calculation report their systems; the others compute.
        Cli("compute " + Quote(vxl.string()) + " -o " + Quote(results.string()) +
            (print ? " --print-results" : ""));
        EXPECT_TRUE(fs::exists(results));
        return results;
    }
    // The results of a project file as core exports them.
    std::vector<vexal::ExportSystem> CoreResults(const fs::path& vxl) {
        // The file is opened with core's Project directly, apart from the CLI, so the expected
        // values do not come from the program under test.
        vexal::Project p;
        std::string error;
        EXPECT_TRUE(p.Open(vxl.string(), error)) << error;
        std::vector<vexal::ExportSystem> out;
        // An empty name list with ExportSource::Results selects the project's results; each is
        // turned into the heading-and-table model that both writers are checked against.
        for (vexal::SystemNode* n : vexal::ChooseExportSystems(p, vexal::ExportSource::Results, {}))
            out.push_back(vexal::MakeExportSystem(*n->data));
        return out;
    }
};

}  // namespace

TEST_F(CliExport, WordDocumentOfTheSampleResults) {
    const fs::path results = SampleResults(false);
    const fs::path out = dir_ / "results.docx";
    RunResult r = Cli("word " + Quote(results.string()) + " -o " + Quote(out.string()) + " --results");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto systems = CoreResults(results);
    // The sample must give at least ten results.
    ASSERT_GE(systems.size(), 10u) << "every family that computes has a result";
    // The command's summary states the count, so with twelve results it must print "12 systems".
    EXPECT_NE(r.out.find(std::to_string(systems.size()) + " systems"), std::string::npos) << r.out;

    // read_docx.py reports the document font, size and margin, and a flat list of blocks, each a
    // paragraph ("p") or a table ("tbl").
    json doc = Read("read_docx.py", out);
    ASSERT_TRUE(doc.contains("blocks"));
    EXPECT_EQ(doc["font"], "宋体");
    EXPECT_EQ(doc["eastAsia"], "宋体");
    EXPECT_DOUBLE_EQ(doc["size"].get<double>(), 9.0);
    EXPECT_NEAR(doc["leftMargin"].get<double>(), 3.2, 0.001) << "the default page settings";

    const json& blocks = doc["blocks"];
    // `at` walks the blocks in the writer's order: for each system its heading paragraphs, then
    // its table, then one empty paragraph. Each ASSERT_LT stops the walk before it reads past the
    // end.
    size_t at = 0;
    for (const vexal::ExportSystem& s : systems) {
        for (const vexal::WordParagraph& line : s.heading) {
            ASSERT_LT(at, blocks.size());
            const json& p = blocks[at++];
            ASSERT_EQ(p["type"], "p") << s.name;
            std::string text;
            json runs = json::array();
            // The paragraph text joins all runs; the runs are compared as [text, bold] pairs, and
            // empty runs are left out of the expected list.
            for (const vexal::WordRun& run : line) {
                text += run.text;
                if (!run.text.empty()) runs.push_back({run.text, run.bold});
            }
            EXPECT_EQ(p["text"], text);
            EXPECT_EQ(p["runs"], runs) << "labels plain, values bold: " << text;
        }
        ASSERT_LT(at, blocks.size());
        const json& t = blocks[at++];
        ASSERT_EQ(t["type"], "tbl") << s.name;
        // The table's column and row counts must match the model's TableColumns and TableRows.
        EXPECT_EQ(t["columns"].get<int>(), s.TableColumns()) << s.name;
        ASSERT_EQ(static_cast<int>(t["rows"].size()), s.TableRows()) << s.name;
        // Model rows are numbered from 1 and reader rows from 0, so model row r is reader row r -
        // 1.
        for (int row = 1; row <= s.TableRows(); ++row) {
            const json& cells = t["rows"][static_cast<size_t>(row - 1)];
            const auto texts = s.TableRow(row);
            ASSERT_EQ(cells.size(), texts.size());
            for (size_t c = 0; c < texts.size(); ++c) {
                EXPECT_EQ(cells[c]["text"], texts[c]) << s.name << " row " << row;
                // Row 1, the header, is grey (C0C0C0) and bold; every other row has no fill and no
                // bold; every cell is centred.
                EXPECT_EQ(cells[c]["fill"], row == 1 ? "C0C0C0" : "") << s.name;
                EXPECT_TRUE(cells[c]["centred"].get<bool>()) << s.name;
                // Every bold flag in the cell's list must agree with whether this is the header
                // row.
                for (const json& bold : cells[c]["bold"]) EXPECT_EQ(bold.get<bool>(), row == 1) << s.name;
            }
        }
        ASSERT_LT(at, blocks.size());
        EXPECT_EQ(blocks[at]["type"], "p");
        EXPECT_EQ(blocks[at++]["text"], "") << "an empty paragraph after each table";
    }
    // No block may remain after the last system's closing paragraph.
    EXPECT_EQ(at, blocks.size());

    // A few texts as the engineer reads them in the sample's first result
    // (office cold water, first segment: 2.50 units, 0.47 l/s in DN25).
    EXPECT_EQ(blocks[0]["text"], "系统名称:给水-办公楼给水");
    // The first table comes right after the first system's heading paragraphs, so its block index
    // equals that heading's length.
    const json& first = blocks[systems[0].heading.size()];
    // The header text keeps its line break inside the cell.
    EXPECT_EQ(first["rows"][0][0]["text"], "前编\n号");
    EXPECT_EQ(first["rows"][1][2]["text"], "2.50");
    EXPECT_EQ(first["rows"][1][3]["text"], "0.47");
    EXPECT_EQ(first["rows"][1][4]["text"], "25");
}

TEST_F(CliExport, WorkbookOfTheSampleResults) {
    // true puts the results on the print list, which the last part of this test exports.
    const fs::path results = SampleResults(true);
    const fs::path out = dir_ / "results.xlsx";
    RunResult r = Cli("xlsx " + Quote(results.string()) + " -o " + Quote(out.string()) + " --results");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto systems = CoreResults(results);
    json book = Read("read_xlsx.py", out);
    ASSERT_TRUE(book.contains("sheets"));
    // One sheet per result, in the model's order.
    ASSERT_EQ(book["sheets"].size(), systems.size());
    for (size_t i = 0; i < systems.size(); ++i) {
        const vexal::ExportSystem& s = systems[i];
        const json& sheet = book["sheets"][i];
        EXPECT_EQ(sheet["name"], s.name) << "the sample's names are valid sheet names as they stand";
        std::map<std::pair<int, int>, json> cells;
        // Cells are keyed by (row, column). The operator[] lookups below insert a null for a cell
        // that is not there, and the is_null assertion catches it.
        for (const json& c : sheet["cells"]) cells[{c["row"].get<int>(), c["column"].get<int>()}] = c;
        // Heading rows: label plain, value bold, one cell each.
        int row = 1;
        for (const vexal::WordParagraph& line : s.heading) {
            int column = 1;
            for (const vexal::WordRun& run : line) {
                // Plain runs that are blank, the empty ones included, take no cell. A bold empty
                // run still moves on one column and leaves that column empty.
                if (!run.bold && run.text.find_first_not_of(' ') == std::string::npos) continue;
                if (run.text.empty()) {
                    ++column;
                    continue;
                }
                const json& c = cells[{row, column++}];
                ASSERT_FALSE(c.is_null()) << s.name << " " << run.text;
                EXPECT_EQ(c["bold"].get<bool>(), run.bold) << run.text;
                // Texts that ReadDecimalCell accepts must be stored as numbers; any other text is
                // stored as it stands.
                if (vexal::ReadDecimalCell(run.text)) {
                    EXPECT_TRUE(c["number"].get<bool>()) << run.text;
                } else {
                    EXPECT_EQ(c["value"], run.text);
                }
            }
            ++row;
        }
        // The table below an empty row; numbers as numbers with their decimals.
        const int top = row + 1;
        for (int t = 1; t <= s.TableRows(); ++t) {
            const auto texts = s.TableRow(t);
            for (size_t col = 0; col < texts.size(); ++col) {
                auto it = cells.find({top + t - 1, static_cast<int>(col) + 1});
                // An empty body cell must not exist at all; in the header row an empty text is not
                // checked.
                if (texts[col].empty()) {
                    if (t > 1) {
                        EXPECT_TRUE(it == cells.end()) << s.name << " an empty cell";
                    }
                    continue;
                }
                ASSERT_TRUE(it != cells.end()) << s.name << " row " << t << " " << texts[col];
                const json& c = it->second;
                EXPECT_EQ(c["bold"].get<bool>(), t == 1);
                // The header fill is written as "FFC0C0C0", with the alpha byte first, unlike the
                // "C0C0C0" in the Word document.
                EXPECT_EQ(c["fill"], t == 1 ? "FFC0C0C0" : "");
                if (auto number = vexal::ReadDecimalCell(texts[col])) {
                    ASSERT_TRUE(c["number"].get<bool>()) << texts[col];
                    // The value must be within 1e-12, and the format must follow the count of
                    // decimals, so "2.50" gives 2.5 with the format that DecimalFormat gives for
                    // two decimals.
                    EXPECT_NEAR(c["value"].get<double>(), number->value, 1e-12) << texts[col];
                    EXPECT_EQ(c["format"], vexal::DecimalFormat(number->decimals)) << texts[col];
                } else {
                    EXPECT_FALSE(c["number"].get<bool>()) << texts[col];
                    EXPECT_EQ(c["value"], texts[col]);
                }
            }
        }
    }
    // The first result's first segment as written by hand: "2.50" is the
    // number 2.5 shown with two decimals, the node "1" the number 1.
    const json& first = book["sheets"][0];
    // As above, the table starts at H + 2, so top + 1 is the first body row.
    const int top = static_cast<int>(systems[0].heading.size()) + 2;
    for (const json& c : first["cells"]) {
        if (c["row"] != top + 1) continue;
        if (c["column"] == 3) {
            EXPECT_DOUBLE_EQ(c["value"].get<double>(), 2.5);
            EXPECT_EQ(c["format"], "0.00");
        }
        if (c["column"] == 1) {
            EXPECT_EQ(c["format"], "0");
        }
    }

    // The default is the print list, which holds copies of the same results.
    const fs::path printed = dir_ / "printed.xlsx";
    // Without --results, xlsx exports the print list, which SampleResults(true) filled.
    ASSERT_EQ(Cli("xlsx " + Quote(results.string()) + " -o " + Quote(printed.string())).status, 0);
    json copy = Read("read_xlsx.py", printed);
    ASSERT_EQ(copy["sheets"].size(), systems.size());
    // The first sheet must match the --results export cell for cell.
    EXPECT_EQ(copy["sheets"][0]["cells"], book["sheets"][0]["cells"]);
}

TEST_F(CliExport, ChoosingSystemsAndRefusals) {
    // false leaves the print list empty, so the first export below has nothing to write.
    const fs::path results = SampleResults(false);
    const fs::path out = dir_ / "x.docx";
    const std::string in = Quote(results.string()) + " -o " + Quote(out.string());
    RunResult r = Cli("word " + in);
    EXPECT_EQ(r.status, 2) << "the print list is empty";
    EXPECT_NE(r.err.find("nothing to export"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
    r = Cli("word " + in + " --system 没有这个系统");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("没有这个系统"), std::string::npos) << r.err;
    // --results together with --print-list is refused.
    EXPECT_EQ(Cli("word " + in + " --results --print-list").status, 2);
    // The message is printed only if the status check fails; the command here is xlsx without -o.
    EXPECT_EQ(Cli("xlsx " + Quote(results.string())).status, 2) << "-o is required";
    // An unknown option is refused.
    EXPECT_EQ(Cli("word " + in + " --colour").status, 2);
    // None of the refusals above may have created the file.
    EXPECT_FALSE(fs::exists(out));

    // Named systems: a raw system and a result, in the project's order.
    r = Cli("word " + in + " --system 给水-办公楼给水 --system 办公楼污水");
    ASSERT_EQ(r.status, 0) << r.err;
    json doc = Read("read_docx.py", out);
    std::vector<std::string> names;
    // rfind at position 0 tests for the prefix, which picks out the system name lines.
    for (const json& b : doc["blocks"])
        if (b["type"] == "p" && b["text"].get<std::string>().rfind("系统名称:", 0) == 0)
            names.push_back(b["text"]);
    EXPECT_EQ(names, (std::vector<std::string>{"系统名称:办公楼污水", "系统名称:给水-办公楼给水"}));
    // With --results, naming a raw system is refused.
    r = Cli("word " + in + " --results --system 办公楼污水");
    EXPECT_EQ(r.status, 2) << "the raw system is no result";
}

TEST_F(CliExport, AFolderThatCannotBeWrittenGetsTheMessageAndNoFile) {
    const fs::path results = SampleResults(true);
    const fs::path folder = dir_ / "locked";
    fs::create_directories(folder);
    // The folder may be read and entered by everyone but written by no one.
    const auto readable = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, readable);
    // dir_ and the results file are opened up so that an unprivileged uid can get to the folder
    // and read the input.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(results, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);
    for (const char* command : {"word", "xlsx"}) {
        // The command line is built here instead of through Cli, so that it can be prefixed with
        // setpriv.
        std::string line = std::string(VEXAL_CLI) + " " + command + " " + Quote(results.string()) + " -o " +
                           Quote((folder / (std::string("x.") + command)).string());
        if (::geteuid() == 0) {
            // The superuser writes anywhere: run as an ordinary user instead.
            if (Run("command -v setpriv").status != 0) GTEST_SKIP() << "no setpriv to drop privileges";
            // setpriv runs the program as uid and gid 65534 with no supplementary groups, so the
            // folder's permissions apply to it.
            line = "setpriv --reuid=65534 --regid=65534 --clear-groups " + line;
        }
        // XDG_CONFIG_HOME points at a folder under dir_.
        RunResult r = Run("XDG_CONFIG_HOME=" + Quote((dir_ / "config").string()) + " " + line);
        // If the unprivileged user cannot run the program at all (a permission error, or shell
        // status 126), the test is skipped instead of failed.
        if (r.err.find("Permission denied") != std::string::npos || r.status == 126)
            GTEST_SKIP() << "the program cannot be run as an ordinary user here: " << r.err;
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_NE(r.err.find("文件写入失败!没有写入权限!"), std::string::npos) << command << ": " << r.err;
        // Nothing may be left in the folder, temporary files included.
        EXPECT_TRUE(fs::is_empty(folder)) << command;
    }
}

namespace {

// `word` stands in `text` on its own: between blanks or line ends.
bool HasWord(const std::string& text, const std::string& word) {
    // Every occurrence is tried, so a hit inside a longer word does not hide a later standalone
    // one: "2.50" is not matched in "12.50" alone, but it is in "12.50 2.50".
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
        const size_t end = at + word.size();
        const bool after = end == text.size() || std::isspace(static_cast<unsigned char>(text[end]));
        if (before && after) return true;
    }
    return false;
}

// The cells of a table row a reader can find again on a page: numbers with
// a decimal point (texts such as "1" stand everywhere).
std::vector<std::string> Findable(const std::vector<std::string>& cells) {
    std::vector<std::string> out;
    // A cell is kept if it has at least four characters, a point and no space: "2.50" is kept,
    // while "0.5", "25" and "1" are dropped.
    for (const std::string& c : cells)
        if (c.size() >= 4 && c.find('.') != std::string::npos && c.find(' ') == std::string::npos) out.push_back(c);
    return out;
}

}  // namespace

// The document and the workbook as LibreOffice prints them (skipped when it
// is not installed): every number of every table whole on one line (a table
// no wider than its page), every row of a table on one page, and each sheet
// of the workbook one page wide and, in the sample, one page long.
TEST_F(CliExport, PrintedPagesKeepNumbersWholeAndRowsTogether) {
    // The test uses this fixed path and is skipped when it does not exist.
    const fs::path office = "/usr/bin/soffice";
    if (!fs::exists(office)) GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui, libreoffice-calc-nogui) is not installed";
    const fs::path results = SampleResults(true);
    const auto systems = CoreResults(results);
    // This test needs at least sixteen results.
    ASSERT_GE(systems.size(), 16u);
    for (const std::string suffix : {"docx", "xlsx"}) {
        const fs::path out = dir_ / ("results." + suffix);
        RunResult r = Cli((suffix == "docx" ? "word " : "xlsx ") + Quote(results.string()) + " -o " +
                          Quote(out.string()) + " --results");
        ASSERT_EQ(r.status, 0) << r.err;
        const fs::path profile = dir_ / "office";
        // LibreOffice runs headless with its own profile under dir_. The PDF takes the input's
        // stem, so both passes write results.pdf.
        r = Run(Quote(office.string()) + " -env:UserInstallation=file://" + profile.string() +
                " --headless --convert-to pdf --outdir " + Quote(dir_.string()) + " " + Quote(out.string()));
        const fs::path pdf = dir_ / "results.pdf";
        // results.pdf is removed at the end of each pass, so the xlsx pass cannot find the PDF
        // left by the docx pass.
        ASSERT_TRUE(fs::exists(pdf)) << r.out << r.err;
        // -layout keeps the cells of a line apart with spaces, which is what HasWord's whole-word
        // test needs.
        r = Run("pdftotext -layout " + Quote(pdf.string()) + " -");
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<std::string> pages;
        // The text is split into pages at form feeds. A form feed at the very end adds no empty
        // page, because the loop stops once start reaches the end.
        for (size_t start = 0; start < r.out.size();) {
            size_t end = r.out.find('\f', start);
            if (end == std::string::npos) end = r.out.size();
            pages.push_back(r.out.substr(start, end - start));
            start = end + 1;
        }
        if (suffix == "xlsx") {
            // Only the workbook is checked for its page count.
            EXPECT_EQ(pages.size(), systems.size()) << "one page per sheet";
        }
        for (const vexal::ExportSystem& s : systems)
            for (int t = 2; t <= s.TableRows(); ++t) {
                const std::vector<std::string> cells = Findable(s.TableRow(t));
                if (cells.empty()) continue;
                // A row counts as together when a single page holds all its findable cells as
                // whole words. A number broken over two lines, or a row split across pages, fails
                // this.
                const bool together = std::any_of(pages.begin(), pages.end(), [&](const std::string& page) {
                    return std::all_of(cells.begin(), cells.end(), [&](const std::string& c) { return HasWord(page, c); });
                });
                EXPECT_TRUE(together) << suffix << ": " << s.name << " row " << t - 1 << " (" << cells.front()
                                      << "...) is cut or split";
            }
        fs::remove(pdf);
    }
}

// Writes the seed corpora and the dictionary of the fuzzing targets, using
// only our own writers: the sample project read the way `vexal-cli make`
// reads it, and for every family a small project of one raw system, its
// result and the print copies of both.
//
//   make_seeds SAMPLE.json GB_DIR HELP_DIR OUT_DIR
//
// OUT_DIR gets vxl/, record/, json/, codes/, container/, help_address/,
// tool/ and vexal.dict. GB_DIR is our sample "GB" folder (its lists and
// pages), HELP_DIR the program's help pages (their links).
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "checks.h"
#include "codes/code_list.h"
#include "codes/help_container.h"
#include "codes/help_file.h"
#include "tools/calculator_tools.h"
#include "json_project.h"
#include "project/family_table.h"
#include "project/project.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "text/text.h"

namespace fs = std::filesystem;
using namespace vexal;

namespace {

constexpr uint32_t kSeed = 20240;

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        std::exit(1);
    }
}

std::vector<const CManageData*> View(const Project& p) {
    std::vector<const CManageData*> v;
    for (const auto& n : p.Nodes()) v.push_back(n->data.get());
    return v;
}

// Adds a raw system holding what `source` holds; returns its id.
int AddCopy(Project& p, const CManageData& source) {
    int id = p.AddSystem(source.Family().base);
    p.Find(id)->data->CopyFrom(source);
    return id;
}

// Computes every raw system (a refusal simply leaves no result) and puts
// results and raw systems on the print list.
void ComputeAndPrint(Project& p) {
    std::vector<int> raw;
    for (const auto& n : p.Nodes())
        if (Project::PlaceOf(n->Code()) == Place::RawFolder) raw.push_back(n->id);
    for (int id : raw) {
        p.SetCurrent(id);
        std::string error;
        p.Compute(false, error);
    }
    p.AddResultsToPrintList();
    p.AddAllRawToPrintList();
}

// A dictionary entry in libFuzzer's syntax.
std::string DictEntry(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F)
            out += Format("\\x%02X", c);
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string ReadFile(const fs::path& path) {
    std::string bytes;
    if (!ReadWholeFile(path.string(), bytes)) {
        std::cerr << path << ": cannot be read\n";
        std::exit(1);
    }
    return bytes;
}

// The links ("href" and "src" values) of a page.
std::vector<std::string> LinksOf(const std::string& page) {
    std::vector<std::string> links;
    for (const char* attribute : {"href=\"", "src=\""}) {
        for (size_t at = page.find(attribute); at != std::string::npos; at = page.find(attribute, at + 1)) {
            const size_t from = at + std::strlen(attribute);
            const size_t end = page.find('"', from);
            if (end != std::string::npos) links.push_back(page.substr(from, end - from));
        }
    }
    return links;
}

// Seeds of the code list, help container, page address and tool readers,
// from our sample "GB" folder, our help pages and the tools' own defaults.
void WriteOutsideSeeds(const fs::path& gb, const fs::path& help, const fs::path& out) {
    for (const char* sub : {"codes", "container", "help_address", "tool"}) fs::create_directories(out / sub);
    const std::string list = ReadFile(gb / kCodeListFile);
    int n = 0;
    std::vector<std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator(gb)) {
        if (entry.path().filename() == kCodeIndexFile) {
            const std::string index = ReadFile(entry.path());
            WriteFile(out / "codes" / Format("list-%d.ini", ++n), list + std::string(1, '\0') + index);
            for (const CodeChapter& c : ParseCodeIndex(GbkToUtf8(index))) {
                pages.push_back(c.page);
                for (const CodeSection& s : c.sections) pages.push_back(s.page);
            }
        }
    }
    WriteFile(out / "codes" / "list-only.ini", list);

    // A help file's head, a long run of zeros, a short one and data.
    const std::string helpFile = "ITSF\x03\0\0\0`\0\0\0\x01\0\0\0" + std::string(300, '\0') + "data" +
                                 std::string(10, '\0') + "more data" + std::string(70, '\0');
    std::string packed, error;
    if (!PackHelpBytes(helpFile, packed, error)) {
        std::cerr << "packing: " << error << "\n";
        std::exit(1);
    }
    WriteFile(out / "container" / "packed.vxh", packed);
    WriteFile(out / "container" / "help.chm", helpFile);

    // Every page of our help and sample codes with every link on it.
    n = 0;
    std::vector<std::string> bases = {MakeHelpAddress("/usr/share/vexal/VEXAL.chm", "/html/index.htm"),
                                      "/usr/share/vexal/GB/PSNotes/index.htm"};
    for (const std::string& p : pages) bases.push_back("/usr/share/vexal/GB/PSNotes/" + ForwardSlashes(p));
    for (const auto& entry : fs::recursive_directory_iterator(help)) {
        if (entry.path().extension() != ".htm") continue;
        const std::string page = ReadFile(entry.path());
        const std::string base = bases[static_cast<size_t>(n) % bases.size()];
        for (const std::string& link : LinksOf(page))
            WriteFile(out / "help_address" / Format("link-%d.txt", ++n), base + "\n" + link + "\n" + page.substr(0, 512));
    }

    // Each tool's defaults, given back as arguments.
    // The first byte picks the calculator, by its place in the list.
    const auto calculators = tools::Calculators();
    for (size_t t = 0; t < calculators.size(); ++t) {
        const tools::ToolDefinition& tool = calculators[t].tool();
        std::string args(1, static_cast<char>(t));
        for (const tools::ToolKey& k : tool.keys()) args += k.key + "=" + k.def + "\n";
        WriteFile(out / "tool" / Format("%s-defaults.txt", tool.name), args);
        WriteFile(out / "tool" / Format("%s-none.txt", tool.name), std::string(1, static_cast<char>(t)));
    }
}

void WriteDictionary(const fs::path& path) {
    std::set<std::string> words = {
        // record keys every family writes, and the cell separator
        "SystemName=", "ManageType=", "CaptionAllText=", "RowCount=", std::string(1, kCellSeparator),
        // file header, versions and check words
        "Vexal", "Dorun", "0100", "0110", "0120", std::string(" Welcome to ") + kMakerAddress,
        "\x0D\x0A\x1A", Le32(0xAAAAAAAAu), Le32(0x55555555u), Le32(0x12345678u), Le32(0x87654321u),
        Le32(486), Le32(84),
        // the JSON of `vexal-cli make`
        "\"systems\"", "\"code\"", "\"name\"", "\"params\"", "\"rows\"", "\"row\"", "\"cells\"",
        // numbers as cells and keys hold them
        "nan", "inf", "-1", "0", "1e999", "2147483648", "0x1p3",
        // code lists, indexes and page addresses
        "[Criterion]", "Type=", "Name=", "Folder=", "FileName=", "URL=", "HtmlMode=", "418", "407",
        "[Chapter]", "[Section]", ";URL=", "..", "../", "..\\", "/", "\\", "::/", kHelpStorePrefix,
        "file://", "#", "GB/", "charset=gb2312", kMakerDomain};
    for (const tools::Calculator& c : tools::Calculators())
        for (const tools::ToolKey& k : c.tool().keys()) words.insert(k.key + "=");
    for (int code : fuzz::RecordCodes()) {
        words.insert(Format("%d", code));
        words.insert(Le32(static_cast<uint32_t>(code)));
        std::unique_ptr<CManageData> d = CreateData(code);
        for (const KeyInfo& k : d->Keys()) {
            words.insert(std::string(k.key) + "=");
            words.insert("\"" + std::string(k.key) + "\"");
        }
    }
    std::string text = "# Keys and markers of the project file, the record text and the JSON input.\n";
    for (const std::string& w : words) text += DictEntry(w) + "\n";
    WriteFile(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_seeds SAMPLE.json GB_DIR HELP_DIR OUT_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string sampleText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::unique_ptr<CManageData>> sample;
    std::string error;
    if (!in || !ReadProjectJson(sampleText, sample, error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    fs::path out = argv[4];
    for (const char* sub : {"vxl", "record", "json"}) fs::create_directories(out / sub);

    WriteFile(out / "json" / "sample.json", sampleText);
    WriteFile(out / "vxl" / "empty.vxl", EncodeVxl({}, kSeed));

    Project whole;
    for (const auto& s : sample) AddCopy(whole, *s);
    WriteFile(out / "vxl" / "sample.vxl", EncodeVxl(View(whole), kSeed));
    ComputeAndPrint(whole);
    WriteFile(out / "vxl" / "sample-computed.vxl", EncodeVxl(View(whole), kSeed));

    // One small project per raw system of the sample: every family is there.
    for (size_t i = 0; i < sample.size(); ++i) {
        Project small;
        AddCopy(small, *sample[i]);
        ComputeAndPrint(small);
        std::string stem = Format("%02zu-%d", i + 1, sample[i]->m_nManageType);
        WriteFile(out / "vxl" / (stem + ".vxl"), EncodeVxl(View(small), kSeed));
        WriteFile(out / "json" / (stem + ".json"), SystemsToJson(View(small)).dump(1));
        for (const auto& n : small.Nodes()) {
            const std::vector<int>& codes = fuzz::RecordCodes();
            size_t index = static_cast<size_t>(
                std::find(codes.begin(), codes.end(), n->Code()) - codes.begin());
            WriteFile(out / "record" / Format("%s-%d.rec", stem.c_str(), n->Code()),
                      std::string(1, static_cast<char>(index)) + WriteRecord(*n->data));
        }
    }
    WriteOutsideSeeds(argv[2], argv[3], out);
    WriteDictionary(out / "vexal.dict");
    return 0;
}

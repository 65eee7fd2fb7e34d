// Writes the seed corpora and the dictionary of the fuzzing targets, using
// only our own writers: the sample project read the way `vexal-cli make`
// reads it, and for every family a small project of one raw system, its
// result and the print copies of both.
//
//   make_seeds SAMPLE.json OUT_DIR
//
// OUT_DIR gets vxl/, record/, json/ and vexal.dict.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "checks.h"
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
        "nan", "inf", "-1", "0", "1e999", "2147483648", "0x1p3"};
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
    if (argc != 3) {
        std::cerr << "usage: make_seeds SAMPLE.json OUT_DIR\n";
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
    fs::path out = argv[2];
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
    WriteDictionary(out / "vexal.dict");
    return 0;
}

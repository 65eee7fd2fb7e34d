/*
 * Runs each reader on arbitrary bytes, then either checks the refusal or checks that the accepted
 * project round-trips. A refusal needs a message and must leave no systems behind. An accepted
 * project is encoded again with a fixed seed and decoded. It must come back with the same count,
 * codes, names and records, and encoding it once more must give the same bytes. CheckRecord does
 * the same for one record of a code chosen by the first byte. CheckProjectJson also compares the
 * JSON of the reopened project with the JSON that was accepted.
 */
#include "checks.h"

#include <memory>

#include "json_project.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "text/text.h"

namespace vexal::fuzz {
namespace {

using Systems = std::vector<std::unique_ptr<CManageData>>;

// Any fixed seed: only the filler differs between seeds.
constexpr uint32_t kSeed = 12345;

// Returns non-owning pointers, which stay valid only while `systems` holds them.
std::vector<const CManageData*> View(const Systems& systems) {
    std::vector<const CManageData*> v;
    for (const auto& s : systems) v.push_back(s.get());
    return v;
}

// A refusal must come with a message and leave nothing behind.
std::string CheckRefusal(const std::string& error, const Systems& systems) {
    if (error.empty()) return "refused without a message";
    if (!systems.empty()) return "refused but left systems behind";
    return {};
}

// `first` was accepted; its saved file must open again to the same project.
std::string CheckSavedAgain(const Systems& first) {
    // Encoding with the same seed each time is what makes the byte comparison at the end
    // meaningful.
    std::string saved = EncodeVxl(View(first), kSeed);
    Systems again;
    std::string error;
    if (!DecodeVxl(saved, again, error)) return "the saved project does not open: " + error;
    if (again.size() != first.size())
        return Format("the saved project opens with %zu systems instead of %zu", again.size(),
                      first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const CManageData& a = *first[i];
        const CManageData& b = *again[i];
        if (a.m_nManageType != b.m_nManageType)
            return Format("system %zu comes back with code %d instead of %d", i + 1,
                          b.m_nManageType, a.m_nManageType);
        if (a.m_strSystemName != b.m_strSystemName)
            return Format("system %zu comes back with another name", i + 1);
        // Comparing whole records covers every key and row that the name and code checks miss.
        if (WriteRecord(a) != WriteRecord(b))
            return Format("system %zu (code %d) comes back with another record", i + 1,
                          a.m_nManageType);
    }
    // Saving must be stable: the reopened project has to encode to exactly the bytes it was read
    // from.
    if (EncodeVxl(View(again), kSeed) != saved) return "saving the reopened project gives other bytes";
    return {};
}

}  // namespace

const std::vector<int>& RecordCodes() {
    // The list is built once, on first use, from the family table, with four codes per family in a
    // fixed order. That order gives the first byte of a record input its meaning: with 12 codes,
    // byte 13 gives 13 % 12 = 1, which is the first family's result code.
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (const FamilyInfo& f : Families()) {
            c.push_back(f.base);
            c.push_back(f.Result());
            c.push_back(f.printRaw);
            c.push_back(f.printResult);
        }
        return c;
    }();
    return codes;
}

std::string CheckVxlFile(std::string_view bytes) {
    Systems systems;
    std::string error;
    if (!DecodeVxl(bytes, systems, error)) return CheckRefusal(error, systems);
    return CheckSavedAgain(systems);
}

std::string CheckRecord(std::string_view bytes) {
    // An empty input has no byte to pick a code from, so it passes.
    if (bytes.empty()) return {};
    const std::vector<int>& codes = RecordCodes();
    int code = codes[static_cast<unsigned char>(bytes[0]) % codes.size()];
    bytes.remove_prefix(1);
    std::unique_ptr<CManageData> data = CreateData(code);
    std::string error;
    // A refused record only has to carry a message. What `data` holds after the refusal is not
    // checked.
    if (!ReadRecord(*data, bytes, error)) {
        if (error.empty()) return "record refused without a message";
        return {};
    }
    std::string written = WriteRecord(*data);
    std::unique_ptr<CManageData> again = CreateData(code);
    if (!ReadRecord(*again, written, error)) return "the written record does not read: " + error;
    if (again->m_strSystemName != data->m_strSystemName) return "the record comes back with another name";
    // Rows are compared only by count here. The byte comparison of the second write then catches
    // any other difference.
    if (again->Rows().size() != data->Rows().size())
        return Format("the record comes back with %zu rows instead of %zu", again->Rows().size(),
                      data->Rows().size());
    if (WriteRecord(*again) != written) return "writing the record read again gives other bytes";
    return {};
}

std::string CheckProjectJson(std::string_view text) {
    Systems systems;
    std::string error;
    if (!ReadProjectJson(text, systems, error)) return CheckRefusal(error, systems);
    std::string problem = CheckSavedAgain(systems);
    if (!problem.empty()) return problem;
    // What the reader accepted is what the file keeps: nothing accepted from
    // the JSON may be dropped on the way to the file.
    Systems again;
    // The result of DecodeVxl is not checked here, because CheckSavedAgain has already shown that
    // the same bytes open.
    DecodeVxl(EncodeVxl(View(systems), kSeed), again, error);
    // JSON is compared in both directions of the trip, so any field accepted from the input but
    // not kept by the file shows up as a difference.
    if (SystemsToJson(View(again)) != SystemsToJson(View(systems)))
        return "the saved project holds less than the JSON that was accepted";
    return {};
}

}  // namespace vexal::fuzz

// Checks of the readers of the code lists, the help container, page
// addresses and the tool arguments (see checks.h).
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "checks.h"
#include "codes/code_browser.h"
#include "codes/help_container.h"
#include "codes/help_file.h"
#include "files/whole_file.h"
#include "text/text.h"
#include "tools/calculator_tools.h"

namespace vexal::fuzz {
namespace {

namespace fs = std::filesystem;

// Every code of a list names at most this many tree nodes to try; the
// rest repeat what those do.
constexpr size_t kMostNodesTried = 64;
// Tool tables larger than this are not built by the fuzzing checks: a
// table's size is the tool's own business, only what it reads is checked.
constexpr size_t kMostToolArguments = 64;

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A scratch "GB" folder for this process, made once: a packed container, a
// plain page, a folder, and the same beside the "GB" folder, where nothing
// may be read from.
struct Scratch {
    std::string top, gb, temp;
    Scratch() {
        std::string name = (fs::temp_directory_path() / "vexal-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        top = name + "/";
        gb = top + "app/GB/";
        temp = top + "cache/Temp.chm";
        std::error_code ignored;
        for (const char* d : {"P", "D", "F/sub"}) fs::create_directories(gb + d, ignored);
        fs::create_directories(top + "cache", ignored);
        std::string container, error;
        PackHelpBytes("ITSF fuzz help.." + std::string(100, '\0') + "page", container, error);
        WriteFile(gb + "P/p.vxh", container);
        WriteFile(top + "outside.vxh", container);
        WriteFile(gb + "F/a.htm", "<p>a</p>");
        WriteFile(top + "outside.htm", "<p>outside</p>");
        WriteFile(top + "Index.ini", "[Chapter]\r\nName=OUTSIDE\r\nURL=a.htm\r\n");
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(top, ignored);
    }
};

Scratch& Folder() {
    static Scratch scratch;
    return scratch;
}

// Whether the address a code tree node shows reads only inside `gb` (or the
// temporary help file).
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreAsciiCase(s.substr(0, prefix.size()), prefix);
}

bool AddressStaysInside(const std::string& address, const std::string& gb, const std::string& temp) {
    const HelpAddress a = ParseHelpAddress(address);
    return a.file == temp || IsInsideFolder(a.file, gb);
}

}  // namespace

std::string CheckCodeLists(std::string_view bytes) {
    // The list, then after a zero byte the index every folder is given.
    const size_t zero = bytes.find('\0');
    const std::string_view list = bytes.substr(0, zero);
    const std::string_view index = zero == std::string_view::npos ? std::string_view() : bytes.substr(zero + 1);

    // The parsers alone: the tree holds every code, chapter and section once.
    const std::vector<CodeEntry> parsed = ParseCodeList(GbkToUtf8(list));
    std::vector<CodeEntry> codes = parsed;
    const std::vector<CodeChapter> chapters = ParseCodeIndex(GbkToUtf8(index));
    size_t perCode = 0;
    for (const CodeChapter& c : chapters) perCode += 1 + c.sections.size();
    for (CodeEntry& e : codes) e.chapters = chapters;
    const std::vector<CodeTreeNode> tree = BuildCodeTree(codes);
    size_t groups = 0;
    for (size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].parent >= static_cast<int>(i) || (i > 0 && tree[i].parent < 0))
            return Format("tree node %zu comes before its parent", i);
        groups += tree[i].kind == CodeTreeNode::Kind::Group;
    }
    if (tree.size() != 1 + groups + codes.size() * (1 + perCode))
        return Format("the tree holds %zu nodes for %zu codes of %zu nodes each", tree.size(), codes.size(),
                      1 + perCode);

    // The files: every address a node gives reads inside the "GB" folder,
    // whatever the list names, and reading never throws.
    Scratch& s = Folder();
    WriteFile(s.gb + kCodeListFile, list);
    for (const char* d : {"", "P/", "D/", "F/"}) WriteFile(s.gb + d + kCodeIndexFile, index);
    CodeBrowser browser(s.temp);
    std::string error;
    if (!browser.Load({s.gb}, error)) return "the list written was not read: " + error;
    if (browser.Codes().size() != parsed.size())
        return Format("%zu codes read from the file, %zu parsed", browser.Codes().size(), parsed.size());
    for (const CodeEntry& e : browser.Codes())
        for (const CodeChapter& c : e.chapters)
            if (c.name == "OUTSIDE") return "an index beside the GB folder was read";
    const size_t nodes = std::min(browser.Tree().size(), kMostNodesTried);
    for (size_t n = 0; n < nodes; ++n) {
        error.clear();
        bool warning = false;
        const std::string address = browser.AddressOf(static_cast<int>(n), error, &warning);
        if (!address.empty() && !AddressStaysInside(address, s.gb, s.temp))
            return "node " + std::to_string(n) + " leads out of the GB folder: " + address;
        if (!address.empty() && !error.empty()) return "an address with a message: " + error;
        if (browser.LastUnpacked() == s.top + "outside.vxh") return "a container beside the GB folder was unpacked";
    }
    std::error_code ignored;
    fs::remove(s.temp, ignored);
    return {};
}

std::string CheckHelpContainer(std::string_view bytes) {
    // As a container: a refusal has a message, an unpacked file its head.
    std::string out, error;
    bool wrongMarker = false;
    if (!UnpackContainerBytes(bytes, out, error, &wrongMarker)) {
        if (error.empty()) return "container refused without a message";
        if (wrongMarker && error != WrongMarkerMessage()) return "a wrong marker with another message";
    } else {
        if (out.size() < 16 || out.compare(0, 16, bytes.substr(0, 16)) != 0)
            return "the unpacked file does not start with the container's head";
        if (out.size() > kMaxUnpackedSize) return "unpacked beyond the limit";
    }
    // As a help file: packing and unpacking give it back.
    std::string packed;
    if (!PackHelpBytes(bytes, packed, error)) {
        if (bytes.size() >= 16) return "a help file was not packed: " + error;
        return {};
    }
    if (!UnpackContainerBytes(packed, out, error)) return "a packed help file does not unpack: " + error;
    if (out != bytes) return "packing and unpacking changed the help file";
    return {};
}

std::string CheckHelpAddress(std::string_view bytes) {
    // Lines: the page shown, the link on it, then the page's own bytes.
    auto line = [&bytes]() {
        const size_t end = bytes.find('\n');
        const std::string_view l = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        return std::string(l);
    };
    const std::string base = line();
    const std::string link = line();
    const HelpAddress b = ParseHelpAddress(base);
    if (b.inHelpFile && !b.page.empty() && b.page.front() != '/') return "a page inside a help file without its \"/\"";
    const std::string resolved = ResolveHelpLink(base, link);
    const HelpAddress r = ParseHelpAddress(resolved);
    IsOutsideLink(link);
    // A link inside a help file stays in it, unless it names a help file itself.
    if (b.inHelpFile && !StartsWithNoCase(link, kHelpStorePrefix)) {
        if (!r.inHelpFile || r.file != b.file)
            return "a link on a help file page left the help file: " + resolved;
        for (size_t at = 0; (at = r.page.find("/..", at)) != std::string::npos; ++at)
            if (at + 3 == r.page.size() || r.page[at + 3] == '/') return "a \"..\" left in a page: " + r.page;
    }
    // What a page may read: inside the folder the view was given, whatever
    // the link names.
    const std::string root = HelpReadRoot(base);
    std::string read;
    if (ReadHelpAddress(resolved, read, {root}) && !IsInsideFolder(r.file, root))
        return "read outside " + root + ": " + resolved;
    // Joining a name to a folder never leaves it.
    const std::string joined = PathInsideFolder("/gb/", link);
    if (!joined.empty() && !IsInsideFolder(joined, "/gb/")) return "joined out of the folder: " + joined;
    HelpPageText(bytes);
    return {};
}

std::string CheckToolArguments(std::string_view bytes) {
    if (bytes.empty()) return {};
    const auto calculators = tools::Calculators();
    const tools::Calculator& calculator = calculators[static_cast<unsigned char>(bytes[0]) % calculators.size()];
    const tools::ToolDefinition& tool = calculator.tool();
    bytes.remove_prefix(1);
    std::vector<std::string> args;
    while (!bytes.empty() && args.size() < kMostToolArguments) {
        const size_t end = bytes.find('\n');
        args.emplace_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    tools::ToolProfile profile;
    std::string error;
    if (!tools::ProfileFromArguments(tool, args, profile, error)) {
        if (error.empty()) return "arguments refused without a message";
        return {};
    }
    const tools::ToolResult result = tools::RunCalculator(calculator, profile, tools::GivenSettings(args, profile));
    if (!result.error.empty()) return {};
    // A number shown is finite.
    auto finite = [](const std::string& shown) {
        const char* text = shown.c_str();
        while (*text == ' ' || *text == '[') ++text;  // greyed cells may be bracketed
        char* end = nullptr;
        const double v = std::strtod(text, &end);
        return end == text || std::isfinite(v);
    };
    for (const auto& [caption, value] : result.values)
        if (!finite(value)) return "accepted settings give " + caption + " = \"" + value + "\"";
    const tools::ToolTable& table = result.table;
    for (const auto& row : table.rows) {
        if (row.size() != table.captions.size()) return "a table row with another number of cells";
        for (const tools::ToolCell& cell : row)
            if (!finite(cell.text)) return "an accepted setting gives the cell \"" + cell.text + "\"";
    }
    return {};
}

}  // namespace vexal::fuzz

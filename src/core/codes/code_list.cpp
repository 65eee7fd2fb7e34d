/*
 * Reads the code list and each code's index, both converted from GBK to UTF-8, into CodeEntry
 * values tagged with their GB folder, then flattens them into a tree whose nodes refer to their
 * parents and codes by index. Keys and section markers are matched ignoring ASCII case, and values
 * are kept untrimmed. Paths go through CodeFilePath, which gives empty for any folder or name
 * leading outside the GB folder, and empty means the file is not read.
 */
#include "codes/code_list.h"

#include <algorithm>

#include "text/text.h"

namespace vexal {

namespace {

// The lines of a text without their line ends (LF or CRLF).
std::vector<std::string_view> Lines(std::string_view text) {
    // Example: "a\r\n\nb\n" gives "a", "" and "b"; a final line end adds no empty line, and an
    // empty text gives no lines.
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        at = end + 1;
    }
    return out;
}

// Only the right end is trimmed, so a header line with leading spaces is not taken as a header.
std::string_view TrimmedRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreAsciiCase(s.substr(0, prefix.size()), prefix);
}

// Tries each start position; an empty `part` matches at position 0.
bool ContainsNoCase(std::string_view s, std::string_view part) {
    if (part.size() > s.size()) return false;
    for (size_t i = 0; i + part.size() <= s.size(); ++i)
        if (EqualsIgnoreAsciiCase(s.substr(i, part.size()), part)) return true;
    return false;
}

// The text after the first "=", or nothing.
std::string_view AfterEquals(std::string_view s) {
    // Splits at the first "=" only: "Name=a=b" gives "a=b".
    const size_t eq = s.find('=');
    return eq == std::string_view::npos ? std::string_view() : s.substr(eq + 1);
}

}  // namespace

std::string ForwardSlashes(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::vector<CodeEntry> ParseCodeList(std::string_view text) {
    std::vector<CodeEntry> codes;
    for (std::string_view line : Lines(text)) {
        if (EqualsIgnoreAsciiCase(TrimmedRight(line), "[Criterion]")) {
            codes.emplace_back();
            continue;
        }
        // The key keeps its "=", so "Name =x" (a space before "=") matches no key and is ignored;
        // a repeated key overwrites the earlier value in the same code.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || codes.empty()) continue;
        const std::string_view key = line.substr(0, eq + 1);
        const std::string value(line.substr(eq + 1));
        CodeEntry& e = codes.back();
        if (EqualsIgnoreAsciiCase(key, "Type="))
            e.group = value;
        else if (EqualsIgnoreAsciiCase(key, "Name="))
            e.name = value;
        else if (EqualsIgnoreAsciiCase(key, "Folder="))
            e.folder = value;
        else if (EqualsIgnoreAsciiCase(key, "FileName="))
            e.file = value;
        else if (EqualsIgnoreAsciiCase(key, "URL="))
            e.page = value;
        else if (EqualsIgnoreAsciiCase(key, "HtmlMode="))
            e.mode = ReadInt(value);
    }
    return codes;
}

std::vector<CodeChapter> ParseCodeIndex(std::string_view text) {
    std::vector<CodeChapter> chapters;
    for (std::string_view line : Lines(text)) {
        if (EqualsIgnoreAsciiCase(TrimmedRight(line), "[Chapter]")) {
            chapters.emplace_back();
            continue;
        }
        if (chapters.empty()) continue;
        CodeChapter& c = chapters.back();
        // Tested before Name= and URL= because a section line carries both. Example:
        // "[Section]Name=Scope;URL=s1.htm" gives name "Scope" and page "s1.htm"; without ";" the
        // page is empty.
        if (ContainsNoCase(line, "[Section]")) {
            // "[Section]Name=title;URL=page"
            const size_t semi = line.find(';');
            const std::string_view before = line.substr(0, semi);
            const std::string_view after =
                semi == std::string_view::npos ? std::string_view() : line.substr(semi + 1);
            c.sections.push_back({std::string(AfterEquals(before)), std::string(AfterEquals(after))});
        } else if (StartsWithNoCase(line, "Name=")) {
            // 5 and 4 are the lengths of "Name=" and "URL="; the rest of the line is kept as it
            // stands.
            c.name = std::string(line.substr(5));
        } else if (StartsWithNoCase(line, "URL=")) {
            c.page = std::string(line.substr(4));
        }
    }
    return chapters;
}

std::string CodeFilePath(const CodeEntry& code, std::string_view name) {
    // An empty name gives an empty path, which callers take as no file at all.
    if (name.empty()) return {};
    const std::string folder = ForwardSlashes(code.folder);
    return PathInsideFolder(code.gbFolder, folder.empty() ? std::string(name) : folder + "/" + std::string(name));
}

bool LoadCodeList(const std::string& gbFolder, std::vector<CodeEntry>& codes, std::string& error) {
    std::string bytes;
    // Only an unreadable list fails, and `codes` is then left untouched.
    if (!ReadWholeFile(gbFolder + kCodeListFile, bytes)) {
        error = kOpenCodeListError;
        return false;
    }
    std::vector<CodeEntry> read = ParseCodeList(GbkToUtf8(bytes));
    for (CodeEntry& e : read) {
        e.gbFolder = gbFolder;
        std::string index;
        // A folder that would lead out of the "GB" folder is not read.
        const std::string indexPath = CodeFilePath(e, kCodeIndexFile);
        // An empty path or an unreadable index leaves the code without chapters but keeps the
        // code.
        if (!indexPath.empty() && ReadWholeFile(indexPath, index))
            e.chapters = ParseCodeIndex(GbkToUtf8(index));
        // Appended after codes from earlier folders, so code indices keep counting across folders.
        codes.push_back(std::move(e));
    }
    return true;
}

std::vector<CodeTreeNode> BuildCodeTree(const std::vector<CodeEntry>& codes) {
    using Kind = CodeTreeNode::Kind;
    std::vector<CodeTreeNode> nodes;
    // The root is always node 0, with parent -1.
    nodes.push_back({Kind::Root, kCodeTreeRoot, 0, 0, -1, -1, {}});
    std::vector<std::string> groups;
    for (const CodeEntry& e : codes) {
        bool seen = false;
        // Groups are taken in order of first appearance, compared exactly.
        for (const std::string& g : groups) seen = seen || g == e.group;
        if (!seen) groups.push_back(e.group);
    }
    for (const std::string& g : groups) {
        const int groupNode = static_cast<int>(nodes.size());
        nodes.push_back({Kind::Group, g, 1, 1, 0, -1, {}});
        // Each group scans all codes again, so codes under a group keep their list order.
        for (size_t i = 0; i < codes.size(); ++i) {
            const CodeEntry& e = codes[i];
            if (!EqualsIgnoreAsciiCase(e.group, g)) continue;
            const int code = static_cast<int>(i);
            const int codeNode = static_cast<int>(nodes.size());
            // Code, chapter and section nodes all carry the code's index into `codes`, which
            // AddressOf uses to find the entry.
            nodes.push_back({Kind::Code, e.name, 2, 3, groupNode, code, e.page});
            for (const CodeChapter& c : e.chapters) {
                const int chapterNode = static_cast<int>(nodes.size());
                // Each parent is pushed before its children, so a parent index is always smaller
                // than its child's.
                nodes.push_back({Kind::Chapter, c.name, 0, 0, codeNode, code, c.page});
                for (const CodeSection& s : c.sections)
                    nodes.push_back({Kind::Section, s.name, 0, 0, chapterNode, code, s.page});
            }
        }
    }
    return nodes;
}

}  // namespace vexal

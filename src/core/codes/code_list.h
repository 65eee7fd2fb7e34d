#pragma once
// The list of national codes: "GB/VXGB.ini" names every code (its group, its
// label, where its help file lies and how its pages are read) and each code's
// "Index.ini" lists its chapters and sections. Both files are GBK text.
#include <string>
#include <string_view>
#include <vector>

#include "files/whole_file.h"

namespace vexal {

inline constexpr const char* kCodeListFile = "VXGB.ini";
inline constexpr const char* kCodeIndexFile = "Index.ini";
inline constexpr const char* kOpenCodeListError = "Open VXGB.ini error";

// How a code's pages are read.
inline constexpr int kHtmlModeChm = 418;    // the help file is opened directly
inline constexpr int kHtmlModeFiles = 407;  // plain HTML files in the code's folder
// Any other mode: the help file is a packed container.

struct CodeSection {
    std::string name;
    std::string page;
};

struct CodeChapter {
    std::string name;
    std::string page;
    std::vector<CodeSection> sections;
};

struct CodeEntry {
    std::string group;   // "Type="
    std::string name;    // "Name="
    std::string folder;  // "Folder=", under the "GB" folder
    std::string file;    // "FileName="
    std::string page;    // "URL="
    int mode = 0;        // "HtmlMode="
    // The "GB" folder the entry was listed in, ending with "/".
    std::string gbFolder;
    std::vector<CodeChapter> chapters;
};

// Parses the text of a "VXGB.ini" (UTF-8): every "[Criterion]" line starts a
// code; key lines before the first one belong to no code and are skipped.
std::vector<CodeEntry> ParseCodeList(std::string_view text);

// Parses the text of an "Index.ini" (UTF-8). Chapter keys before the first
// "[Chapter]" line, and sections before it, belong to no chapter and are
// skipped.
std::vector<CodeChapter> ParseCodeIndex(std::string_view text);

// Reads "VXGB.ini" from `gbFolder` (ending with "/") and every code's
// "Index.ini" (a missing one leaves the code without chapters), appending the
// codes to `codes`. False with kOpenCodeListError when the list cannot be
// opened.
bool LoadCodeList(const std::string& gbFolder, std::vector<CodeEntry>& codes, std::string& error);

// Stored paths use "\\"; this file system wants "/".
std::string ForwardSlashes(std::string_view path);

// The file `name` ("\\" or "/" separated) in the folder of `code` under its
// "GB" folder; empty when the folder or the name would lead out of the "GB"
// folder (an absolute path, a ".." part) or name no file at all.
std::string CodeFilePath(const CodeEntry& code, std::string_view name);

// The code tree as it is inserted, parents before children.
struct CodeTreeNode {
    enum class Kind { Root, Group, Code, Chapter, Section };
    Kind kind = Kind::Root;
    std::string label;
    int icon = 0;
    int selectedIcon = 0;
    int parent = -1;   // index of the parent node, -1 for the root
    int code = -1;     // index of the code the node belongs to (codes, chapters, sections)
    std::string page;  // the page the node shows (empty: nothing is shown)
};

inline constexpr const char* kCodeTreeRoot = "国家规范";

// Root "国家规范", the distinct groups in order of first appearance, under
// each group the codes of that group (names compared without regard to
// ASCII case) and under each code its chapters and their sections.
std::vector<CodeTreeNode> BuildCodeTree(const std::vector<CodeEntry>& codes);

}  // namespace vexal

#include "codes/code_browser.h"

#include <fstream>

#include "codes/help_container.h"
#include "codes/help_file.h"

namespace vexal {

namespace {

bool CanOpen(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

}  // namespace

bool CodeBrowser::Load(const std::vector<std::string>& gbFolders, std::string& error) {
    codes_.clear();
    bool any = false;
    for (const std::string& folder : gbFolders) {
        std::string ignored;
        any = LoadCodeList(folder, codes_, ignored) || any;
    }
    tree_ = BuildCodeTree(codes_);
    if (!any) error = kOpenCodeListError;
    return any;
}

std::string CodeBrowser::AddressOf(int node, std::string& error, bool* warning) {
    if (warning) *warning = false;
    if (node < 0 || node >= static_cast<int>(tree_.size())) return {};
    const CodeTreeNode& n = tree_[static_cast<size_t>(node)];
    if (n.code < 0 || n.page.empty()) return {};
    const CodeEntry& e = codes_[static_cast<size_t>(n.code)];
    const std::string folder = e.gbFolder + ForwardSlashes(e.folder) + "/";
    const std::string page = ForwardSlashes(n.page);
    if (e.mode == kHtmlModeChm) return MakeHelpAddress(folder + ForwardSlashes(e.file), page);
    const bool ownItem = n.kind == CodeTreeNode::Kind::Code;
    if (e.mode == kHtmlModeFiles && !ownItem) return folder + page;
    const std::string container = folder + ForwardSlashes(e.file);
    if (!ownItem && !CanOpen(container)) return {};
    // Paths are compared exactly: this file system tells cases apart.
    if (container != lastUnpacked_) {
        if (!UnpackContainer(container, tempHelpFile_, error, warning)) return {};
        lastUnpacked_ = container;
    }
    return MakeHelpAddress(tempHelpFile_, page);
}

}  // namespace vexal

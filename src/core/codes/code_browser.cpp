/*
 * Load fills codes_ and tree_ from the code lists; AddressOf turns a tree index into an address
 * through CodeFilePath. A container is unpacked into tempHelpFile_ only when it differs from
 * lastUnpacked_, so repeated picks within one container reuse the file already unpacked.
 */
#include "codes/code_browser.h"

#include "codes/help_container.h"
#include "codes/help_file.h"

namespace vexal {

bool CodeBrowser::Load(const std::vector<std::string>& gbFolders, std::string& error) {
    codes_.clear();
    bool any = false;
    for (const std::string& folder : gbFolders) {
        std::string ignored;
        // `|| any` stands last so every folder is still loaded after one succeeds; each folder's
        // own error is dropped.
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
    // The root and group nodes have code -1, and a node with no page shows nothing.
    if (n.code < 0 || n.page.empty()) return {};
    const CodeEntry& e = codes_[static_cast<size_t>(n.code)];
    const std::string page = ForwardSlashes(n.page);
    // Every file named by the lists stays inside their "GB" folder.
    if (e.mode == kHtmlModeChm) {
        const std::string help = CodeFilePath(e, e.file);
        return help.empty() ? std::string() : MakeHelpAddress(help, page);
    }
    const bool ownItem = n.kind == CodeTreeNode::Kind::Code;
    // In plain-file mode a chapter or section page is a file of its own; the code's own item still
    // goes through the container below.
    if (e.mode == kHtmlModeFiles && !ownItem) return CodeFilePath(e, page);
    const std::string container = CodeFilePath(e, e.file);
    // For a chapter or section, an unreadable container shows nothing without an error; only the
    // code's own item goes on to report one.
    if (!ownItem && !IsReadableFile(container)) return {};
    if (container.empty()) {
        error = kOpenContainerError;
        return {};
    }
    // Paths are compared exactly: this file system tells cases apart.
    if (container != lastUnpacked_) {
        // On failure lastUnpacked_ is left as it was, so the same container is tried again on the
        // next selection.
        if (!UnpackContainer(container, tempHelpFile_, error, warning)) return {};
        lastUnpacked_ = container;
    }
    return MakeHelpAddress(tempHelpFile_, page);
}

}  // namespace vexal

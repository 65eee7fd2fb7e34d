#pragma once
// What the code tree does: the codes of one or more "GB" folders, the tree
// made of them and the page address of a selected item, unpacking packed
// help files into the temporary help file as they are needed.
#include <string>
#include <vector>

#include "codes/code_list.h"

namespace vexal {

class CodeBrowser {
public:
    // `tempHelpFile` receives unpacked containers.
    explicit CodeBrowser(std::string tempHelpFile) : tempHelpFile_(std::move(tempHelpFile)) {}

    // Loads the code lists of `gbFolders` (each ending with "/"), in order.
    // False, with kOpenCodeListError, when none of them could be read.
    bool Load(const std::vector<std::string>& gbFolders, std::string& error);
    const std::vector<CodeEntry>& Codes() const { return codes_; }
    const std::vector<CodeTreeNode>& Tree() const { return tree_; }

    // The address to show for tree node `node`; empty when nothing is shown.
    // A container that cannot be unpacked gives `error` (and `warning` for a
    // wrong marker); nothing is shown then and the container is tried again
    // on the next selection.
    std::string AddressOf(int node, std::string& error, bool* warning = nullptr);

    const std::string& TempHelpFile() const { return tempHelpFile_; }
    // Another temporary help file: nothing is unpacked there yet.
    void SetTempHelpFile(std::string path) {
        tempHelpFile_ = std::move(path);
        lastUnpacked_.clear();
    }
    const std::string& LastUnpacked() const { return lastUnpacked_; }

private:
    std::string tempHelpFile_;
    std::string lastUnpacked_;
    std::vector<CodeEntry> codes_;
    std::vector<CodeTreeNode> tree_;
};

}  // namespace vexal

/*
 * Maps a tree selection to raw-data system ids by scanning Project nodes, going from a result back
 * to its raw system through sourceId.
 */
#include "check/check_scope.h"

#include "project/family_table.h"
#include "project/project.h"

namespace vexal {

std::vector<int> SystemsToCheck(const Project& project, const TreeSelection& selection) {
    std::vector<int> out;
    const auto isRaw = [](const SystemNode& n) { return Project::PlaceOf(n.Code()) == Place::RawFolder; };
    switch (selection.kind) {
        case TreeItemKind::System: {
            const SystemNode* node = project.Find(selection.systemId);
            if (!node) break;
            if (isRaw(*node)) {
                out.push_back(node->id);
            } else if (Project::PlaceOf(node->Code()) == Place::Results && node->sourceId) {
                if (const SystemNode* raw = project.Find(node->sourceId); raw && isRaw(*raw))
                    out.push_back(raw->id);
            }
            break;
        }
        case TreeItemKind::Folder:
        case TreeItemKind::CategoryRaw:
        case TreeItemKind::None:
            // Walking Nodes keeps project order; only a Folder selection also filters by the
            // node's folder.
            for (const auto& node : project.Nodes())
                if (isRaw(*node) && (selection.kind != TreeItemKind::Folder ||
                                     Project::FolderOf(node->Code()) == selection.folder))
                    out.push_back(node->id);
            break;
        case TreeItemKind::CategoryResults:
        case TreeItemKind::CategoryPrint:
            break;
    }
    return out;
}

}  // namespace vexal

/*
 * Builds what an export works from: per system, its table rows (captions first) and heading
 * paragraphs. It also picks which project nodes to export, either from a tree selection or from a
 * source and name filter, and derives the export file's name from the project path. TableRow is
 * 1-based, so row 1 is the caption row and table row r holds grid row r - 1.
 */
#include "export/export_model.h"

#include <algorithm>

#include "project/manage_data.h"
#include "project/project.h"
#include "workspace/commands.h"

namespace vexal {

std::vector<std::string> ExportSystem::TableRow(int row) const {
    // The captions are padded with empty texts or cut to TableColumns(), so the caption row
    // matches the table's width.
    if (row == 1) {
        std::vector<std::string> captions = grid.captions;
        captions.resize(static_cast<size_t>(std::max(0, TableColumns())));
        return captions;
    }
    return grid.CellTexts(row - 1);
}

std::vector<WordParagraph> WordParagraphsOf(const CManageData& data) {
    std::vector<WordParagraph> heading = data.WordParagraphs();
    // With no heading lines of its own, a system gets one paragraph: a plain label, then its name
    // in bold.
    if (heading.empty()) heading.push_back({{"系统名称:", false}, {data.m_strSystemName, true}});
    return heading;
}

ExportSystem MakeExportSystem(const CManageData& data) {
    ExportSystem out;
    out.name = data.m_strSystemName;
    out.heading = WordParagraphsOf(data);
    out.grid = MakeReportSystem(data);
    return out;
}

namespace {

std::vector<SystemNode*> NodesIn(const Project& project, Place place) {
    std::vector<SystemNode*> out;
    for (const auto& node : project.Nodes())
        if (Project::PlaceOf(node->Code()) == place) out.push_back(node.get());
    return out;
}

}  // namespace

std::vector<SystemNode*> ChooseExportSystems(const Project& project, const TreeSelection& selection) {
    switch (selection.kind) {
        case TreeItemKind::CategoryResults:
            return NodesIn(project, Place::Results);
        case TreeItemKind::CategoryPrint:
            return NodesIn(project, Place::PrintList);
        case TreeItemKind::CategoryRaw:
        case TreeItemKind::Folder:
            return {};  // the command is disabled there
        default:
            if (SystemNode* current = project.Current()) return {current};
            return {};
    }
}

// An empty `names` means no name filter. Nodes come out in the project's order, not the order of
// `names`.
std::vector<SystemNode*> ChooseExportSystems(const Project& project, ExportSource source,
                                             const std::vector<std::string>& names) {
    std::vector<SystemNode*> out;
    for (const auto& node : project.Nodes()) {
        const Place place = Project::PlaceOf(node->Code());
        if (source == ExportSource::PrintList && place != Place::PrintList) continue;
        if (source == ExportSource::Results && place != Place::Results) continue;
        if (!names.empty() && std::find(names.begin(), names.end(), node->Name()) == names.end())
            continue;
        out.push_back(node.get());
    }
    return out;
}

std::string ExportFileName(const std::string& projectPath, const std::string& suffix) {
    if (projectPath.empty()) return kUntitled + suffix;
    const size_t slash = projectPath.rfind('/');
    const size_t dot = projectPath.rfind('.');
    // A dot right after the last slash starts a hidden name, not an extension: "/a/.cfg" gives
    // "/a/.cfg.docx", while "/a/b.vxl" gives "/a/b.docx".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? projectPath.substr(0, dot) : projectPath) + suffix;
}

}  // namespace vexal

/*
 * Decides which project-tree and grid commands are enabled, which context menu a tree selection
 * opens and what each menu lists, and the texts that confirm deletes and saves. Each raw-data
 * folder has its own print-all and delete-all command ids, and FolderCommandsOf finds an entry by
 * either id. The menus are built once, from Families() and these tables. Slots 0 to 5 hold the
 * categories and the systems of each place, and slot 6 + folder holds each folder.
 * ContextPopupIndex returns indices into the same list that ContextPopupCommands serves. Both
 * enablement functions return nullopt for commands outside their own set.
 */
#include "workspace/commands.h"

#include <array>
#include <vector>

#include "project/project.h"
#include "text/text.h"

namespace vexal {
namespace {

// One entry per folder, pairing it with its print-all and delete-all command ids; BuildPopups
// indexes by the folder value, not by array position.
constexpr std::array<FolderCommands, kFolderCount> kFolderCommands{{
    {Folder::GS, 32790, 32798},
    {Folder::PS, 32810, 32812},
    {Folder::RS, 32791, 32799},
    {Folder::ZP, 32792, 32800},
    {Folder::SPW, 32794, 32801},
    {Folder::SM, 32793, 32802},
    {Folder::FM, 32892, 32893},
    {Folder::CO2, 32795, 32805},
    {Folder::SWW, 32901, 32902},
    {Folder::SWY, 32898, 32899},
}};

constexpr std::array<CategoryCommand, 5> kCategoryCommands{{
    {cmd::PrintAllRaw, "打印全部原始数据"},
    {cmd::DeleteAllRaw, "删除全部原始数据"},
    {cmd::PrintAllResults, "打印全部计算结果"},
    {cmd::DeleteAllResults, "删除全部计算结果"},
    {cmd::DeletePrintList, "删除全部打印列表"},
}};

// True when at least one node's code places it in `place`.
bool Any(const Project& p, Place place) {
    for (const auto& n : p.Nodes())
        if (Project::PlaceOf(n->Code()) == place) return true;
    return false;
}

// Only nodes in the raw-data place count, so results or print-list copies of a folder's systems do
// not enable its folder commands.
bool AnyInFolder(const Project& p, Folder f) {
    for (const auto& n : p.Nodes())
        if (Project::PlaceOf(n->Code()) == Place::RawFolder && Project::FolderOf(n->Code()) == f)
            return true;
    return false;
}

// The first family whose add command matches, or nullptr, which ProjectCommandEnabled uses to
// recognise add commands.
const FamilyInfo* FamilyOfAddCommand(int command) {
    for (const auto& f : Families())
        if (f.addCommand == command) return &f;
    return nullptr;
}

// Add commands of a folder: the newest code edition first, as the menus list them.
std::vector<int> FolderAddCommands(Folder folder) {
    std::vector<int> out;
    for (const auto& f : Families())
        if (f.folder == folder) out.push_back(f.addCommand);
    return out;
}

std::vector<std::vector<int>> BuildPopups() {
    // Slots: 0 raw category, 1 raw system, 2 results category, 3 results system, 4 print-list
    // category, 5 print-list system, then one per folder. A 0 entry stands between command groups.
    std::vector<std::vector<int>> popups(6 + kFolderCount);
    for (const auto& f : Families()) popups[0].push_back(f.addCommand);
    popups[0].insert(popups[0].end(), {0, cmd::ComputeAllRaw, cmd::PrintAllRaw, cmd::DeleteAllRaw});
    popups[1] = {cmd::Compute, cmd::PrintSystem, cmd::Rename, cmd::DeleteSystem};
    popups[2] = {cmd::PrintAllResults, cmd::DeleteAllResults};
    popups[3] = {cmd::PrintSystem, cmd::Rename, cmd::DeleteSystem};
    popups[4] = {cmd::DeletePrintList};
    popups[5] = {cmd::Rename, cmd::DeleteSystem};
    for (const auto& fc : kFolderCommands) {
        // Folder enum values must be below kFolderCount for this slot to exist.
        auto& p = popups[6 + static_cast<size_t>(fc.folder)];
        p = FolderAddCommands(fc.folder);
        p.insert(p.end(), {0, fc.printAll, fc.deleteAll});
    }
    return popups;
}

}  // namespace

std::string FolderCommands::PrintText() const { return std::string("打印全部") + FolderText(folder); }
std::string FolderCommands::DeleteText() const { return std::string("删除全部") + FolderText(folder); }

std::span<const FolderCommands> FolderCommandTable() { return kFolderCommands; }
std::span<const CategoryCommand> CategoryCommandTable() { return kCategoryCommands; }

const FolderCommands* FolderCommandsOf(int command) {
    for (const auto& fc : kFolderCommands)
        if (fc.printAll == command || fc.deleteAll == command) return &fc;
    return nullptr;
}

std::optional<bool> ProjectCommandEnabled(int command, const Project& project,
                                          const TreeSelection& sel, bool calcTab) {
    // Every command this function decides for; any other gets nullopt.
    const bool known = FamilyOfAddCommand(command) || FolderCommandsOf(command) ||
                       command == cmd::Compute || command == cmd::ComputeAllRaw || command == cmd::Rename ||
                       command == cmd::DeleteSystem || command == cmd::PrintSystem ||
                       command == cmd::PrintAllRaw || command == cmd::DeleteAllRaw ||
                       command == cmd::PrintAllResults || command == cmd::DeleteAllResults ||
                       command == cmd::DeletePrintList || command == cmd::FilePrint ||
                       command == cmd::FilePrintPreview || command == cmd::ExportWord ||
                       command == cmd::AddReplace || command == cmd::PrintAllHydrant ||
                       command == cmd::DeleteAllHydrant;
    if (!known) return std::nullopt;
    // The hydrant commands are recognised but always disabled.
    if (command == cmd::PrintAllHydrant || command == cmd::DeleteAllHydrant) return false;
    // Off the calculation tab every other known command is disabled, add commands included.
    if (!calcTab) return false;
    // On the calculation tab, add commands and AddReplace are enabled whatever is selected.
    if (command == cmd::AddReplace || FamilyOfAddCommand(command)) return true;

    // Set only when a system item is selected and its id still resolves to a node.
    const SystemNode* selected =
        sel.kind == TreeItemKind::System ? project.Find(sel.systemId) : nullptr;
    switch (command) {
        case cmd::Compute: {
            // Compute needs a selected system but tests the project's current node: it must sit in
            // raw data and carry its family's base code.
            const SystemNode* cur = project.Current();
            return selected && cur && Project::PlaceOf(cur->Code()) == Place::RawFolder &&
                   FamilyOfCode(cur->Code()) && FamilyOfCode(cur->Code())->base == cur->Code();
        }
        case cmd::Rename:
        case cmd::DeleteSystem:
            return selected != nullptr;
        case cmd::PrintSystem:
            // A system already in the print list cannot be printed from here.
            return selected && Project::PlaceOf(selected->Code()) != Place::PrintList;
        case cmd::ComputeAllRaw:
        case cmd::PrintAllRaw:
        case cmd::DeleteAllRaw:
            return Any(project, Place::RawFolder);
        case cmd::PrintAllResults:
        case cmd::DeleteAllResults:
            return Any(project, Place::Results);
        case cmd::DeletePrintList:
        case cmd::FilePrint:
        case cmd::FilePrintPreview:
            return Any(project, Place::PrintList);
        case cmd::ExportWord:
            // ExportWord is off for an empty project and for a raw-category or folder selection; a
            // results or print-list category needs at least one system in that place.
            if (project.Nodes().empty()) return false;
            switch (sel.kind) {
                case TreeItemKind::CategoryRaw:
                case TreeItemKind::Folder:
                    return false;
                case TreeItemKind::CategoryResults:
                    return Any(project, Place::Results);
                case TreeItemKind::CategoryPrint:
                    return Any(project, Place::PrintList);
                default:
                    return true;
            }
        default:
            break;
    }
    // Only folder print-all and delete-all commands reach this point; each is enabled when its
    // folder holds a raw system.
    const FolderCommands* fc = FolderCommandsOf(command);
    return fc && AnyInFolder(project, fc->folder);
}

std::string DeleteQuestion(int command, const std::string& label) {
    switch (command) {
        case cmd::DeleteSystem:
            return Format("真的要删除系统: %s ", label.c_str());
        case cmd::DeletePrintList:
            return "真的要删除打印列表中所有系统?";
        case cmd::DeleteAllResults:
            return "真的要删除计算结果中所有系统?";
        case cmd::DeleteAllRaw:
            return "真的要删除原始数据中所有系统?";
        default:
            break;
    }
    // A folder's print-all id and any command without a question fall through to an empty text.
    const FolderCommands* fc = FolderCommandsOf(command);
    if (fc && fc->deleteAll == command)
        return std::string("真的要删除原始数据中所有") + FolderText(fc->folder) + "?";
    return {};
}

std::string SaveQuestion(const Project& project) {
    const std::string& path = project.Path();
    // kUntitled stands in the question when the project has no path yet.
    return Format("将改动保存到 %s ?", path.empty() ? kUntitled : path.c_str());
}

int ContextPopupIndex(const Project& project, const TreeSelection& sel) {
    switch (sel.kind) {
        case TreeItemKind::CategoryRaw:
            return 0;
        case TreeItemKind::CategoryResults:
            return 2;
        case TreeItemKind::CategoryPrint:
            return 4;
        case TreeItemKind::Folder:
            return 6 + static_cast<int>(sel.folder);
        case TreeItemKind::System: {
            const SystemNode* n = project.Find(sel.systemId);
            // A selection whose system is gone opens no menu, like TreeItemKind::None.
            if (!n) return -1;
            switch (Project::PlaceOf(n->Code())) {
                case Place::RawFolder:
                    return 1;
                case Place::Results:
                    return 3;
                case Place::PrintList:
                    return 5;
            }
            return -1;
        }
        case TreeItemKind::None:
            break;
    }
    return -1;
}

std::span<const int> ContextPopupCommands(int popupIndex) {
    // Built on the first call and kept, so the returned span stays valid; an index outside the
    // list gives an empty span.
    static const std::vector<std::vector<int>> popups = BuildPopups();
    if (popupIndex < 0 || popupIndex >= static_cast<int>(popups.size())) return {};
    return popups[static_cast<size_t>(popupIndex)];
}

std::optional<bool> GridCommandEnabled(int command, const GridCommandState& g, bool calcTab) {
    bool enabled = false;
    switch (command) {
        case cmd::EditUndo:
            // Each grid command gets its own enabling condition here; commands outside the switch
            // return nullopt before the tab is considered.
            enabled = g.canUndo;
            break;
        case cmd::EditRedo:
            enabled = g.canRedo;
            break;
        case cmd::EditCopy:
            enabled = g.hasSelection;
            break;
        case cmd::EditCut:
        case cmd::ClearCells:
        case cmd::SmartFill:
            enabled = g.editable && g.hasSelection;
            break;
        case cmd::EditPaste:
            enabled = g.editable && g.hasFocusCell && g.clipboardHasText;
            break;
        case cmd::InsertRow:
        case cmd::DeleteRow:
            enabled = g.editable && g.hasFocusCell;
            break;
        case cmd::FixtureUnits:
            enabled = HasFixtureUnitEntry(g.code);
            break;
        default:
            return std::nullopt;
    }
    // Every recognised grid command is disabled off the calculation tab, whatever the grid state.
    return calcTab && enabled;
}

bool EndsCellEditFirst(int command) {
    return command == cmd::ClearCells || command == cmd::InsertRow || command == cmd::DeleteRow ||
           command == cmd::EditUndo || command == cmd::EditRedo;
}

bool HasFixtureUnitEntry(int code) { return code == 141 || code == 201 || code == 341; }

std::span<const int> GridPopupCommands() {
    // Static storage keeps the span valid; 0 entries stand between command groups, as in the tree
    // menus.
    static constexpr int popup[] = {cmd::EditUndo,  cmd::EditRedo,  0,
                                    cmd::EditCut,   cmd::EditCopy,  cmd::EditPaste,
                                    cmd::ClearCells, 0,             cmd::SmartFill};
    return popup;
}

}  // namespace vexal

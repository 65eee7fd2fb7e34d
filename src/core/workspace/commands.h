#pragma once
// The project commands of the workspace: their ids, menu texts, enabling
// rules and delete questions. The tree pane asks here and only shows the
// answers.
#include <optional>
#include <span>
#include <string>

#include "project/family_table.h"

namespace vexal {

class Project;

namespace cmd {
inline constexpr int Compute = 32772;
inline constexpr int Rename = 32773;
inline constexpr int PrintAllRaw = 32783;
inline constexpr int PrintAllResults = 32784;
inline constexpr int DeleteAllRaw = 32785;
inline constexpr int DeleteAllResults = 32786;
inline constexpr int PrintSystem = 32788;
inline constexpr int DeleteSystem = 32789;
inline constexpr int DeletePrintList = 32806;
inline constexpr int PrintAllHydrant = 32811;   // no handler: always disabled
inline constexpr int DeleteAllHydrant = 32813;  // no handler: always disabled
inline constexpr int AddReplace = 32908;
inline constexpr int ComputeAllRaw = 32950;  // every raw system, side by side
inline constexpr int ExportWord = 32913;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;

// The grid's editing commands.
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int SmartFill = 32825;
inline constexpr int ClearCells = 32832;
inline constexpr int InsertRow = 32860;
inline constexpr int DeleteRow = 32861;
inline constexpr int FixtureUnits = 32919;
}  // namespace cmd

// What the enabling of the grid commands depends on.
struct GridCommandState {
    int code = 0;  // system code the grid shows, 0 for none
    bool editable = false;
    bool hasSelection = false;
    bool hasFocusCell = false;
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardHasText = false;
};

// Whether a grid command is enabled; every one needs the tab "计算".
// Returns nothing for a command that is not a grid command.
std::optional<bool> GridCommandEnabled(int command, const GridCommandState& grid, bool calcTab);

// The grid commands that first move the focus to the project tree, which
// ends a cell edit in progress.
bool EndsCellEditFirst(int command);

// Grids whose double click enters fixture units (cold water and hot water
// GB50015-2003, building sewage), raw data only: the units are written back.
bool HasFixtureUnitEntry(int code);

// Popup 0 of the grid's menu: its title and commands, 0 for a separator.
inline constexpr const char* kGridPopupTitle = "网格";
std::span<const int> GridPopupCommands();

// Menu texts of the project commands: the main menu's and the popup's.
inline constexpr const char* kComputeMenuText = "系统计算";
inline constexpr const char* kComputePopupText = "计算";
inline constexpr const char* kComputeAllText = "计算全部原始数据";
inline constexpr const char* kRenameMenuText = "系统改名\tCtrl+E";
inline constexpr const char* kRenamePopupText = "改名";
inline constexpr const char* kDeleteMenuText = "删除系统";
inline constexpr const char* kDeletePopupText = "删除";
inline constexpr const char* kPrintMenuText = "打印系统";
inline constexpr const char* kPrintPopupText = "打印";
inline constexpr const char* kAddReplaceText = "增加替换";
inline constexpr const char* kDeleteCaption = "警告";
// Caption of a sizing warning a computation leaves (the result is produced).
inline constexpr const char* kComputeWarningCaption = "警告";

// The print-all and delete-all commands of one family folder.
struct FolderCommands {
    Folder folder;
    int printAll;
    int deleteAll;
    std::string PrintText() const;   // "打印全部给水系统"
    std::string DeleteText() const;  // "删除全部给水系统"
};
std::span<const FolderCommands> FolderCommandTable();
const FolderCommands* FolderCommandsOf(int command);  // by either id

// The category-wide commands and their menu texts.
struct CategoryCommand {
    int id;
    const char* text;
};
std::span<const CategoryCommand> CategoryCommandTable();

// What is selected in the project tree.
enum class TreeItemKind { None, CategoryRaw, CategoryResults, CategoryPrint, Folder, System };
struct TreeSelection {
    TreeItemKind kind = TreeItemKind::None;
    Folder folder = Folder::GS;  // for Folder
    int systemId = 0;            // for System
};

// Whether a project command is enabled. Every project command needs the tab
// "计算" (`calcTab`); the add commands and "增加替换" need nothing else.
// Returns nothing for a command that is not a project command.
std::optional<bool> ProjectCommandEnabled(int command, const Project& project,
                                          const TreeSelection& selection, bool calcTab);

// The question asked before a delete command, with the system's tree label
// for the single delete; empty for other commands.
std::string DeleteQuestion(int command, const std::string& label);

// The question asked before a modified project is closed or replaced.
std::string SaveQuestion(const Project& project);
// Asked after a save was refused because the file is read-only.
inline constexpr const char* kSaveElsewhereQuestion = "是否另存为其他文件?";

// The popup of menu 141 that a right click on the item opens: 0 "原始数据",
// 1 "数据单系统", 2 "计算结果", 3 "结果单系统", 4 "打印列表", 5 "打印单系统",
// 6.. 15 the family folders in folder order; -1 for none.
int ContextPopupIndex(const Project& project, const TreeSelection& selection);

// The commands of a context popup in menu order; 0 stands for a separator.
std::span<const int> ContextPopupCommands(int popupIndex);

}  // namespace vexal

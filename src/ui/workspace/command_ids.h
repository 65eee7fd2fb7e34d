/*
 * Gathers the numeric command ids in one namespace and re-exports the grid commands from core, so
 * window code can name every command through ids.
 */
#pragma once
// Command ids of the window's own and later commands; the project commands
// are in core (workspace/commands.h).
#include "workspace/commands.h"

namespace ids {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
// The recent-file ids run through 57619, and no other literal id in this namespace falls inside
// that range.
inline constexpr int FileMru1 = 57616;  // .. 57619
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664;
inline constexpr int HelpFinder = 57667;
inline constexpr int ContextHelp = 57669;
inline constexpr int Help = 57670;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
// The grid commands, whose enabling rules live in core.
inline constexpr int EditCut = vexal::cmd::EditCut;
inline constexpr int EditCopy = vexal::cmd::EditCopy;
inline constexpr int EditPaste = vexal::cmd::EditPaste;
inline constexpr int EditUndo = vexal::cmd::EditUndo;
inline constexpr int EditRedo = vexal::cmd::EditRedo;
inline constexpr int ClearCells = vexal::cmd::ClearCells;
inline constexpr int InsertRow = vexal::cmd::InsertRow;
inline constexpr int DeleteRow = vexal::cmd::DeleteRow;
inline constexpr int SmartFill = vexal::cmd::SmartFill;
inline constexpr int FixtureUnits = vexal::cmd::FixtureUnits;
inline constexpr int NoHandler = 32826;
inline constexpr int PageSetup = 32818;
inline constexpr int InterfaceSet = 32827;
// The four tool ids below are the ones kDialogs maps to calculator dialogs.
inline constexpr int SupplyPipeTool = 32909;
inline constexpr int DrainPipeTool = 32910;
inline constexpr int OrificeTool = 32921;
inline constexpr int SimpleFlowTool = 32922;
inline constexpr int AlwaysOnTop = 32924;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int ViewSystemBar = 32911;
inline constexpr int ViewFunctionBar = 32912;
inline constexpr int WindowSplit = 57653;
}  // namespace ids

#pragma once
// Command ids of the window's own and later commands; the project commands
// are in core (workspace/commands.h).
namespace ids {
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FileMru1 = 57616;  // .. 57619
inline constexpr int AppExit = 57665;
inline constexpr int AppAbout = 57664;
inline constexpr int HelpFinder = 57667;
inline constexpr int ContextHelp = 57669;
inline constexpr int Help = 57670;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
inline constexpr int EditCut = 57635;
inline constexpr int EditCopy = 57634;
inline constexpr int EditPaste = 57637;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int ClearCells = 32832;
inline constexpr int InsertRow = 32860;
inline constexpr int DeleteRow = 32861;
inline constexpr int SmartFill = 32825;
inline constexpr int FixtureUnits = 32919;
inline constexpr int NoHandler = 32826;
inline constexpr int PageSetup = 32818;
inline constexpr int InterfaceSet = 32827;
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

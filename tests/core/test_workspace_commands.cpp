/*
 * Unit tests for the workspace command layer and the grid layout helpers. ProjectCommandEnabled
 * and GridCommandEnabled are checked against a tree selection or a grid state. Their trailing bool
 * turns every command off when false, and they return an empty optional for commands they do not
 * handle. DeleteQuestion, FolderCommandsOf, SaveQuestion and the popup functions are checked for
 * exact texts and command lists. GridDataColumnWidth, GridDataRows and RowsFromGrid are checked
 * with tables that show how widths and row counts are clamped and how grid cells merge with stored
 * rows.
 */
#include <gtest/gtest.h>

#include "project/project.h"
#include "workspace/commands.h"
#include "workspace/grid_layout.h"

using namespace vexal;

namespace {
// Selection builders. A system is selected by id alone with the folder field fixed to GS, a folder
// by its folder with id 0, and a category by its kind.
TreeSelection System(int id) { return {TreeItemKind::System, Folder::GS, id}; }
TreeSelection FolderSel(Folder f) { return {TreeItemKind::Folder, f, 0}; }
TreeSelection Category(TreeItemKind k) { return {k, Folder::GS, 0}; }
}  // namespace

TEST(WorkspaceCommands, EnablingFollowsSelectionAndTab) {
    Project p;
    const TreeSelection raw = Category(TreeItemKind::CategoryRaw);
    // Empty project: only the add commands and the switch.
    EXPECT_TRUE(*ProjectCommandEnabled(32917, p, raw, true));
    EXPECT_TRUE(*ProjectCommandEnabled(cmd::AddReplace, p, raw, true));
    // The same two commands flip to disabled once the trailing flag is false, although the project
    // and selection are unchanged.
    EXPECT_FALSE(*ProjectCommandEnabled(32917, p, raw, false)) << "tab 规范";
    EXPECT_FALSE(*ProjectCommandEnabled(cmd::AddReplace, p, raw, false));
    // With no systems in the project, all of these are off even with the flag true, whatever the
    // selection.
    for (int c : {cmd::Compute, cmd::Rename, cmd::DeleteSystem, cmd::PrintSystem, cmd::DeleteAllRaw,
                  cmd::DeleteAllResults, cmd::DeletePrintList, 32790, 32798, cmd::ExportWord})
        EXPECT_FALSE(*ProjectCommandEnabled(c, p, raw, true)) << c;

    // The returned id is what System(a) selects in the cases below.
    int a = p.AddSystem(141);
    // Table-driven cases with the flag true. Each row pairs a command with a selection and its
    // expected state, so the same command can be on for one selection and off for another.
    const struct {
        int command;
        TreeSelection sel;
        bool enabled;
    } cases[] = {
        {cmd::Compute, System(a), true},
        {cmd::Compute, raw, false},
        {cmd::Rename, System(a), true},
        {cmd::Rename, FolderSel(Folder::GS), false},
        {cmd::DeleteSystem, System(a), true},
        {cmd::PrintSystem, System(a), true},
        {cmd::PrintAllRaw, raw, true},
        {cmd::DeleteAllRaw, Category(TreeItemKind::CategoryResults), true},
        {cmd::DeleteAllResults, System(a), false},
        {cmd::DeletePrintList, System(a), false},
        {32790, System(a), true},   // 打印全部给水系统
        {32798, System(a), true},
        {32810, System(a), false},  // 打印全部污水系统: empty folder
        {cmd::PrintAllHydrant, System(a), false},
        {cmd::DeleteAllHydrant, System(a), false},
        {cmd::ExportWord, System(a), true},
        {cmd::ExportWord, raw, false},
        {cmd::ExportWord, FolderSel(Folder::GS), false},
        {cmd::ExportWord, Category(TreeItemKind::CategoryResults), false},
    };
    // Streaming c.command names the failing row's command in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(*ProjectCommandEnabled(c.command, p, c.sel, true), c.enabled) << c.command;
    EXPECT_FALSE(*ProjectCommandEnabled(cmd::Compute, p, System(a), false));
    // An unknown command yields no value rather than false, which separates "not handled here"
    // from "disabled".
    EXPECT_FALSE(ProjectCommandEnabled(57600, p, System(a), true).has_value());

    // AddToPrintList returns a new id for an entry made from system a. The checks show that this
    // entry accepts rename, print-list delete and file print, but not compute or print-system.
    int copy = p.AddToPrintList(a);
    EXPECT_FALSE(*ProjectCommandEnabled(cmd::PrintSystem, p, System(copy), true))
        << "print copies are never copied again";
    EXPECT_FALSE(*ProjectCommandEnabled(cmd::Compute, p, System(copy), true));
    EXPECT_TRUE(*ProjectCommandEnabled(cmd::Rename, p, System(copy), true));
    EXPECT_TRUE(*ProjectCommandEnabled(cmd::DeletePrintList, p, System(copy), true));
    EXPECT_TRUE(*ProjectCommandEnabled(cmd::FilePrint, p, System(copy), true));
    EXPECT_TRUE(*ProjectCommandEnabled(cmd::ExportWord, p, Category(TreeItemKind::CategoryPrint), true));
}

TEST(WorkspaceCommands, DeleteQuestions) {
    const struct {
        int command;
        const char* question;
    } cases[] = {
        {32806, "真的要删除打印列表中所有系统?"},
        {32786, "真的要删除计算结果中所有系统?"},
        {32785, "真的要删除原始数据中所有系统?"},
        {32798, "真的要删除原始数据中所有给水系统?"},
        {32812, "真的要删除原始数据中所有污水系统?"},
        {32800, "真的要删除原始数据中所有自动喷淋系统?"},
        {32799, "真的要删除原始数据中所有热水系统?"},
        {32801, "真的要删除原始数据中所有水喷雾系统?"},
        {32802, "真的要删除原始数据中所有水幕系统?"},
        {32893, "真的要删除原始数据中所有七氟丙烷系统?"},
        {32805, "真的要删除原始数据中所有二氧化碳系统?"},
        {32902, "真的要删除原始数据中所有室外污水管网?"},
        {32899, "真的要删除原始数据中所有室外雨水管网?"},
        {32790, ""},
    };
    // The final row shows that a command outside the delete set gets an empty question. The "x"
    // name is ignored for folder-wide deletes.
    for (const auto& c : cases) EXPECT_EQ(DeleteQuestion(c.command, "x"), c.question) << c.command;
    // Only DeleteSystem embeds the passed name, followed by a trailing space.
    EXPECT_EQ(DeleteQuestion(cmd::DeleteSystem, "给水系统一"), "真的要删除系统: 给水系统一 ");
}

TEST(WorkspaceCommands, FolderCommandTexts) {
    // ASSERT_NE stops the test before the dereferences below if the lookup returns null.
    const FolderCommands* gs = FolderCommandsOf(32798);
    ASSERT_NE(gs, nullptr);
    EXPECT_EQ(gs->PrintText(), "打印全部给水系统");
    EXPECT_EQ(gs->DeleteText(), "删除全部给水系统");
    EXPECT_EQ(FolderCommandsOf(32898)->PrintText(), "打印全部室外雨水管网");
    // Codes that map to no folder return nullptr.
    EXPECT_EQ(FolderCommandsOf(12345), nullptr);
}

TEST(WorkspaceCommands, SaveQuestionNamesThePath) {
    Project p;
    // A fresh project has no path, so the question falls back to a fixed title.
    EXPECT_EQ(SaveQuestion(p), "将改动保存到 无标题 ?");
}

TEST(WorkspaceCommands, ContextPopups) {
    Project p;
    int raw = p.AddSystem(341);
    int print = p.AddToPrintList(raw);
    // Categories map to 0, 2 and 4, a raw system to 1 and a print-list entry to 5. Folders map to
    // 6 plus the Folder enum value, so GS gives 6 and SWY gives 15. An id not in the project gives
    // -1.
    EXPECT_EQ(ContextPopupIndex(p, Category(TreeItemKind::CategoryRaw)), 0);
    EXPECT_EQ(ContextPopupIndex(p, System(raw)), 1);
    EXPECT_EQ(ContextPopupIndex(p, Category(TreeItemKind::CategoryResults)), 2);
    EXPECT_EQ(ContextPopupIndex(p, Category(TreeItemKind::CategoryPrint)), 4);
    EXPECT_EQ(ContextPopupIndex(p, System(print)), 5);
    EXPECT_EQ(ContextPopupIndex(p, FolderSel(Folder::GS)), 6);
    EXPECT_EQ(ContextPopupIndex(p, FolderSel(Folder::SWY)), 15);
    EXPECT_EQ(ContextPopupIndex(p, System(999)), -1);

    // The returned range is copied into a vector so whole lists can be compared.
    auto rawSystem = ContextPopupCommands(1);
    EXPECT_EQ(std::vector<int>(rawSystem.begin(), rawSystem.end()),
              (std::vector<int>{32772, 32788, 32773, 32789}));
    // Built as 6 plus the enum value, matching the folder indexing checked above.
    auto hot = ContextPopupCommands(6 + static_cast<int>(Folder::RS));
    EXPECT_EQ(std::vector<int>(hot.begin(), hot.end()),
              (std::vector<int>{32918, 32782, 32888, 0, 32791, 32799}));
    auto all = ContextPopupCommands(0);
    // Popup 0 has 18 entries, from 32917 at the front to 32785 at the end, with a 0 entry at index
    // 14.
    EXPECT_EQ(all.size(), 18u);
    EXPECT_EQ(all[0], 32917);
    EXPECT_EQ(all[14], 0);
    EXPECT_EQ(all[15], cmd::ComputeAllRaw);
    EXPECT_EQ(all[17], 32785);
}

TEST(GridLayout, DataColumnWidths) {
    // The expectations fit a 60-wide leading column. The rest is split over columns minus one and
    // raised to min; for example (61 - 60) / 1 = 1, which is already at min 1. A pane under 60 is
    // split whole, so 50 / 2 = 25, which is then raised to 60 when min is 60.
    const struct { int pane, columns, min, width; } cases[] = {
        {760, 8, 60, 100},  // (760 - 60) / 7
        {400, 8, 60, 60},   // 340 / 7 = 48, kept at the minimum
        {50, 3, 16, 25},    // narrow pane: 50 / 2
        {50, 3, 60, 60},
        {61, 2, 1, 1},
    };
    for (auto c : cases)
        EXPECT_EQ(GridDataColumnWidth(c.pane, c.columns, c.min), c.width) << c.pane << "," << c.columns;
    // Short numbers are padded on the left to three characters. Longer ones are kept in full.
    EXPECT_EQ(RowNumberText(7), "  7");
    EXPECT_EQ(RowNumberText(1234), "1234");
}

TEST(GridLayout, DataRowsReachTheLastStoredRow) {
    // Builds a RowList whose rows carry only a row number, since only that field affects
    // GridDataRows.
    auto rows = [](std::initializer_list<int> numbers) {
        RowList out;
        for (int n : numbers) {
            SegmentRow r;
            r.row = n;
            out.push_back(r);
        }
        return out;
    };
    // The result is the larger of the setting and the highest stored row, in any order (12 after
    // 300 still gives 300). It is capped at kMaxGridRows, which the 2000 and 2500 rows place
    // between those values.
    const struct {
        int setting;
        RowList rows;
        int expected;
    } cases[] = {
        {200, {}, 200},
        {200, rows({3, 150}), 200},
        {200, rows({300, 12}), 300},
        {10, rows({11}), 11},
        {200, rows({2000}), 2000},
        {200, rows({2500}), kMaxGridRows},
        {2000, rows({5}), 2000},
    };
    for (const auto& c : cases) EXPECT_EQ(GridDataRows(c.setting, c.rows), c.expected) << c.setting;
    // Results of a full grid are numbered past it and shown to their last.
    EXPECT_EQ(GridDataRows(200, rows({2500}), true), 2500);
    // With the third argument true, the grid cap does not apply, but
    // SegmentRow::kMaxResultRowNumber still does, so 5000 is clamped.
    EXPECT_EQ(GridDataRows(200, rows({5000}), true), SegmentRow::kMaxResultRowNumber);
}

TEST(GridLayout, RowsFromGridKeepRowNumbersAndUpperCase) {
    // Grid of 20 rows, 4 columns; row 15 holds "a1","","2.5".
    auto cell = [](int r, int c) -> std::string {
        if (r == 15 && c == 1) return "a1";
        if (r == 15 && c == 3) return "2.5";
        if (r == 3 && c == 2) return "b";
        if (r == 4 && c == 4) return "hidden";  // beyond the grid's columns
        return "";
    };
    SegmentRow beyond;
    beyond.row = 40;
    beyond.cells.Set(1, "keep");
    SegmentRow stale;
    stale.row = 3;
    stale.cells.Set(1, "old");
    // Stored row 3 lies inside the 20-row grid, so it is rebuilt from the cells. Row 40 lies past
    // the grid and is passed through unchanged. The result is sorted by row number, and letters
    // are uppercased.
    RowList rows = RowsFromGrid(20, 4, cell, {stale, beyond});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].row, 3);
    EXPECT_EQ(rows[0].cells[1], "") << "the grid decides for rows it shows";
    EXPECT_EQ(rows[0].cells[2], "B");
    EXPECT_EQ(rows[1].row, 15);
    EXPECT_EQ(rows[1].cells[1], "A1");
    EXPECT_EQ(rows[1].cells[3], "2.5");
    EXPECT_EQ(rows[2].row, 40) << "a row beyond the grid is kept";
    EXPECT_EQ(rows[2].cells[1], "keep");
}

TEST(WorkspaceCommands, GridCommandEnabling) {
    // Each state is a code followed by six flags. The table shows which mix of flags each command
    // needs.
    GridCommandState none;
    GridCommandState editing{201, true, true, true, false, false, true};
    GridCommandState readOnly{202, false, true, true, false, false, true};
    GridCommandState focusOnly{201, true, false, true, false, false, false};
    GridCommandState history{401, true, false, false, true, true, false};
    const struct {
        int command;
        // A reference member works here because every state is a named local that outlives the
        // array.
        const GridCommandState& grid;
        bool enabled;
    } cases[] = {
        {cmd::EditUndo, none, false},       {cmd::EditUndo, history, true},
        {cmd::EditRedo, editing, false},    {cmd::EditRedo, history, true},
        {cmd::EditCopy, readOnly, true},    {cmd::EditCopy, focusOnly, false},
        {cmd::EditCut, editing, true},      {cmd::EditCut, readOnly, false},
        {cmd::EditPaste, editing, true},    {cmd::EditPaste, readOnly, false},
        {cmd::EditPaste, focusOnly, false},  // nothing on the clipboard
        {cmd::ClearCells, editing, true},   {cmd::ClearCells, focusOnly, false},
        {cmd::SmartFill, editing, true},    {cmd::SmartFill, readOnly, false},
        {cmd::InsertRow, focusOnly, true},  {cmd::InsertRow, readOnly, false},
        {cmd::DeleteRow, history, false},   {cmd::DeleteRow, editing, true},
        {cmd::FixtureUnits, editing, true}, {cmd::FixtureUnits, readOnly, false},
        {cmd::FixtureUnits, history, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*GridCommandEnabled(c.command, c.grid, true), c.enabled) << c.command;
        // Every grid command is off when the trailing flag is false, regardless of the state.
        EXPECT_FALSE(*GridCommandEnabled(c.command, c.grid, false)) << "tab 规范: " << c.command;
    }
    // Commands that are not grid commands give no value, leaving them to the project-level check.
    EXPECT_FALSE(GridCommandEnabled(cmd::Compute, editing, true).has_value());
    EXPECT_FALSE(GridCommandEnabled(cmd::FilePrint, editing, true).has_value());

    // Only these three codes have a fixture-unit entry among those tried. Neighbouring codes such
    // as 142 and 202 do not.
    for (int code : {141, 201, 341}) EXPECT_TRUE(HasFixtureUnitEntry(code)) << code;
    for (int code : {0, 101, 121, 142, 145, 202, 211, 301, 321, 342, 345, 401, 1001})
        EXPECT_FALSE(HasFixtureUnitEntry(code)) << code;

    // Clear, row insert and delete, undo and redo report true. The clipboard commands and smart
    // fill report false.
    for (int c : {cmd::ClearCells, cmd::InsertRow, cmd::DeleteRow, cmd::EditUndo, cmd::EditRedo})
        EXPECT_TRUE(EndsCellEditFirst(c)) << c;
    for (int c : {cmd::EditCut, cmd::EditCopy, cmd::EditPaste, cmd::SmartFill})
        EXPECT_FALSE(EndsCellEditFirst(c)) << c;

    // The grid popup holds seven commands, with 0 entries at positions 2 and 7.
    auto popup = GridPopupCommands();
    EXPECT_EQ(std::vector<int>(popup.begin(), popup.end()),
              (std::vector<int>{57643, 57644, 0, 57635, 57634, 57637, 32832, 0, 32825}));
    EXPECT_STREQ(kGridPopupTitle, "网格");
}

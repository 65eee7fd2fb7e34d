/*
 * Tests the grid editing helpers that the data entry tables use: the successor rule that numbers
 * nodes, smart fill over a selected block, row insert and delete on a grid of fixed size,
 * tab-separated copy and paste with overflow counting, and an edit history that keeps a single
 * step. Each edit is bracketed by BeginEdit and EndEdit so the history can compare the grid before
 * and after.
 */
#include <gtest/gtest.h>

#include "grid/grid_edit.h"

using namespace vexal;

TEST(GridEdit, SuccessorRule) {
    // Worked cases: a final 9 steps to 10 or to a letter ("J9" to "JA"), a final Z carries into
    // the character before it ("AZ" to "B1"), "99" grows to "100", and endings such as "-" or
    // Chinese text come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"},     {"A7", "A8"},  {"B", "C"},    {"@", "A"},     {"J9", "JA"}, {"9", "10"},
        {"19", "20"},  {"09", "10"},  {"A9", "AA"},  {"AZ", "B1"},   {"Z", "A1"},  {"ZZ", "A11"},
        {"A:", "AA"},  {"1?", "1A"},  {"J-", "J-"},  {"给水", "给水"}, {"A[", "B1"}, {"99", "100"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Successor(in), out) << in;
}

TEST(GridEdit, SmartFillNumbersNodesAndCopiesValues) {
    GridCells g(10, 9);
    g.Set(1, 3, "2.5");
    // The block is rows 1 to 4 and columns 1 to 3: column 2 takes the successor of column 1 on
    // each row, column 3 copies 2.5 down, and row 5 lies outside the block.
    SmartFill(g, {1, 1, 4, 3});
    const char* col1[] = {"A", "B", "C", "D"};
    const char* col2[] = {"B", "C", "D", "E"};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.At(r, 1), col1[r - 1]);
        EXPECT_EQ(g.At(r, 2), col2[r - 1]);
        EXPECT_EQ(g.At(r, 3), "2.5");
    }
    EXPECT_EQ(g.At(5, 1), "");

    // From J9 the next upstream node is JA; from 9 it is 10.
    GridCells h(5, 9);
    // The node is written in lower case, and the fill returns it upper-cased.
    h.Set(1, 1, "j9");
    SmartFill(h, {1, 1, 2, 1});
    EXPECT_EQ(h.At(1, 1), "J9");
    EXPECT_EQ(h.At(2, 1), "JA");
    h.Set(3, 1, "9");
    SmartFill(h, {3, 1, 4, 2});
    EXPECT_EQ(h.At(4, 1), "10");
    EXPECT_EQ(h.At(3, 2), "10");
    EXPECT_EQ(h.At(4, 2), "11");

    // Other columns skip rows without an upstream node.
    GridCells k(5, 9);
    k.Set(1, 1, "1");
    k.Set(3, 1, "3");
    k.Set(1, 4, "6.0");
    // Row 2 has no node in column 1, so column 4 is left empty there and 6.0 reaches row 3 only.
    SmartFill(k, {1, 4, 3, 4});
    EXPECT_EQ(k.At(2, 4), "");
    EXPECT_EQ(k.At(3, 4), "6.0");
}

TEST(GridEdit, InsertAndDeleteKeepTheRowCount) {
    GridCells g(3, 3);
    g.Set(1, 1, "a");
    g.Set(2, 1, "b");
    g.Set(3, 1, "last");
    // The grid keeps three rows: inserting pushes rows down and drops the last one, and deleting
    // pulls rows up and leaves an empty row at the bottom.
    InsertRow(g, 2);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.At(1, 1), "a");
    EXPECT_EQ(g.At(2, 1), "");
    EXPECT_EQ(g.At(3, 1), "b") << "the last row's contents are lost";
    DeleteRow(g, 1);
    EXPECT_EQ(g.At(1, 1), "");
    EXPECT_EQ(g.At(2, 1), "b");
    EXPECT_EQ(g.At(3, 1), "");
    ClearCells(g, {2, 1, 2, 2});
    EXPECT_EQ(g.At(2, 1), "");
}

TEST(GridEdit, CopyAndPasteTabSeparatedBlocks) {
    GridCells g(4, 5);
    // A block from a spreadsheet: Chinese text, an empty cell, Windows line ends.
    PasteOutcome o = PasteText(g, 2, 1, "节点甲\t\t3.5\r\nB\tC\t\r\n");
    EXPECT_EQ(o.rowsLeftOut, 0);
    EXPECT_EQ(o.columnsLeftOut, 0);
    EXPECT_EQ(g.At(2, 1), "节点甲");
    EXPECT_EQ(g.At(2, 2), "");
    EXPECT_EQ(g.At(2, 3), "3.5");
    EXPECT_EQ(g.At(3, 2), "C");
    EXPECT_EQ(g.At(4, 1), "");
    // Copying ends rows with a bare newline even though the pasted text used CR LF.
    EXPECT_EQ(CopyText(g, {2, 1, 3, 3}), "节点甲\t\t3.5\nB\tC\t\n");

    // Too big: what fits is kept and the rest is counted.
    o = PasteText(g, 4, 3, "1\t2\t3\n4\t5\t6\n");
    EXPECT_EQ(g.At(4, 3), "1");
    EXPECT_EQ(g.At(4, 4), "2");
    EXPECT_EQ(o.rowsLeftOut, 1);
    EXPECT_EQ(o.columnsLeftOut, 1);
    EXPECT_EQ(PasteMessage(o), "粘贴的数据超出网格范围:1 行、1 列未粘贴!");
    EXPECT_EQ(PasteMessage({}), "");
}

TEST(GridEdit, UndoRedoOverOneStep) {
    GridCells g(3, 4);
    GridEditHistory h;
    h.BeginEdit(g);
    g.Set(1, 1, "a1");
    EXPECT_TRUE(h.EndEdit(g));
    EXPECT_TRUE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());

    // Re-typing in lower case what is already there is no change.
    g.Set(1, 1, "A1");
    h.BeginEdit(g);
    g.Set(1, 1, "a1");
    EXPECT_FALSE(h.EndEdit(g));

    h.Undo(g);
    EXPECT_EQ(g.At(1, 1), "");
    EXPECT_FALSE(h.CanUndo());
    EXPECT_TRUE(h.CanRedo());
    h.Redo(g);
    EXPECT_EQ(g.At(1, 1), "A1");
    EXPECT_TRUE(h.CanUndo());

    // Undo after a paste and after a smart fill.
    h.BeginEdit(g);
    PasteText(g, 2, 1, "X\tY");
    ASSERT_TRUE(h.EndEdit(g));
    h.BeginEdit(g);
    SmartFill(g, {2, 1, 3, 2});
    ASSERT_TRUE(h.EndEdit(g));
    EXPECT_EQ(g.At(3, 1), "Y");
    // Only the latest step, the smart fill, is undone, and the paste stays.
    h.Undo(g);
    EXPECT_EQ(g.At(2, 2), "Y");
    EXPECT_EQ(g.At(3, 1), "");
    EXPECT_FALSE(h.CanUndo()) << "one step only";
    h.Redo(g);
    EXPECT_EQ(g.At(3, 1), "Y");

    h.Clear();
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
}

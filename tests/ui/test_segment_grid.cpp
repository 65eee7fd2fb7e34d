// The segment grid's editing commands: the edit bracket with one-step undo
// and redo, change detection in upper case, clipboard blocks, smart fill, row
// insertion and deletion, the popup, and the double click.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "tools/fixture_unit_dlg.h"
#include "test_data.h"
#include "ui_test_support.h"
#include "workspace/command_ids.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/segment_grid.h"

namespace {

// Drives a real CMainFrame through its command actions and the grid's cell editor, then checks
// cell text, the project's modified flag, the title suffix in kTitleEnd and which commands are
// enabled. Each test builds a Fixture, which writes the row-count setting, opens a frame, adds one
// system, then clears the modified flag and refreshes the title, so every test starts unmodified.
// Edits go through Type, which opens the editor on a cell and commits with Enter. Commands go
// through Run, which first requires the action to be enabled. init clears the temporary settings
// before each test, so a row count set by one test does not reach the next.
const QString kTitleEnd = QStringLiteral(" *]");

// The grid's open cell editor: a closed one lingers, hidden, until the event
// loop deletes it.
QLineEdit* OpenEditor(CSegmentGrid& g) {
    // Scanning the viewport's line-edit children and skipping hidden ones finds the live editor;
    // taking the first child could return a committed editor that has not been deleted yet.
    for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden()) return e;
    // No visible editor gives nullptr, which every caller checks with QVERIFY before typing.
    return nullptr;
}

// A frame showing a new raw system of `base` with the given number of rows.
struct Fixture {
    // rows defaults to 200; InsertAndDeleteRowsKeepTheRowCount passes 10 and then sees GetRowCount
    // report 11.
    explicit Fixture(int base, int rows = 200) {
        // The setting is written before the frame and its system exist, so the grid built for the
        // new system sees it.
        TemporarySettings::Set("InterfaceSet/IS_RowNumber", rows);
        frame = std::make_unique<CMainFrame>();
        frame->show();
        frame->TreePane().OnAddSystem(base);
        // id keeps the new system's id so tests can swap its data or return to it after adding
        // another system.
        id = frame->Project().CurrentId();
        // Clearing the flag and refreshing the title gives a baseline without kTitleEnd, so the
        // first edit's effect on both the flag and the title can be checked.
        frame->Project().SetModified(false);
        frame->RefreshTitle();
    }
    CSegmentGrid& Grid() { return frame->GridPane().Grid(); }
    QString At(int row, int column) { return Grid().GetItemText(row, column); }
    bool Enabled(int command) {
        // Action states are refreshed here before being read, so the answer follows the current
        // selection, tab and undo state rather than an earlier one.
        frame->UpdateCommandUI();
        return frame->Action(command)->isEnabled();
    }
    void Run(int command) {
        // A disabled command fails the test with its number in the message instead of being
        // triggered silently.
        QVERIFY2(Enabled(command), qPrintable(QString::number(command)));
        frame->Action(command)->trigger();
    }
    // Grid coordinates, inclusive; the focus goes to the first cell.
    void Select(int r1, int c1, int r2, int c2) {
        CSegmentGrid& g = Grid();
        // Grid coordinates start at 1 and model indexes at 0, hence the minus one: Select(1, 2, 2,
        // 3) covers model rows 0 to 1 and columns 1 to 2.
        const QModelIndex first = g.Model().index(r1 - 1, c1 - 1);
        // NoUpdate moves only the current index; the next call then replaces the whole selection
        // with the rectangle, leaving the current cell at its first corner.
        g.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        g.selectionModel()->select(QItemSelection(first, g.Model().index(r2 - 1, c2 - 1)),
                                   QItemSelectionModel::ClearAndSelect);
    }
    // Types into a cell through its editor and ends with Enter.
    void Type(int row, int column, const QString& text) {
        CSegmentGrid& g = Grid();
        Select(row, column, row, column);
        g.edit(g.Model().index(row - 1, column - 1));
        auto* editor = OpenEditor(g);
        QVERIFY(editor);
        // Selecting all makes the typed text replace what the cell held instead of being added to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!g.IsEditing());  // the view closes the editor from the event loop
    }

    std::unique_ptr<CMainFrame> frame;
    int id = 0;
};

void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

// What a real double click delivers: press, release, press, double click, release.
void DoubleClick(CSegmentGrid& g, int row, int column) {
    // Clicking at the centre of the cell's visual rectangle makes every event land on the
    // requested cell.
    const QPoint at = g.visualRect(g.Model().index(row - 1, column - 1)).center();
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class TestSegmentGrid : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void TypingThenUndoThenRedo() {
        RecordingPrompts prompts;
        Fixture x(201);
        auto& p = x.frame->Project();
        QVERIFY(!x.Enabled(ids::EditUndo));
        QVERIFY(!x.Enabled(ids::EditRedo));
        // The text goes through the editor, so this is one undo step, unlike SetItemText, which
        // later tests use to seed cells without one.
        x.Type(2, 1, QStringLiteral("j1"));
        // The cell keeps the case it was typed in; only the snapshot is upper case, which shows
        // after the redo below.
        QCOMPARE(x.At(2, 1), QStringLiteral("j1"));
        QVERIFY2(p.IsModified(), "an edit marks the project");
        QVERIFY(x.frame->windowTitle().endsWith(kTitleEnd));
        QVERIFY(x.Grid().Model().Changed());
        QVERIFY(x.Enabled(ids::EditUndo));
        QVERIFY(!x.Enabled(ids::EditRedo));

        x.Run(ids::EditUndo);
        QCOMPARE(x.At(2, 1), QString());
        QVERIFY(!x.Enabled(ids::EditUndo));  // one step only
        QVERIFY(x.Enabled(ids::EditRedo));
        x.Run(ids::EditRedo);
        QCOMPARE(x.At(2, 1), QStringLiteral("J1"));  // snapshots hold upper case
        QVERIFY(x.Enabled(ids::EditUndo));
        QVERIFY(!x.Enabled(ids::EditRedo));

        // Undo after a save still changes the project.
        p.SetModified(false);
        // The flag was cleared as a save would, so this undo must set it again and put kTitleEnd
        // back on the title.
        x.Run(ids::EditUndo);
        QVERIFY(p.IsModified());
        QVERIFY(x.frame->windowTitle().endsWith(kTitleEnd));

        // Undo brings back every cell of the step, not just one.
        x.Type(1, 1, QStringLiteral("A"));
        x.Type(1, 2, QStringLiteral("B"));
        x.Run(ids::EditUndo);
        // A from the earlier Type survives, so the undo reverted only the latest step, the one
        // that wrote B into row 1 column 2.
        QCOMPARE(x.At(1, 1), QStringLiteral("A"));
        QCOMPARE(x.At(1, 2), QString());
    }

    void TabMovesToTheNextCellAndKeepsTheStep() {
        RecordingPrompts prompts;
        Fixture x(201);
        CSegmentGrid& g = x.Grid();
        x.Select(1, 1, 1, 1);
        g.edit(g.Model().index(0, 0));
        auto* editor = OpenEditor(g);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("A1"));
        // Tab commits and moves to the next cell, where typing starts the next entry.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(x.At(1, 1), QStringLiteral("A1"));
        QVERIFY(!g.IsEditing());
        // Model index (0, 1) is grid row 1, column 2: the cell to the right of the committed one.
        QCOMPARE(g.currentIndex(), g.Model().index(0, 1));
        // The entry committed by Tab is a step of its own, which this undo reverts to an empty
        // cell.
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(1, 1), QString());
    }

    void RetypingInLowerCaseIsNoChange() {
        RecordingPrompts prompts;
        Fixture x(201);
        auto& p = x.frame->Project();
        x.Type(1, 1, QStringLiteral("A1"));
        x.Run(ids::EditUndo);
        x.Run(ids::EditRedo);  // the undo step is "" -> A1 again
        p.SetModified(false);
        x.frame->RefreshTitle();
        // Upper-cased, "a1" equals the snapshot's A1, so the entry counts as no change: the cell
        // shows a1, but the flag, title and model all stay unchanged.
        x.Type(1, 1, QStringLiteral("a1"));
        QCOMPARE(x.At(1, 1), QStringLiteral("a1"));
        QVERIFY(!p.IsModified());
        QVERIFY(!x.frame->windowTitle().endsWith(kTitleEnd));
        QVERIFY(!x.Grid().Model().Changed());
        // The step of the real change is still the one undone.
        QVERIFY(!x.Enabled(ids::EditRedo));
        // The undo still goes from A1 to empty, so the lower-case retype recorded no step and did
        // not clear the pending undo.
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(1, 1), QString());
    }

    void SmartFillThroughTheCommandAndUndo() {
        RecordingPrompts prompts;
        Fixture x(201);
        // SetItemText writes without an undo step, so the undo below returns to this seeded state
        // rather than to an empty grid.
        x.Grid().SetItemText(1, 3, QStringLiteral("2.5"));
        x.Grid().SetItemText(6, 1, QStringLiteral("KEEP"));
        // The selection covers rows 1 to 4 and columns 1 to 3, so row 5 and the KEEP cell in row 6
        // lie outside it.
        x.Select(1, 1, 4, 3);
        QVERIFY(x.Enabled(ids::SmartFill));
        x.Run(ids::SmartFill);
        const char* col1[] = {"A", "B", "C", "D"};
        const char* col2[] = {"B", "C", "D", "E"};
        for (int r = 1; r <= 4; ++r) {
            // As the expected values show, empty column 1 becomes A to D, column 2 runs one letter
            // ahead from B to E, and column 3 repeats its seed 2.5 down to row 4.
            QCOMPARE(x.At(r, 1), QString::fromUtf8(col1[r - 1]));
            QCOMPARE(x.At(r, 2), QString::fromUtf8(col2[r - 1]));
            QCOMPARE(x.At(r, 3), QStringLiteral("2.5"));
        }
        QCOMPARE(x.At(5, 1), QString());
        QCOMPARE(x.At(6, 1), QStringLiteral("KEEP"));
        QVERIFY(x.frame->Project().IsModified());

        // One undo removes the whole fill, keeping the seed 2.5 in row 1 and clearing rows 2 to 4
        // of column 3.
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(1, 3), QStringLiteral("2.5"));
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(x.At(r, 1), QString());
            QCOMPARE(x.At(r, 2), QString());
        }
        for (int r = 2; r <= 4; ++r) QCOMPARE(x.At(r, 3), QString());
        QCOMPARE(x.At(6, 1), QStringLiteral("KEEP"));
    }

    void ClearCellsAndCut() {
        RecordingPrompts prompts;
        Fixture x(201);
        CSegmentGrid& g = x.Grid();
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) g.SetItemText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        // Rows 1 to 2 by columns 2 to 3: 12, 13, 22 and 23 are cleared, while column 1 and row 3
        // stay.
        x.Select(1, 2, 2, 3);
        x.Run(ids::ClearCells);
        QCOMPARE(x.At(1, 1), QStringLiteral("11"));
        QCOMPARE(x.At(1, 2), QString());
        QCOMPARE(x.At(2, 3), QString());
        QCOMPARE(x.At(3, 2), QStringLiteral("32"));
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(1, 2), QStringLiteral("12"));

        x.Select(2, 1, 3, 2);
        x.Run(ids::EditCut);
        // Cells are joined by tabs and every row ends in a newline, the last one included.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("21\t22\n31\t32\n"));
        QCOMPARE(x.At(2, 1), QString());
        QCOMPARE(x.At(3, 2), QString());
        // Column 3 lies outside the cut block, so 33 stays.
        QCOMPARE(x.At(3, 3), QStringLiteral("33"));
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(3, 2), QStringLiteral("32"));
    }

    void InsertAndDeleteRowsKeepTheRowCount() {
        RecordingPrompts prompts;
        Fixture x(201, 10);
        CSegmentGrid& g = x.Grid();
        // Ten rows were asked for and the grid reports 11.
        QCOMPARE(g.GetRowCount(), 11);
        g.SetItemText(3, 1, QStringLiteral("X"));
        g.SetItemText(3, 2, QStringLiteral("Y"));
        g.SetItemText(10, 1, QStringLiteral("LAST"));
        // The looks of row 1 are what an inserted or added row takes.
        g.setRowHeight(0, 33);
        g.setRowHeight(4, 41);  // row 5
        g.Model().SetBackground(1, 2, Qt::yellow);
        g.Model().SetBackground(5, 1, Qt::cyan);

        x.Select(3, 2, 3, 2);
        // The row inserted at row 3 pushes rows down while the count stays 11, so the lower rows'
        // data is lost from the end, as the loop below checks.
        x.Run(ids::InsertRow);
        QCOMPARE(g.GetRowCount(), 11);
        QCOMPARE(x.At(3, 1), QString());
        QCOMPARE(x.At(4, 1), QStringLiteral("X"));
        QCOMPARE(x.At(4, 2), QStringLiteral("Y"));
        for (int r = 5; r <= 10; ++r) QVERIFY2(x.At(r, 1).isEmpty(), "the last row's data is gone");
        // The inserted row 3 takes row 1's height of 33 and its yellow background in column 2.
        QCOMPARE(g.RowHeight(3), 33);
        QCOMPARE(g.Model().Background(3, 2), QColor(Qt::yellow));
        QCOMPARE(g.RowHeight(6), 41);  // moved down with its row
        QCOMPARE(g.Model().Background(6, 1), QColor(Qt::cyan));
        // The vertical header of model row 2 reads "  3" after the insert, so the inserted row is
        // labelled with its position.
        QCOMPARE(g.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("  3"));

        // The current cell is still row 3, so this deletes the inserted row: X moves back up and
        // row 5's height and colour return to row 5.
        x.Run(ids::DeleteRow);
        QCOMPARE(g.GetRowCount(), 11);
        QCOMPARE(x.At(3, 1), QStringLiteral("X"));
        QCOMPARE(x.At(10, 1), QString());
        QCOMPARE(g.RowHeight(5), 41);
        QCOMPARE(g.Model().Background(5, 1), QColor(Qt::cyan));
        QCOMPARE(g.RowHeight(10), 33);  // the new last row looks like row 1
        QCOMPARE(g.Model().Background(10, 2), QColor(Qt::yellow));

        // Inserting before row 1 copies the row it pushed down.
        x.Select(1, 1, 1, 1);
        x.Run(ids::InsertRow);
        // Row 1 was pushed down to row 2, and the new row 1 copied it, so both have height 33.
        QCOMPARE(g.RowHeight(1), 33);
        QCOMPARE(g.RowHeight(2), 33);
        QCOMPARE(g.Model().Background(1, 2), QColor(Qt::yellow));
        QCOMPARE(x.At(4, 1), QStringLiteral("X"));
        // One undo reverts only the last insert, putting X back at row 3, and the project stays
        // modified.
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(3, 1), QStringLiteral("X"));
        QVERIFY(x.frame->Project().IsModified());
    }

    void PasteABlockFromASpreadsheet() {
        RecordingPrompts prompts;
        Fixture x(201);
        CSegmentGrid& g = x.Grid();
        g.SetItemText(2, 2, QStringLiteral("OLD"));
        g.SetItemText(2, 4, QStringLiteral("SIDE"));
        // A spreadsheet's block: rows end with CR LF, an empty cell between tabs.
        SetClipboard(QStringLiteral("给水管\t\t2.5\r\nB\tC\r\n"));
        // The paste is anchored at the current cell, row 2 column 1, and the block is two rows by
        // three columns.
        x.Select(2, 1, 2, 1);
        x.Run(ids::EditPaste);
        QCOMPARE(x.At(2, 1), QStringLiteral("给水管"));
        // The empty cell between the two tabs overwrites OLD with an empty text.
        QCOMPARE(x.At(2, 2), QString());
        QCOMPARE(x.At(2, 3), QStringLiteral("2.5"));
        // Row 2 column 4 lies beyond the block's three columns, so SIDE stays.
        QCOMPARE(x.At(2, 4), QStringLiteral("SIDE"));
        QCOMPARE(x.At(3, 1), QStringLiteral("B"));
        QCOMPARE(x.At(3, 2), QStringLiteral("C"));
        QCOMPARE(x.At(4, 1), QString());
        // The whole block fits in the grid, so no message is shown.
        QVERIFY(prompts.messages.empty());
        QVERIFY(x.frame->Project().IsModified());

        // Copied from the grid, the block is what a spreadsheet pastes.
        x.Select(2, 1, 3, 3);
        x.Run(ids::EditCopy);
        // Copy ends rows with a bare newline, not CR LF, and row 3's empty third cell shows as a
        // trailing tab.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("给水管\t\t2.5\nB\tC\t\n"));

        // Copy adds no step, so this undo reverts the paste and brings back OLD.
        x.Run(ids::EditUndo);
        QCOMPARE(x.At(2, 1), QString());
        QCOMPARE(x.At(2, 2), QStringLiteral("OLD"));
        QCOMPARE(x.At(2, 3), QString());
        QCOMPARE(x.At(3, 1), QString());
    }

    void PasteKeepsWhatFitsAndSaysWhatWasLeftOut() {
        RecordingPrompts prompts;
        Fixture x(201, 10);
        CSegmentGrid& g = x.Grid();
        // last is the grid's final column, so pasting at last - 1 leaves room for two of the four
        // columns.
        const int last = g.GetColumnCount() - 1;
        // Three rows of four cells at row 9, two columns before the end:
        // one row and two columns do not fit.
        SetClipboard(QStringLiteral("a\tb\tc\td\ne\tf\tg\th\ni\tj\tk\tl\n"));
        x.Select(9, last - 1, 9, last - 1);
        x.Run(ids::EditPaste);
        QCOMPARE(x.At(9, last - 1), QStringLiteral("a"));
        QCOMPARE(x.At(9, last), QStringLiteral("b"));
        // f is the second row's second cell, landing in row 10 of ten; the third row would fall
        // past the end.
        QCOMPARE(x.At(10, last), QStringLiteral("f"));
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("溪岚辅助计算"));
        // One row and two columns were left out, matching the arguments given to PasteMessage.
        QCOMPARE(prompts.messages[0].text,
                 QString::fromStdString(vexal::PasteMessage({1, 2})));
        QCOMPARE(prompts.messages[0].text,
                 QStringLiteral("粘贴的数据超出网格范围:1 行、2 列未粘贴!"));
    }

    void TextsAFileCannotHoldAreRefused() {
        RecordingPrompts prompts;
        Fixture x(201, 10);
        const QString pua = QString(QChar(0xE78D));
        // The committed a gives the cell a known text for the refused entry to leave alone.
        x.Type(2, 1, QStringLiteral("a"));
        // Keys cannot carry such a character: it arrives as an input method would put it.
        CSegmentGrid& g = x.Grid();
        x.Select(2, 1, 2, 1);
        g.edit(g.Model().index(1, 0));
        auto* editor = OpenEditor(g);
        QVERIFY(editor);
        editor->setText(QStringLiteral("J") + pua);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!g.IsEditing());
        // The refused entry leaves the earlier a in the cell.
        QCOMPARE(x.At(2, 1), QStringLiteral("a"));
        // The prompt is waited for with QTRY_COMPARE, since the commit itself runs from the event
        // loop.
        QTRY_COMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("溪岚辅助计算"));
        QCOMPARE(prompts.messages[0].text,
                 QStringLiteral("单元格中的字符\"") + pua + QStringLiteral("\"无法保存到文件中,请改用其他字符!"));
        // A paste holding one is refused whole.
        SetClipboard(QStringLiteral("b\t") + pua);
        x.Select(3, 1, 3, 1);
        x.Run(ids::EditPaste);
        // Even the b before the tab is not written: the paste is checked before any cell changes.
        QCOMPARE(x.At(3, 1), QString());
        QCOMPARE(prompts.messages.size(), size_t{2});
        QCOMPARE(prompts.messages[1].text, prompts.messages[0].text);
    }

    void PasteIntoAReadOnlyGridChangesNothing() {
        RecordingPrompts prompts;
        Fixture x(141);
        auto& p = x.frame->Project();
        // The system's data is swapped for the ComputingGS3 test data and then computed, after
        // which the grid is expected to be read-only.
        Swap<ComputingGS3>(p, x.id);
        x.frame->Panes().Show(x.id);
        x.frame->TreePane().OnCompute();
        QVERIFY(prompts.messages.empty());
        CSegmentGrid& g = x.Grid();
        QVERIFY(!g.IsEditable());
        QCOMPARE(x.At(1, 1), QStringLiteral("R1"));
        p.SetModified(false);
        SetClipboard(QStringLiteral("X\tY\nZ\tW\n"));
        x.Select(1, 1, 2, 2);
        QVERIFY(!x.Enabled(ids::EditPaste));
        QVERIFY(!x.Enabled(ids::EditCut));
        QVERIFY(!x.Enabled(ids::ClearCells));
        QVERIFY(!x.Enabled(ids::SmartFill));
        QVERIFY(!x.Enabled(ids::InsertRow));
        QVERIFY(x.Enabled(ids::EditCopy));  // reading is allowed
        // Even when reached directly, nothing is written.
        for (int c : {ids::EditPaste, ids::EditCut, ids::ClearCells, ids::SmartFill, ids::InsertRow,
                      ids::DeleteRow})
            g.OnCommand(c);
        QCOMPARE(x.At(1, 1), QStringLiteral("R1"));
        QCOMPARE(x.At(1, 2), QStringLiteral("2"));
        QCOMPARE(x.At(2, 1), QString());
        // No undo step exists afterwards, so none of the refused commands recorded a snapshot.
        QVERIFY(!g.CanUndo());
        QVERIFY(!p.IsModified());
        QVERIFY(prompts.messages.empty());
    }

    void AnotherSystemDiscardsTheSnapshots() {
        RecordingPrompts prompts;
        Fixture x(201);
        const int first = x.id;
        x.Type(1, 1, QStringLiteral("J1"));
        x.Run(ids::EditUndo);
        x.Run(ids::EditRedo);
        // After undo, redo, undo, a redo is pending, so the check below can see it dropped.
        x.Run(ids::EditUndo);
        QVERIFY(x.Grid().CanRedo());
        // Adding another system switches the grid to it and drops both snapshots.
        x.frame->TreePane().OnAddSystem(401);
        QVERIFY(!x.Grid().CanUndo());
        QVERIFY(!x.Grid().CanRedo());
        QVERIFY(!x.Enabled(ids::EditRedo));
        // Back on the first system, its edits are not undone either.
        x.frame->TreePane().Tree().setCurrentItem(x.frame->TreePane().ItemOf(first));
        QCOMPARE(x.frame->Panes().ShownId(), first);
        QVERIFY(!x.Enabled(ids::EditUndo));
        QVERIFY(!x.Enabled(ids::EditRedo));
    }

    void CommandsNeedTheCalcTab() {
        RecordingPrompts prompts;
        Fixture x(201);
        // The Type gives an undo step, the clipboard text gives paste something to paste, and the
        // 2 by 2 selection enables the block commands.
        x.Type(1, 1, QStringLiteral("A"));
        SetClipboard(QStringLiteral("B"));
        x.Select(1, 1, 2, 2);
        const int all[] = {ids::EditUndo, ids::EditCut, ids::EditCopy, ids::EditPaste,
                           ids::ClearCells, ids::SmartFill, ids::InsertRow, ids::DeleteRow};
        for (int c : all) QVERIFY2(x.Enabled(c), qPrintable(QString::number(c)));
        // Every grid command is disabled while tab 1 is shown and enabled again on tab 0.
        x.frame->TreePane().SetTab(1);
        for (int c : all) QVERIFY2(!x.Enabled(c), qPrintable(QString::number(c)));
        x.frame->TreePane().SetTab(0);
        QVERIFY(x.Enabled(ids::SmartFill));
    }

    void ContextMenuOffersTheGridCommands() {
        RecordingPrompts prompts;
        Fixture x(201);
        x.Type(1, 1, QStringLiteral("A"));
        x.Select(1, 1, 1, 1);
        // The menu is returned for the caller to own, while its parent widget is the frame.
        std::unique_ptr<QMenu> menu = x.Grid().BuildContextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("网格"));
        QCOMPARE(menu->parentWidget(), x.frame.get());
        QStringList texts;
        QList<int> commands;
        for (QAction* a : menu->actions()) {
            texts << (a->isSeparator() ? QString() : a->text());
            // Separators are recorded as an empty text and command 0, so the positions line up in
            // both comparisons.
            commands << (a->isSeparator() ? 0 : a->data().toInt());
            if (!a->isSeparator())
                QCOMPARE(a->isEnabled(), x.frame->Action(a->data().toInt())->isEnabled());
        }
        QCOMPARE(texts, QStringList({"撤消(&U)", "重做(&R)", "", "剪切(&T)", "复制(&C)", "粘贴(&P)",
                                     "删除(&D)", "", "智能填充"}));
        QCOMPARE(commands, QList<int>({57643, 57644, 0, 57635, 57634, 57637, 32832, 0, 32825}));
        // Its items run the window's commands.
        menu->actions()[0]->trigger();
        QCOMPARE(x.At(1, 1), QString());
        // The frame's action text carries its shortcut after a tab, while the menu item text has
        // none.
        QCOMPARE(x.frame->Action(ids::EditUndo)->text(), QStringLiteral("撤消(&U)\tCtrl+Z"));
    }

    void KeysReachTheGridCommands() {
        RecordingPrompts prompts;
        Fixture x(201);
        // Shortcuts only reach the grid once the frame is the active window.
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        CSegmentGrid& g = x.Grid();
        g.setFocus();
        g.SetItemText(1, 1, QStringLiteral("A"));
        g.SetItemText(1, 2, QStringLiteral("B"));
        x.Select(1, 1, 1, 2);
        // Action states are refreshed before each key so the shortcut's action is enabled for the
        // current selection and undo state.
        x.frame->UpdateCommandUI();
        QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A\tB\n"));
        x.Select(3, 1, 3, 1);
        x.frame->UpdateCommandUI();
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(x.At(3, 1), QStringLiteral("A"));
        QCOMPARE(x.At(3, 2), QStringLiteral("B"));
        x.frame->UpdateCommandUI();
        // Alt+Backspace reverts the paste, and Ctrl+R below brings it back, as the checked cells
        // show.
        QTest::keyClick(&g, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(x.At(3, 1), QString());
        x.frame->UpdateCommandUI();
        QTest::keyClick(&g, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(x.At(3, 1), QStringLiteral("A"));
    }

    void DoubleClickEditsOrEntersFixtureUnits() {
        RecordingPrompts prompts;
        {
            Fixture x(401);  // sprinklers: the cell is edited
            CSegmentGrid& g = x.Grid();
            DoubleClick(g, 2, 2);
            QVERIFY(g.IsEditing());
            // Model index (1, 1) is the double-clicked cell, row 2 column 2, which now holds the
            // editor.
            QCOMPARE(g.currentIndex(), g.Model().index(1, 1));
        }
        {
            Fixture x(141);  // cold water GB50015-2003: the fixture-unit entry
            CSegmentGrid& g = x.Grid();
            QModelIndex entered;
            int calls = 0;
            // The entry is replaced by a recorder, so the test sees which cell the double click
            // hands over and how many times.
            g.SetFixtureUnitEntry([&](CSegmentGrid&, const QModelIndex& cell) {
                entered = cell;
                ++calls;
            });
            DoubleClick(g, 3, 1);
            QCOMPARE(calls, 1);
            // Model index (2, 0) is grid row 3, column 1: the double-clicked cell.
            QCOMPARE(entered, g.Model().index(2, 0));
            QVERIFY(!g.IsEditing());
        }
        {
            Fixture x(201);  // building sewage: the calculator with the drainage table
            CSegmentGrid& g = x.Grid();
            QString caption, firstColumn;
            // The zero-delay timer fires inside the event loop of the modal dialog opened by the
            // double click, reads it and rejects it so the click returns.
            QTimer::singleShot(0, [&] {
                auto* dlg = qobject_cast<CFixtureUnitDlg*>(QApplication::activeModalWidget());
                // Without the dialog, caption and firstColumn stay empty and the comparisons below
                // fail.
                if (!dlg) return;
                caption = dlg->windowTitle();
                firstColumn = dlg->FixtureList()->headerItem()->text(0);
                dlg->reject();
            });
            DoubleClick(g, 1, 3);
            QCOMPARE(caption, QStringLiteral("当量计算"));
            QCOMPARE(firstColumn, QStringLiteral("卫生器具名称"));
            QVERIFY(!g.IsEditing());
        }
    }
};

VEXAL_UI_TEST_MAIN(TestSegmentGrid)
#include "test_segment_grid.moc"

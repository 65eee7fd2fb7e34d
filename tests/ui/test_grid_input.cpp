// Typed input lands in the cell the user is on, whatever the timing of the
// clicks and whichever way the editor was opened: driven by mouse and key
// events as a user makes them (clicks with pauses, keys sent to the widget
// that has the focus), over a column whose other cells start with the typed
// characters, so a type-ahead jump or an editor opened elsewhere shows.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <map>

#include "ui_test_support.h"
#include "workspace/main_frame.h"
#include "workspace/dorun_view.h"
#include "workspace/segment_grid.h"

namespace {

struct Fixture {
    Fixture() {
        frame = std::make_unique<CMainFrame>();
        frame->show();
        frame->TreePane().OnAddSystem(401);  // sprinklers: a double click edits
        frame->Project().SetModified(false);
        // Column 3: every cell but the one typed into begins with a typed character.
        const char* values[] = {"2", "3", "5", "55", ".5", "7", "8"};
        for (int r = 1; r <= 7; ++r) Grid().SetItemText(r, 3, QString::fromLatin1(values[r - 1]));
    }
    CSegmentGrid& Grid() { return frame->GridPane().Grid(); }
    QString At(int row, int column) { return Grid().GetItemText(row, column); }
    QPoint Centre(int row, int column) {
        return Grid().visualRect(Grid().Model().index(row - 1, column - 1)).center();
    }
    void Click(int row, int column) {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Centre(row, column), 20);
    }
    void DoubleClick(int row, int column) {
        QWidget* v = Grid().viewport();
        const QPoint at = Centre(row, column);
        QTest::mousePress(v, Qt::LeftButton, {}, at, 20);
        QTest::mouseRelease(v, Qt::LeftButton, {}, at, 10);
        QTest::mousePress(v, Qt::LeftButton, {}, at, 10);
        QTest::mouseDClick(v, Qt::LeftButton, {}, at, 0);
        QTest::mouseRelease(v, Qt::LeftButton, {}, at, 10);
    }
    // Each key goes where the application would send it: the focus widget.
    // A key may close the editor it went to, so the release goes only to a
    // widget that still exists.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QPointer<QWidget> target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyPress(target, key, modifiers, 30);
        if (target) QTest::keyRelease(target, key, modifiers);
    }
    void Type(const QString& text) {
        for (QChar c : text) {
            QPointer<QWidget> target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyPress(target, c.toLatin1(), {}, 30);
            if (target) QTest::keyRelease(target, c.toLatin1(), {});
        }
    }
    // Column 3 of rows 1..7: the typed rows hold what was typed, the others
    // what they were set up with.
    void ExpectColumn(const std::map<int, QString>& typed) {
        const char* values[] = {"2", "3", "5", "55", ".5", "7", "8"};
        for (int r = 1; r <= 7; ++r) {
            const auto it = typed.find(r);
            const QString want = it != typed.end() ? it->second : QString::fromLatin1(values[r - 1]);
            QVERIFY2(At(r, 3) == want,
                     qPrintable(QStringLiteral("row %1 holds '%2', expected '%3'").arg(r).arg(At(r, 3), want)));
        }
    }
    void Settle() { QTRY_VERIFY(!Grid().IsEditing()); }

    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

class TestGridInput : public QObject {
    Q_OBJECT
private slots:
    void init() {
        TemporarySettings::Clear();
        QApplication::clipboard()->clear();
    }

    // Click, pause, click the same cell again, type at once (or press F2
    // first): the second click must not leave the keys to a search.
    void SecondClickOnTheSameCellThenTyping_data() {
        QTest::addColumn<bool>("f2");
        QTest::newRow("typing") << false;
        QTest::newRow("F2 then typing") << true;
    }
    void SecondClickOnTheSameCellThenTyping() {
        QFETCH(bool, f2);
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(2, 3);
        QTest::qWait(1000);
        x.Click(2, 3);
        if (f2) {
            x.Key(Qt::Key_F2);
            x.Key(Qt::Key_A, Qt::ControlModifier);
        }
        x.Type(QStringLiteral("5.5"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("5.5")}});
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(2, 2));  // Enter moved down
        QVERIFY(x.frame->Project().IsModified());
        QVERIFY(prompts.messages.empty());
    }

    // Keys on a read-only grid (a result) neither edit nor move the cell.
    void TypingOnAResultMovesNothing() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Grid().Model().SetEditable(false);
        x.Click(2, 3);
        x.Type(QStringLiteral("5"));
        QVERIFY(!x.Grid().IsEditing());
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 2));
        x.ExpectColumn({});
    }

    // The same, but typing after the editor of the second click has opened;
    // and a first click followed by typing.
    void TypingAfterAPauseOrRightAfterTheFirstClick() {
        RecordingPrompts prompts;
        {
            Fixture x;
            QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
            x.Click(2, 3);
            QTest::qWait(1000);
            x.Click(2, 3);
            QTest::qWait(1000);
            QVERIFY(x.Grid().IsEditing());
            x.Key(Qt::Key_A, Qt::ControlModifier);  // the editor's own select-all
            x.Type(QStringLiteral("5.5"));
            x.Key(Qt::Key_Return);
            x.Settle();
            x.ExpectColumn({{2, QStringLiteral("5.5")}});
        }
        {
            Fixture x;
            QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
            x.Click(6, 3);
            x.Type(QStringLiteral("55"));
            x.Key(Qt::Key_Return);
            x.Settle();
            x.ExpectColumn({{6, QStringLiteral("55")}});
        }
    }

    // A printable key on a selected cell edits it, however the cell was
    // reached; Enter moves down, so typing again edits the next row.
    void KeyboardReachedCellTakesTheKeys() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(1, 3);
        x.Key(Qt::Key_Down);
        x.Type(QStringLiteral(".55"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral(".55")}});
        x.Type(QStringLiteral("5"));
        x.Key(Qt::Key_Enter);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral(".55")}, {3, QStringLiteral("5")}});
    }

    void DoubleClickAndF2EditTheCellUnderThem() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.DoubleClick(2, 3);
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_A, Qt::ControlModifier);
        x.Type(QStringLiteral("5.5"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("5.5")}});
        // A pause after the double click (the time a single click would wait)
        // does not open a second editor or move the cell.
        x.DoubleClick(2, 3);
        QTest::qWait(800);
        x.Key(Qt::Key_End);
        x.Type(QStringLiteral("5"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("5.55")}});

        // Enter moved down: F2 edits row 3.
        x.Key(Qt::Key_F2);
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_End);
        x.Key(Qt::Key_Backspace);
        x.Type(QStringLiteral("7"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("5.55")}, {3, QStringLiteral("7")}});
    }

    // Tab and the arrow keys commit the edited cell and move on; what is
    // typed next goes into the cell they moved to.
    void TabAndArrowsWhileEditing() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(2, 2);
        x.Type(QStringLiteral("B"));
        x.Key(Qt::Key_Tab);  // on to (2, 3), which opens for editing
        x.Type(QStringLiteral("5.5"));
        x.Key(Qt::Key_Down);
        x.Type(QStringLiteral("9"));
        x.Key(Qt::Key_Up);
        x.Key(Qt::Key_Escape);
        x.Settle();
        QCOMPARE(x.At(2, 2), QStringLiteral("B"));
        x.ExpectColumn({{2, QStringLiteral("5.5")}, {3, QStringLiteral("9")}});
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 2));
        QVERIFY(!x.Grid().IsEditing());
    }

    // The spreadsheet keys of an entry (an edit started by typing): each key
    // commits what was typed and moves; typing again starts the next entry
    // in the cell it moved to.
    void EntryKeysCommitAndMove_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << 4 << 3;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 4 << 3;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << shift << 2 << 3;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 4 << 3;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 2 << 3;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 3 << 4;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 3 << 2;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 3 << 4;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << 3 << 2;
    }
    void EntryKeysCommitAndMove() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(3, 3);
        x.Type(QStringLiteral("81"));
        x.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        x.Settle();
        QCOMPARE(x.At(3, 3), QStringLiteral("81"));
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(row - 1, column - 1));
        const QString before = x.At(row, column);
        x.Type(QStringLiteral("92"));
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_Return);
        x.Settle();
        QCOMPARE(x.At(row, column), QStringLiteral("92"));
        QCOMPARE(x.At(3, 3), QStringLiteral("81"));
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(row, column - 1));
        QVERIFY(before != QStringLiteral("92"));
        QVERIFY(prompts.messages.empty());
    }

    // Without an edit open the same keys only move.
    void KeysMoveWithoutAnEdit() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(3, 3);
        x.Key(Qt::Key_Return);
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(3, 2));
        x.Key(Qt::Key_Return, Qt::ShiftModifier);
        x.Key(Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 2));
        x.Key(Qt::Key_Tab);
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 3));
        x.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 2));
        QVERIFY(!x.Grid().IsEditing());
        x.ExpectColumn({});
        QVERIFY(!x.frame->Project().IsModified());
    }

    // F2 and a double click start an edit of the text that is there: the
    // arrows Left and Right move the caret, Enter commits and moves down.
    void EditKeysMoveTheCaret() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Click(3, 3);  // holds "5"
        x.Key(Qt::Key_F2);
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_End);
        x.Key(Qt::Key_Left);
        x.Type(QStringLiteral("1"));
        x.Key(Qt::Key_Right);
        x.Type(QStringLiteral("2"));
        x.Key(Qt::Key_Return);
        x.Settle();
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(3, 2));

        x.DoubleClick(5, 3);  // holds ".5"
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_Home);
        x.Type(QStringLiteral("0"));
        x.Key(Qt::Key_Right);
        x.Key(Qt::Key_Left);
        x.Key(Qt::Key_Return, Qt::ShiftModifier);
        x.Settle();
        x.ExpectColumn({{3, QStringLiteral("152")}, {5, QStringLiteral("0.5")}});
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(3, 2));
        QVERIFY(prompts.messages.empty());
    }

    // Delete clears every selected cell as one edit, which one undo takes
    // back; Backspace starts an entry with an empty text; Esc abandons an
    // entry and leaves the cell as it was.
    void DeleteBackspaceAndEscape() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        x.Grid().SetItemText(3, 4, QStringLiteral("9"));
        x.Click(2, 3);
        x.Key(Qt::Key_Down, Qt::ShiftModifier);
        x.Key(Qt::Key_Right, Qt::ShiftModifier);
        x.Key(Qt::Key_Delete);
        QVERIFY(!x.Grid().IsEditing());
        x.ExpectColumn({{2, QString()}, {3, QString()}});
        QCOMPARE(x.At(3, 4), QString());
        QVERIFY(x.frame->Project().IsModified());
        QVERIFY(x.Grid().CanUndo());
        x.Grid().Undo();
        x.ExpectColumn({});
        QCOMPARE(x.At(3, 4), QStringLiteral("9"));

        x.Click(4, 3);  // holds "55"
        x.Key(Qt::Key_Backspace);
        QVERIFY(x.Grid().IsEditing());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString());
        x.Type(QStringLiteral("7"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{4, QStringLiteral("7")}});
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(4, 2));

        x.Type(QStringLiteral("66"));  // row 5, ".5"
        x.Key(Qt::Key_Escape);
        x.Settle();
        x.ExpectColumn({{4, QStringLiteral("7")}});
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(4, 2));
        x.Key(Qt::Key_Backspace);
        x.Key(Qt::Key_Escape);
        x.Settle();
        x.ExpectColumn({{4, QStringLiteral("7")}});
        QVERIFY(prompts.messages.empty());
    }

    // Paste while a cell is being edited goes into that cell's text.
    void PasteWhileEditing() {
        RecordingPrompts prompts;
        Fixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.frame.get()));
        QApplication::clipboard()->setText(QStringLiteral("8.25"));
        x.Click(2, 3);
        x.Key(Qt::Key_F2);
        x.Key(Qt::Key_A, Qt::ControlModifier);
        x.Key(Qt::Key_V, Qt::ControlModifier);
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("8.25")}});
        x.Key(Qt::Key_F2);
        x.Key(Qt::Key_End);
        x.Key(Qt::Key_Insert, Qt::ShiftModifier);
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("8.25")}, {3, QStringLiteral("58.25")}});
        QVERIFY(prompts.messages.empty());
    }
};

VEXAL_UI_TEST_MAIN(TestGridInput)
#include "test_grid_input.moc"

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
        QCOMPARE(x.Grid().currentIndex(), x.Grid().Model().index(1, 2));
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
    // reached; Enter keeps the cell, so typing again edits it again.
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
        x.ExpectColumn({{2, QStringLiteral("5")}});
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

        x.Key(Qt::Key_F2);
        QVERIFY(x.Grid().IsEditing());
        x.Key(Qt::Key_End);
        x.Key(Qt::Key_Backspace);
        x.Type(QStringLiteral("7"));
        x.Key(Qt::Key_Return);
        x.Settle();
        x.ExpectColumn({{2, QStringLiteral("5.57")}});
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
        x.ExpectColumn({{2, QStringLiteral("8.258.25")}});
        QVERIFY(prompts.messages.empty());
    }
};

VEXAL_UI_TEST_MAIN(TestGridInput)
#include "test_grid_input.moc"

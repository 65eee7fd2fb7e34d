// The dialog "界面设置": range checks with their messages and reset values,
// "缺省", and OK storing, applying and writing the values.
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include "ui_test_support.h"
#include "workspace/interface_set_dlg.h"
#include "workspace/main_frame.h"
#include "workspace/segment_grid.h"
#include "workspace/dorun_view.h"

namespace {
// The dialog checks a field when it loses focus; sending this event runs that check without a
// shown window or real keyboard focus.
void LeaveField(QLineEdit* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}
}  // namespace

class TestInterfaceSetDlg : public QObject {
    Q_OBJECT
private slots:
    // Stored settings are cleared before each test, so values written by one test, such as the
    // restart test below, cannot change the defaults another test expects.
    void init() { TemporarySettings::Clear(); }

    // Each row gives a field label, the text typed into it, the expected warning and the text the
    // field is reset to. The rows cover a value below the minimum (5 < 10), values above the
    // maximum (200 > 100, 301 > 300) and text that is not a number ("x"). The reset value is the
    // field's default, not the nearest bound: rows falls back to 200, not 10.
    void OutOfRangeValuesAreReset_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rows") << "网格行数:" << "5" << "网格行数: 10 - 1000" << "200";
        QTest::newRow("caption") << "标题高度:" << "200" << "标题高度: 8 - 100" << "28";
        QTest::newRow("left") << "左部空间:" << "301" << "左部空间: 30 - 300" << "155";
        QTest::newRow("up") << "上部空间:" << "x" << "上部空间: 30 - 250" << "98";
    }
    void OutOfRangeValuesAreReset() {
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        RecordingPrompts prompts;
        CInterfaceSetDlg dlg(vexal::InterfaceSettings{});
        QCOMPARE(dlg.windowTitle(), QStringLiteral("界面设置"));
        // Field finds the edit by its label text, so the label must match exactly, trailing colon
        // included.
        QLineEdit* e = dlg.Field(label.toUtf8().constData());
        QVERIFY(e);
        e->setText(typed);
        LeaveField(e);
        // Exactly one warning is expected. Writing the reset text back must not raise a second
        // one.
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("界面设置"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].text, message);
        QCOMPARE(e->text(), shown);
        // A value in range passes silently.
        e->setText(QStringLiteral("50"));
        LeaveField(e);
        QCOMPARE(prompts.messages.size(), size_t{1});
    }

    // Defaults overwrites even a value passed to the constructor (222 becomes 155). OK then reads
    // the fields back, so a field edited after Defaults (grid height 24) is stored too.
    void DefaultsButtonAndOk() {
        RecordingPrompts prompts;
        vexal::InterfaceSettings s;
        s.leftSpace = 222;
        CInterfaceSetDlg dlg(s);
        QCOMPARE(dlg.Field("左部空间:")->text(), QStringLiteral("222"));
        dlg.DefaultsButton()->click();
        QCOMPARE(dlg.Field("左部空间:")->text(), QStringLiteral("155"));
        QCOMPARE(dlg.Field("上部空间:")->text(), QStringLiteral("98"));
        QCOMPARE(dlg.Field("网格行数:")->text(), QStringLiteral("200"));
        dlg.Field("网格高度:")->setText(QStringLiteral("24"));
        dlg.OkButton()->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.Values().leftSpace, 155);
        QCOMPARE(dlg.Values().gridHeight, 24);
    }

    void OkNeverTakesAnOutOfRangeValue() {
        RecordingPrompts prompts;
        CInterfaceSetDlg dlg(vexal::InterfaceSettings{});
        dlg.Field("网格行数:")->setText(QStringLiteral("5"));
        dlg.accept();  // Enter on the default button leaves no field
        // accept runs the same check. There is one warning, the dialog stays rejected, and the
        // field shows the default 200 instead of 5.
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.Field("网格行数:")->text(), QStringLiteral("200"));
    }

    // One frame applies and writes the settings, then closes. A second frame must read back the
    // same values.
    void SettingsSurviveARestart() {
        RecordingPrompts prompts;
        {
            CMainFrame f;
            f.show();
            // Adding a system gives the frame a grid whose rows and heights can be measured.
            f.TreePane().OnAddSystem(141);
            vexal::InterfaceSettings s = f.Settings().interface;
            s.rowNumber = 30;
            s.gridHeight = 22;
            s.captionHeight = 40;
            s.leftSpace = 210;
            s.upSpace = 120;
            f.ApplyInterfaceSettings(s);
            // The grid holds rowNumber + 1 rows (30 gives 31). Row 0 takes the caption height 40,
            // not the grid height 22.
            QCOMPARE(f.GridPane().Grid().GetRowCount(), 31);
            QCOMPARE(f.GridPane().Grid().RowHeight(0), 40);
            QCOMPARE(f.MainSplitter().sizes().value(0), 210);
            QCOMPARE(f.RightSplitter().sizes().value(0), 120);
            // The added system makes close ask to save. Answering No lets the frame close without
            // a file dialog.
            prompts.answers = {QMessageBox::No};
            QVERIFY(f.close());
        }
        CMainFrame again;
        again.show();
        const vexal::InterfaceSettings& s = again.Settings().interface;
        QCOMPARE(s.rowNumber, 30);
        QCOMPARE(s.gridHeight, 22);
        QCOMPARE(s.captionHeight, 40);
        QCOMPARE(s.leftSpace, 210);
        QCOMPARE(s.upSpace, 120);
        // gridWidth was never changed in s, so it must come back unchanged as 60.
        QCOMPARE(s.gridWidth, 60);
        QCOMPARE(again.MainSplitter().sizes().value(0), 210);
    }
};

VEXAL_UI_TEST_MAIN(TestInterfaceSetDlg)
#include "test_interface_set_dlg.moc"

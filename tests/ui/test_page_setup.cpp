// The page setup sheet "页面设置": length checks on leaving a field, the spin
// buttons, "缺 省", the enabling rules, the font list, and OK/Cancel.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "print/font_name_combo.h"
#include "print/length_field_edit.h"
#include "print/print_font.h"
#include "print/page_settings_store.h"
#include "print/page_setup_sheet.h"
#include "ui_test_support.h"
#include "workspace/main_frame.h"

namespace {

// Sends the focus-out straight to the field, so its leave check runs without showing a window or
// moving focus to another widget.
void LeaveField(QWidget* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}

// Reads a key under PageSet/ as a string, so lengths compare as their shown texts and the other
// settings as digits.
QString Stored(const char* key) {
    return TemporarySettings::Get(QStringLiteral("PageSet/") + QString::fromUtf8(key)).toString();
}

// Raised only after the modal sheet has been found, so comparing it before and after a command
// proves that the command opened a sheet and it was answered.
int g_answered = 0;  // sheets answered by AnswerSheet

// Answers the sheet the next command opens: `edit` changes it, then OK or Cancel.
template <typename Edit>
void AnswerSheet(Edit edit, bool ok) {
    // The zero timer fires once an event loop turns, which is inside the sheet's modal loop;
    // AnswerSheet must therefore be called before the command that opens the sheet, or the timer
    // fires with no sheet open.
    QTimer::singleShot(0, [edit, ok] {
        // A failed QVERIFY here returns only from the lambda, leaving g_answered unchanged; the
        // caller's comparison of the count then fails.
        auto* sheet = qobject_cast<CPageSet*>(QApplication::activeModalWidget());
        QVERIFY(sheet);
        ++g_answered;
        // The edits are made before the button click, so OK runs its checks on the edited fields.
        edit(*sheet);
        (ok ? sheet->OkButton() : sheet->CancelButton())->click();
    });
}

}  // namespace

// Tests the page setup sheet alone, built from a PageSettings value, and through the main frame's
// command, whose OK writes the settings under PageSet/ keys and whose Cancel writes nothing.
class TestPageSetup : public QObject {
    Q_OBJECT
private slots:
    // Clears the stored PageSet keys, so a slot that writes them cannot change the defaults or the
    // missing-key checks of a later slot.
    void init() { TemporarySettings::Clear(); }

    // Default settings show margins with one decimal and text-grid lengths with two, each followed
    // by the unit.
    void SheetPagesAndTitles() {
        CPageSet sheet{vexal::PageSettings{}};
        QCOMPARE(sheet.windowTitle(), QStringLiteral("页面设置"));
        QCOMPARE(sheet.Tabs()->count(), 3);
        QCOMPARE(sheet.Tabs()->tabText(0), QStringLiteral("页边距"));
        QCOMPARE(sheet.Tabs()->tabText(1), QStringLiteral("页眉页脚"));
        QCOMPARE(sheet.Tabs()->tabText(2), QStringLiteral("文字网格"));
        // No Apply button: OK and Cancel only.
        QStringList buttons;
        // findChildren searches every level, so the parent test keeps only the sheet's own buttons
        // and leaves out the buttons inside the pages.
        for (QPushButton* b : sheet.findChildren<QPushButton*>())
            if (b->parent() == &sheet) buttons << b->text();
        QCOMPARE(buttons, QStringList({"确定", "取消"}));
        // The settings are shown as texts with their unit.
        QCOMPARE(sheet.Field(QStringLiteral("上边距:"))->text(), QStringLiteral("2.5 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("左边距:"))->text(), QStringLiteral("3.2 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("字高:"))->text(), QStringLiteral("0.30 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("网格宽度:"))->text(), QStringLiteral("1.00 厘米"));
        QCOMPARE(sheet.TextGridPage()->FontList()->Name(), QStringLiteral("宋体"));
        QCOMPARE(sheet.HeaderFooterPage()->FooterContent()->currentIndex(), 4);
        QCOMPARE(sheet.HeaderFooterPage()->FooterContent()->itemText(3), QStringLiteral("时间(右)"));
        QVERIFY(sheet.MarginPage()->BindingRadio(0)->isChecked());
        QCOMPARE(sheet.MarginPage()->BindingRadio(1)->text(), QStringLiteral("左恻"));
    }

    // In each row the last column is the field's text after leaving it; for a rejected value it is
    // not the typed text. For example, left margin 0 is below 0.1, so a warning comes and the
    // field ends as "1.2 厘米".
    void LeavingALengthChecksIt_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");  // empty: accepted silently
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("top 12") << "上边距:" << "12" << "页边距"
                                << "上边距范围: 0.1 厘米 - 10.0 厘米。" << "2.5 厘米";
        // Accepted values are rewritten with the page's precision and unit: 3.25 becomes "3.2 厘米",
        // 0.05 stays "0.05 厘米", and a typed "0 厘米" with its unit is accepted as "0.0 厘米".
        QTest::newRow("top 3.25") << "上边距:" << "3.25" << "" << "" << "3.2 厘米";
        QTest::newRow("left 0") << "左边距:" << "0" << "页边距"
                                << "左边距范围: 0.1 厘米 - 10.0 厘米。" << "1.2 厘米";
        QTest::newRow("gutter 0") << "装订线:" << "0 厘米" << "" << "" << "0.0 厘米";
        QTest::newRow("footer 11") << "页脚距底:" << "11" << "页眉页脚"
                                   << "页脚距底范围: 0.0 厘米 - 10.0 厘米。" << "1.7厘米";
        QTest::newRow("height 0.05") << "字高:" << "0.05" << "" << "" << "0.05 厘米";
        QTest::newRow("height 0.3") << "字高:" << "0.3" << "" << "" << "0.30 厘米";
        QTest::newRow("height 2.5") << "字高:" << "2.5" << "文字网格"
                                    << "字高范围: 0.00 厘米 - 2.00 厘米。" << "0.25 厘米";
        QTest::newRow("row 0.2") << "网格高度:" << "0.2" << "文字网格"
                                 << "网格高度范围: 0.25 厘米 - 4.00 厘米。" << "0.50 厘米";
        QTest::newRow("width x") << "网格宽度:" << "x" << "文字网格"
                                 << "网格宽度范围: 0.50 厘米 - 8.00 厘米。" << "1.00 厘米";
    }
    // A rejected value gives exactly one warning, whose caption is the title of the field's page
    // and whose text gives the field's range.
    void LeavingALengthChecksIt() {
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        RecordingPrompts prompts;
        CPageSet sheet{vexal::PageSettings{}};
        QLineEdit* e = sheet.Field(label);
        QVERIFY(e);
        e->setText(typed);
        LeaveField(e);
        QCOMPARE(e->text(), shown);
        if (caption.isEmpty()) {
            QCOMPARE(prompts.messages.size(), size_t{0});
            return;
        }
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].caption, caption);
        QCOMPARE(prompts.messages[0].text, message);
    }

    // The spin value counts tenths for margins, so 3.2 is 32, and an up click rewrites the text
    // with its unit. A text of 50 would be 500, beyond 1..100, so the spin stays at 33. At 1 a
    // down click changes nothing and leaves the text as typed.
    void SpinButtonsFollowAndRewriteTheText() {
        RecordingPrompts prompts;
        CPageSet sheet{vexal::PageSettings{}};
        LengthFieldEdit* top = sheet.MarginPage()->Field(QStringLiteral("上边距:"));
        QCOMPARE(top->Spin()->Value(), 25);
        top->Edit()->setText(QStringLiteral("3.2"));
        QCOMPARE(top->Spin()->Value(), 32);  // tenths
        top->Spin()->UpButton()->click();
        QCOMPARE(top->Edit()->text(), QStringLiteral("3.3 厘米"));
        // A value the spin cannot show leaves it where it was.
        top->Edit()->setText(QStringLiteral("50"));
        QCOMPARE(top->Spin()->Value(), 33);
        top->Edit()->setText(QStringLiteral("0.1"));
        top->Spin()->DownButton()->click();  // at the bottom of 1..100
        QCOMPARE(top->Edit()->text(), QStringLiteral("0.1"));

        // The font height counts hundredths: 0.05 is 5, an up click gives 6, and StepBy(10) gives
        // 16, shown as "0.16 厘米".
        LengthFieldEdit* height = sheet.TextGridPage()->Field(QStringLiteral("字高:"));
        height->Edit()->setText(QStringLiteral("0.05"));
        QCOMPARE(height->Spin()->Value(), 5);  // hundredths
        height->Spin()->UpButton()->click();
        QCOMPARE(height->Edit()->text(), QStringLiteral("0.06 厘米"));
        height->Spin()->StepBy(10);
        QCOMPARE(height->Edit()->text(), QStringLiteral("0.16 厘米"));
        QCOMPARE(prompts.messages.size(), size_t{0});
    }

    // Each page's defaults button resets only its own page. After the margin page's button, the
    // header distance and font height keep the values of s until their own pages' buttons are
    // clicked. Field finds a field by its label on any page.
    void DefaultsButtonSetsItsPageOnly() {
        vexal::PageSettings s;
        s.upMargin = 5;
        s.leftMargin = 4;
        s.bingTopRadio = 1;
        s.headerCheck = 0;
        s.fooderIndex = 0;
        s.headerToTop = 3;
        s.fontSize = 0.5;
        s.rowSpacingIndex = 8;
        s.printFontName = "Noto Sans CJK SC";
        CPageSet sheet(s);
        sheet.MarginPage()->DefaultsButton()->click();
        QCOMPARE(sheet.Field(QStringLiteral("上边距:"))->text(), QStringLiteral("2.5 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("左边距:"))->text(), QStringLiteral("1.2 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("装订线:"))->text(), QStringLiteral("0.0 厘米"));
        QVERIFY(sheet.MarginPage()->BindingRadio(0)->isChecked());
        QCOMPARE(sheet.Field(QStringLiteral("页眉距顶:"))->text(), QStringLiteral("3.0 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("字高:"))->text(), QStringLiteral("0.50 厘米"));

        CPageHeaderFooder* hf = sheet.HeaderFooterPage();
        hf->DefaultsButton()->click();
        QVERIFY(hf->HeaderCheck()->isChecked() && hf->FooterCheck()->isChecked());
        QCOMPARE(hf->HeaderContent()->currentIndex(), 1);
        QCOMPARE(hf->FooterContent()->currentIndex(), 4);
        QCOMPARE(hf->TimeContent()->currentIndex(), 1);
        QCOMPARE(hf->NumberContent()->currentIndex(), 1);
        QCOMPARE(sheet.Field(QStringLiteral("页眉距顶:"))->text(), QStringLiteral("1.5 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("页脚距底:"))->text(), QStringLiteral("1.7 厘米"));

        CPageTextGrid* tg = sheet.TextGridPage();
        tg->DefaultsButton()->click();
        QCOMPARE(tg->FontList()->Name(), QStringLiteral("宋体"));
        QCOMPARE(tg->RowSpacing()->currentIndex(), 1);
        QCOMPARE(sheet.Field(QStringLiteral("字高:"))->text(), QStringLiteral("0.30 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("设定值:"))->text(), QStringLiteral("0.15 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("网格高度:"))->text(), QStringLiteral("0.50 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("网格宽度:"))->text(), QStringLiteral("1.00 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("系统间隔:"))->text(), QStringLiteral("0.50 厘米"));
        QCOMPARE(sheet.Field(QStringLiteral("左边距:"))->text(), QStringLiteral("1.2 厘米"));
    }

    // The footer content chooses which of the time and number lists is usable: index 3 disables
    // the number list and index 1 the time list. Unchecking the footer disables its distance and
    // all three lists but leaves the header alone.
    void EnablingRules() {
        CPageSet sheet{vexal::PageSettings{}};
        CPageHeaderFooder* hf = sheet.HeaderFooterPage();
        QWidget* headerToTop = hf->Field(QStringLiteral("页眉距顶:"));
        QWidget* footerToBottom = hf->Field(QStringLiteral("页脚距底:"));
        QVERIFY(headerToTop->isEnabled() && hf->HeaderContent()->isEnabled());
        QVERIFY(hf->TimeContent()->isEnabled() && hf->NumberContent()->isEnabled());
        hf->FooterContent()->setCurrentIndex(3);  // "时间(右)"
        QVERIFY(!hf->NumberContent()->isEnabled());
        QVERIFY(hf->TimeContent()->isEnabled());
        hf->FooterContent()->setCurrentIndex(1);  // "页码(右)"
        QVERIFY(hf->NumberContent()->isEnabled());
        QVERIFY(!hf->TimeContent()->isEnabled());
        hf->FooterCheck()->setChecked(false);
        for (QWidget* w : {footerToBottom, static_cast<QWidget*>(hf->FooterContent()),
                           static_cast<QWidget*>(hf->TimeContent()),
                           static_cast<QWidget*>(hf->NumberContent())})
            QVERIFY(!w->isEnabled());
        QVERIFY(headerToTop->isEnabled());
        hf->HeaderCheck()->setChecked(false);
        QVERIFY(!headerToTop->isEnabled() && !hf->HeaderContent()->isEnabled());

        // Row spacing indices 0 to 7 keep the fixed-value field disabled; only index 8, "固定值",
        // enables it.
        CPageTextGrid* tg = sheet.TextGridPage();
        QWidget* fixed = tg->Field(QStringLiteral("设定值:"));
        for (int i = 0; i < 8; ++i) {
            tg->RowSpacing()->setCurrentIndex(i);
            QVERIFY2(!fixed->isEnabled(), qPrintable(QString::number(i)));
        }
        tg->RowSpacing()->setCurrentIndex(8);
        QCOMPARE(tg->RowSpacing()->currentText(), QStringLiteral("固定值"));
        QVERIFY(fixed->isEnabled());
    }

    // "装订线:" stands beside the taller binding-position box: its field and
    // spin buttons stay centred on its label like those of the other rows.
    void BindingFieldLinesUpWithItsLabel() {
        // The sheet must be shown and exposed before the layouts give the widgets the geometry
        // compared below.
        CPageSet sheet{vexal::PageSettings{}};
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        for (const char* name : {"上边距:", "装订线:"}) {
            QWidget* edit = sheet.Field(QString::fromUtf8(name));
            QVERIFY(edit);
            QLabel* label = nullptr;
            // The label is the one whose buddy is the edit, so each row is paired by the buddy
            // link, not by position.
            for (QLabel* l : sheet.findChildren<QLabel*>())
                if (l->buddy() == edit) label = l;
            QVERIFY(label);
            // Centres are mapped into sheet coordinates, so widgets with different parents
            // compare, within 2 pixels.
            auto centre = [&](QWidget* w) { return w->mapTo(&sheet, w->rect().center()).y(); };
            QVERIFY2(qAbs(centre(label) - centre(edit)) <= 2, name);
            auto* spin = edit->parentWidget()->findChild<SpinButton*>();
            QVERIFY(spin);
            QVERIFY2(qAbs(centre(spin) - centre(edit)) <= 2, name);
            QVERIFY2(spin->height() <= edit->height(), name);  // the arrows stay together
            // Every checked field must be as tall as the top-margin field, so the binding row
            // matches the others.
            QCOMPARE(edit->height(), sheet.Field(QStringLiteral("上边距:"))->height());
        }
    }

    // The list must hold 宋体 and every Simplified Chinese family that neither starts with '@' nor
    // is private. No item may start with '@', and each item for which StandInFor returns an empty
    // string must be an installed Simplified Chinese family.
    void FontListHoldsTheChineseFamilies() {
        FontNameCombo combo;
        QStringList items;
        for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
        QVERIFY(items.contains(QStringLiteral("宋体")));
        for (const QString& f : QFontDatabase::families(QFontDatabase::SimplifiedChinese))
            if (!f.startsWith(QLatin1Char('@')) && !QFontDatabase::isPrivateFamily(f))
                QVERIFY2(items.contains(f), qPrintable(f));
        for (const QString& item : items) {
            QVERIFY(!item.startsWith(QLatin1Char('@')));
            // The face names drawn by a stand-in are no installed family.
            if (vexal::print::StandInFor(item).isEmpty())
                QVERIFY2(QFontDatabase::writingSystems(item).contains(QFontDatabase::SimplifiedChinese),
                         qPrintable(item));
        }
        // At least two items are required; the message names the font packages that provide
        // Chinese families.
        QVERIFY2(items.size() >= 2, "fonts-noto-cjk / fonts-arphic-uming give Chinese families");

        // A typed name that is not listed gives the previous one back.
        combo.SetName(QStringLiteral("宋体"));
        // An unlisted typed name gives back the name set before it; a listed one, here the last
        // item, is taken.
        combo.setEditText(QStringLiteral("NoSuchFont"));
        emit combo.lineEdit()->editingFinished();
        QCOMPARE(combo.Name(), QStringLiteral("宋体"));
        QCOMPARE(combo.currentText(), QStringLiteral("宋体"));
        const QString other = items.back();
        combo.setEditText(other);
        emit combo.lineEdit()->editingFinished();
        QCOMPARE(combo.Name(), other);
    }

    // With the popup open and row 1 current, the preview shows that item at 28 pixels, 8 pixels
    // wider than its text; closing the popup hides it. UpdatePreview is called directly rather
    // than waiting for the timer.
    void FontPreviewFollowsTheOpenList() {
        FontNameCombo combo;
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.showPopup();
        QAbstractItemView* list = combo.view();
        list->setCurrentIndex(list->model()->index(1, 0));
        combo.UpdatePreview();  // what the 250 ms timer does
        QLabel* preview = combo.Preview();
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->text(), combo.itemText(1));
        QCOMPARE(preview->font().pixelSize(), 28);
        const QFontMetrics fm(preview->font());
        QCOMPARE(preview->width(), fm.horizontalAdvance(combo.itemText(1)) + 8);
        combo.hidePopup();
        QVERIFY(!preview->isVisible());
    }

    // accept checks every field even if none was left. System spacing 9 is above 4.00, so a
    // warning comes, the sheet stays open on tab 2, which holds that field, and the field goes
    // back to "0.50 厘米". The second accept then succeeds with 0.5.
    void OkChecksEveryFieldFirst() {
        RecordingPrompts prompts;
        CPageSet sheet{vexal::PageSettings{}};
        sheet.Field(QStringLiteral("系统间隔:"))->setText(QStringLiteral("9"));
        sheet.accept();  // Enter: the field was never left
        QVERIFY(sheet.result() != QDialog::Accepted);
        QCOMPARE(prompts.LastText(), QStringLiteral("系统间隔范围: 0.25 厘米 - 4.00 厘米。"));
        QCOMPARE(sheet.Tabs()->currentIndex(), 2);
        QCOMPARE(sheet.Field(QStringLiteral("系统间隔:"))->text(), QStringLiteral("0.50 厘米"));
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(sheet.Values().systemSpacing, 0.5);
    }

    // Cancel after edits leaves the frame's settings equal to the ones before and writes no
    // PageSet key.
    void CancelChangesNothing() {
        RecordingPrompts prompts;
        CMainFrame f;
        const vexal::PageSettings before = f.Settings().page;
        AnswerSheet(
            [](CPageSet& sheet) {
                sheet.Field(QStringLiteral("上边距:"))->setText(QStringLiteral("4.0"));
                sheet.HeaderFooterPage()->HeaderCheck()->setChecked(false);
            },
            false);
        const int answered = g_answered;
        // Action 32818 opens the sheet modally; trigger returns only after the timer's click has
        // closed it.
        f.Action(32818)->trigger();
        QCOMPARE(g_answered, answered + 1);
        QVERIFY(f.Settings().page == before);
        QVERIFY(!TemporarySettings::Get(QStringLiteral("PageSet/PM_UpMargin")).isValid());
        QVERIFY(!TemporarySettings::Get(QStringLiteral("PageSet/HF_HeaderCheck")).isValid());
        QCOMPARE(prompts.messages.size(), size_t{0});
    }

    // OK stores the edited values in the frame and writes them under PageSet/ keys. The inner
    // block destroys the first frame before a second one reads the keys back.
    void OkStoresAndWritesTheSettings() {
        RecordingPrompts prompts;
        {
            CMainFrame f;
            AnswerSheet(
                [](CPageSet& sheet) {
                    sheet.Field(QStringLiteral("上边距:"))->setText(QStringLiteral("4.0"));
                    sheet.Field(QStringLiteral("字高:"))->setText(QStringLiteral("0.05"));
                    sheet.MarginPage()->BindingRadio(1)->setChecked(true);
                    sheet.HeaderFooterPage()->HeaderCheck()->setChecked(false);
                    sheet.HeaderFooterPage()->FooterContent()->setCurrentIndex(3);
                    sheet.TextGridPage()->RowSpacing()->setCurrentIndex(8);
                    sheet.Field(QStringLiteral("设定值:"))->setText(QStringLiteral("0.4"));
                },
                true);
            const int answered = g_answered;
            f.Action(32818)->trigger();
            QCOMPARE(g_answered, answered + 1);
            const vexal::PageSettings& s = f.Settings().page;
            // Each edited value arrives: 4.0, 0.05, binding 1, header off, footer content 3, and
            // row spacing index 8 with fixed value 0.4.
            QCOMPARE(s.upMargin, 4.0);
            QCOMPARE(s.fontSize, 0.05);
            QCOMPARE(s.bingTopRadio, 1);
            QCOMPARE(s.headerCheck, 0);
            QCOMPARE(s.fooderIndex, 3);
            QCOMPARE(s.rowSpacingIndex, 8);
            QCOMPARE(s.rowSpacing, 0.4);
            QCOMPARE(s.leftMargin, 3.2);  // untouched values stay
        }
        // Lengths are written as the texts the sheet shows, the rest as integers.
        QCOMPARE(Stored("PM_UpMargin"), QStringLiteral("4.0 厘米"));
        QCOMPARE(Stored("TG_FontSize"), QStringLiteral("0.05 厘米"));
        QCOMPARE(Stored("TG_RowSpacing"), QStringLiteral("0.40 厘米"));
        QCOMPARE(Stored("HF_HeaderCheck"), QStringLiteral("0"));
        QCOMPARE(Stored("HF_FooderIndex"), QStringLiteral("3"));
        QCOMPARE(Stored("TG_PrintFontName"), QStringLiteral("宋体"));
        // The next start reads them back.
        CMainFrame again;
        QCOMPARE(again.Settings().page.upMargin, 4.0);
        QCOMPARE(again.Settings().page.fooderIndex, 3);
        QVERIFY(again.Settings().page == vexal::print::LoadPageSettings());
        QCOMPARE(prompts.messages.size(), size_t{0});
    }
};

VEXAL_UI_TEST_MAIN(TestPageSetup)
#include "test_page_setup.moc"

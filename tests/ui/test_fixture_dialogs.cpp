// The fixture-unit calculator, the Kh table and the simplified flow
// calculator as the engineer meets them: opened from the grid and the menu,
// their presets, checks and results, the write-back into the grid and its
// undo, and their settings.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "tools/fixture_icons.h"
#include "tools/fixture_unit_dlg.h"
#include "tools/hot_water_kh_dlg.h"
#include "tools/simple_flow_dlg.h"
#include "tools/tool_settings.h"
#include "tools/tool_grid.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "ui_test_support.h"
#include "workspace/command_ids.h"
#include "workspace/dorun_view.h"
#include "workspace/main_frame.h"
#include "workspace/segment_grid.h"

namespace {

// Delivers a synthetic focus-out straight to the field, so the field's leave-time check runs
// without moving the real keyboard focus; the tests that follow read the field right after this
// call.
void LeaveField(QLineEdit* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}

// setText alone does not emit textEdited, which Qt sends only for user edits, so the signal is
// raised by hand to run the handlers a typing user would trigger.
void Type(QLineEdit* e, const QString& text) {
    e->setText(text);
    emit e->textEdited(text);
}

// Acts on the modal dialog of type D once it is shown.
template <class D>
void WhenShown(std::function<void(D&)> act) {
    // The zero-delay timer fires only once the event loop runs, which happens inside the modal
    // dialog's own exec; WhenShown must therefore be called before the action that opens the
    // dialog, and the lambda then finds that dialog as the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            QFAIL("the dialog did not open");
            return;
        }
        act(*d);
    });
}

// Saves a picture of a dialog when VEXAL_SCREENSHOTS names a folder.
void Picture(QWidget& w, const char* name) {
    // An unset or empty variable turns picture saving off, so runs without the variable write no
    // files.
    const QString dir = qEnvironmentVariable("VEXAL_SCREENSHOTS");
    if (dir.isEmpty()) return;
    // The dialog is resized to its size hint before grabbing, so the picture shows its laid-out
    // size and not whatever size it had before.
    w.adjustSize();
    w.grab().save(QDir(dir).filePath(QString::fromUtf8(name) + QStringLiteral(".png")));
}

// Row and column are zero-based model indices of the tool grid, and the cell's display value is
// read as text.
QString Cell(ToolGrid* g, int row, int column) { return g->Model().index(row, column).data().toString(); }

void TypeCell(ToolGrid* g, int row, int column, const QString& text) {
    // A refused setData fails the check here; the edit goes through the model with the edit role,
    // the same role an editor commits with.
    QVERIFY(g->Model().setData(g->Model().index(row, column), text, Qt::EditRole));
}

QColor Background(ToolGrid* g, int row, int column) {
    return g->Model().index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

// The engineer picks item `index` of a combo box.
void Choose(QComboBox* combo, int index) {
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the
    // dialogs' handlers for a picked item run only because of the emit that follows.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Compares column 0 of each top-level item and returns the first match, or -1 when no item has
// that name.
int ListIndex(QTreeWidget* list, const QString& name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name) return i;
    return -1;
}

}  // namespace

class TestFixtureDialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so settings stored by one test, such as the saved Kh
    // residents or simple-flow rows, cannot change the defaults that the next test expects.
    void init() { TemporarySettings::Clear(); }

    void FixtureUnitPresetsSumAndMarkTheList() {
        // Collects the message boxes raised during the test, with caption, icon and text, so the
        // test can count them and check them.
        RecordingPrompts prompts;
        CFixtureUnitDlg dlg(*vexal::FixtureUnitFamilyOf(141));
        // For this family the Kh button is hidden, while family 341 below shows it.
        QVERIFY(!dlg.KhButton()->isVisibleTo(&dlg));
        // The list holds 30 fixtures, which is why the copied text further down has 31 lines.
        QCOMPARE(dlg.FixtureList()->topLevelItemCount(), 30);
        Choose(dlg.PresetCombo(), 1);  // 住宅
        QCOMPARE(dlg.Field(vexal::FixtureField::CalN)->text(), QStringLiteral("6.45"));
        QCOMPARE(dlg.Field(vexal::FixtureField::AllN)->text(), QStringLiteral("77.40"));
        QCOMPARE(Cell(dlg.Selection(), 1, 0), QStringLiteral("洗脸盆(混合水嘴)"));
        Picture(dlg, "fixture_units_141");
        const QTreeWidgetItem* basin = dlg.FixtureList()->topLevelItem(ListIndex(dlg.FixtureList(), QStringLiteral("洗脸盆(混合水嘴)")));
        const QTreeWidgetItem* urinal = dlg.FixtureList()->topLevelItem(ListIndex(dlg.FixtureList(), QStringLiteral("医院倒便器")));
        // The icon marks whether a listed fixture is in the selection: the basin filled in by the
        // preset gets FixtureIcon(true), and the urinal, not yet chosen, gets FixtureIcon(false).
        QCOMPARE(basin->icon(0).cacheKey(), vexal::ui::FixtureIcon(true).cacheKey());
        QCOMPARE(urinal->icon(0).cacheKey(), vexal::ui::FixtureIcon(false).cacheKey());
        // A count typed in the grid counts at Enter, which also computes Uo.
        TypeCell(dlg.Selection(), 0, 2, QStringLiteral("3"));
        // CalN moves from 6.45 to 8.45, so the count typed into row 0 changed the sum by 2.00.
        QTest::keyClick(&dlg, Qt::Key_Return);
        QCOMPARE(dlg.Field(vexal::FixtureField::CalN)->text(), QStringLiteral("8.45"));
        QCOMPARE(dlg.UoEdit()->text(), QStringLiteral("2.36"));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));  // Enter does not close
        // Adding a listed fixture changes nothing; a new one takes the first free row.
        dlg.FixtureList()->topLevelItem(ListIndex(dlg.FixtureList(), QStringLiteral("医院倒便器")))->setSelected(true);
        // The urinal lands in row 7 with 1.00 units, and its list icon switches to the chosen
        // mark.
        dlg.Button(QStringLiteral("选用->"))->click();
        QCOMPARE(Cell(dlg.Selection(), 7, 0), QStringLiteral("医院倒便器"));
        QCOMPARE(Cell(dlg.Selection(), 7, 1), QStringLiteral("1.00"));
        QCOMPARE(urinal->icon(0).cacheKey(), vexal::ui::FixtureIcon(true).cacheKey());
        // Deleting row 0 moves the basin up from row 1, where the preset put it, to row 0.
        dlg.Selection()->selectRow(0);
        dlg.Button(QStringLiteral("删除<-"))->click();
        QCOMPARE(Cell(dlg.Selection(), 0, 0), QStringLiteral("洗脸盆(混合水嘴)"));
        dlg.Button(QStringLiteral("全删<-"))->click();
        QCOMPARE(Cell(dlg.Selection(), 0, 0), QString());
        // None of the adding, deleting or clearing above raises a message.
        QVERIFY(prompts.messages.empty());
        // Both tables copy as tab-separated text, captions first.
        const QString list = vexal::ui::ListText(dlg.FixtureList());
        QVERIFY(list.startsWith(QStringLiteral("给水配件名称\t额定流量(L/s)\t当量\t连接管公称直径(mm)\t最低工作压力(MPa)\n"
                                               "洗涤盆、拖布盆、盥洗槽(单阀水嘴A)\t0.15-0.20\t0.75-1.00\t15\t0.050\n")));
        // 31 newlines are the caption line plus one line for each of the 30 listed fixtures.
        QCOMPARE(list.count(QLatin1Char('\n')), 31);
        dlg.FixtureList()->setFocus();
        // Ctrl+C on the focused list puts exactly the ListText output on the clipboard.
        QTest::keyClick(dlg.FixtureList(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), list);
        QVERIFY(dlg.Selection()->CopyText().startsWith(QStringLiteral("给水配件名称\t当量\t数量\n")));
    }

    void FixtureUnitFieldChecks() {
        RecordingPrompts prompts;
        CFixtureUnitDlg dlg(*vexal::FixtureUnitFamilyOf(141));
        QLineEdit* day = dlg.Field(vexal::FixtureField::DayUse);
        // nan, a negative value, an empty string, letters and 1e999, which overflows a double, are
        // each refused on leave; each one restores the default and adds one warning, so five
        // messages follow.
        for (const char* bad : {"nan", "-300", "", "abc", "1e999"}) {
            Type(day, QString::fromUtf8(bad));
            LeaveField(day);
            QCOMPARE(day->text(), QStringLiteral("300(L/人.d)"));
        }
        QCOMPARE(prompts.messages.size(), size_t{5});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("当量计算"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        // Message 1 belongs to the second input, -300, which is refused for being under 50.
        QCOMPARE(prompts.messages[1].text, QStringLiteral("最高用水日的用水定额 = -300 (L/人.d) 不能小于 50 ! "));
        Type(dlg.Field(vexal::FixtureField::UseNumber), QStringLiteral("4"));
        LeaveField(dlg.Field(vexal::FixtureField::UseNumber));
        // Leaving the field reformats it with its unit, and Uo is recomputed from the new number
        // of persons.
        QCOMPARE(dlg.Field(vexal::FixtureField::UseNumber)->text(), QStringLiteral("4.0(人)"));
        QCOMPARE(dlg.UoEdit()->text(), QStringLiteral("2.69"));  // 300 × 4 × 2.5 × 100 / (6.45 × 17280)
        Choose(dlg.UoPresetCombo(), 0);
        QCOMPARE(dlg.Field(vexal::FixtureField::UoN)->text(), QStringLiteral("8.90"));
        // A total that is not usable is not returned.
        Type(dlg.Field(vexal::FixtureField::AllN), QStringLiteral("nan"));
        // With an unusable total, the return button shows a message and leaves the dialog open, so
        // result() is still the Rejected value of a dialog that was never accepted.
        dlg.ReturnTotal()->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(prompts.LastText(), QStringLiteral("总计当量: nan 不是有效数字!"));
    }

    void DrainageHasNoUoAndHotWaterOpensKh() {
        RecordingPrompts prompts;
        CFixtureUnitDlg sewage(*vexal::FixtureUnitFamilyOf(201));
        // The drainage family disables both Uo controls and shows no daily use, and its list
        // caption names sanitary fixtures.
        QVERIFY(!sewage.UoPresetCombo()->isEnabled());
        QVERIFY(!sewage.UoCheck()->isEnabled());
        QCOMPARE(sewage.Field(vexal::FixtureField::DayUse)->text(), QString());
        QCOMPARE(sewage.FixtureList()->headerItem()->text(0), QStringLiteral("卫生器具名称"));
        Picture(sewage, "fixture_units_201");

        CFixtureUnitDlg hot(*vexal::FixtureUnitFamilyOf(341));
        QVERIFY(hot.KhButton()->isVisibleTo(&hot));
        // This family has 3 Uo presets.
        QCOMPARE(hot.UoPresetCombo()->count(), 3);
        Type(hot.Field(vexal::FixtureField::UseNumber), QStringLiteral("400"));
        // This is registered before the Kh button is clicked, because the lambda runs inside the
        // Kh dialog's exec that the click starts.
        WhenShown<CHotWaterKhDlg>([](CHotWaterKhDlg& kh) {
            // The Kh dialog opens with its own default residents and not with the 400 typed in the
            // caller, because that field was never left.
            QCOMPARE(kh.Residents(), QStringLiteral("3.5(人)"));
            Type(kh.ResidentsEdit(), QStringLiteral("0.5"));
            // This leave raises the one Kh-captioned message that is counted below.
            LeaveField(kh.ResidentsEdit());  // falls back to the caller's persons
            QCOMPARE(kh.Residents(), QStringLiteral("400"));
            // 400 lies between the table's 300 (3.70) and 500 (3.28): 3.70 + (400 − 300) / 200 ×
            // (3.28 − 3.70) = 3.49.
            QCOMPARE(kh.KhEdit()->text(), QStringLiteral("3.490"));
            kh.ReturnButton()->click();
        });
        hot.KhButton()->click();
        // The coefficient returned by the Kh dialog fills the caller's Kh field, and Uo is
        // recomputed from it.
        QCOMPARE(hot.Field(vexal::FixtureField::Kh)->text(), QStringLiteral("3.490"));
        // 80 × 400 × 3.49 × 100 / (2.50 × 17280)
        QCOMPARE(hot.UoEdit()->text(), QStringLiteral("258.52"));
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("热水小时变化系数Kh"));
        // Returning from the Kh dialog stores the residents it used.
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/NCal/RS3/RKhNumber")).toString(), QStringLiteral("400"));
    }

    void KhDialogKeepsItsCoefficient() {
        RecordingPrompts prompts;
        TemporarySettings::Set(QStringLiteral("Tool/NCal/RS3/RKhNumber"), QStringLiteral("2000"));
        CHotWaterKhDlg dlg(QStringLiteral("3.5(人)"));
        // The stored 2000 lies between 1000 (2.86) and 3000 (2.48): 2.86 + 1000 / 2000 × (2.48 −
        // 2.86) = 2.67.
        QCOMPARE(dlg.KhEdit()->text(), QStringLiteral("2.670"));
        Type(dlg.KhEdit(), QStringLiteral("9"));
        // Typing does not change the coefficient; the field keeps the value computed from the
        // residents.
        QCOMPARE(dlg.KhEdit()->text(), QStringLiteral("2.670"));
        dlg.ResidentsEdit()->setText(QStringLiteral("0.5"));
        QTest::keyClick(dlg.ResidentsEdit(), Qt::Key_Return);  // no check, no closing
        // A value of 0.5 falls in the ≤100 column, so Kh takes the table's first value, 5.12, with
        // no interpolation.
        QCOMPARE(dlg.KhEdit()->text(), QStringLiteral("5.120"));
        QVERIFY(prompts.messages.empty());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.Table()->CopyText(), QStringLiteral("居住人数m\t≤100\t150\t200\t250\t300\t500\t1000\t3000\t≥6000\n"
                                                        "Kh\t5.12\t4.49\t4.13\t3.88\t3.70\t3.28\t2.86\t2.48\t2.34\n"));
        Picture(dlg, "hot_water_kh");
        // Rejecting the dialog does not store the 0.5 it used; the stored residents stay 2000.
        dlg.reject();
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/NCal/RS3/RKhNumber")).toString(), QStringLiteral("2000"));
    }

    void DoubleClickWritesTheResultIntoTheSelectedRowsUndoably() {
        RecordingPrompts prompts;
        TemporarySettings::Set(QStringLiteral("InterfaceSet/IS_RowNumber"), 20);
        CMainFrame frame;
        frame.show();
        frame.TreePane().OnAddSystem(141);
        CSegmentGrid& grid = frame.GridPane().Grid();
        const QModelIndex first = grid.Model().index(1, 0);
        // The current cell is model row 1, and the selection covers model rows 1 and 2 in column
        // 0, which are the rows the result is written into.
        grid.selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        grid.selectionModel()->select(QItemSelection(first, grid.Model().index(2, 0)), QItemSelectionModel::ClearAndSelect);
        // Registered before the trigger below, whose exec runs the lambda: preset 1 and then the
        // return of the total.
        WhenShown<CFixtureUnitDlg>([](CFixtureUnitDlg& dlg) {
            Choose(dlg.PresetCombo(), 1);
            dlg.ReturnTotal()->click();
        });
        // The action's enabled state is refreshed here, before the check, so it reflects the
        // selected rows of the new system.
        frame.UpdateCommandUI();
        QVERIFY(frame.Action(ids::FixtureUnits)->isEnabled());
        frame.Action(ids::FixtureUnits)->trigger();
        // GetItemText counts from 1, so the selected model rows 1 and 2 show up as rows 2 and 3;
        // row 1 is the current row, outside the selection, and stays empty.
        QCOMPARE(grid.GetItemText(2, 3), QStringLiteral("77.40"));
        QCOMPARE(grid.GetItemText(3, 3), QStringLiteral("77.40"));
        QCOMPARE(grid.GetItemText(1, 3), QString());
        // The Uo column is found from the grid captions and not from a fixed number, and it
        // receives the dialog's 2.36 as well.
        const int uo = vexal::UoColumnOf(grid.Captions());
        QVERIFY(uo > 0);
        QCOMPARE(grid.GetItemText(2, uo), QStringLiteral("2.36"));
        QVERIFY(frame.Project().IsModified());
        QVERIFY(grid.CanUndo());
        // A single undo clears both the totals and the Uo cells, so the whole write-back is one
        // undo step.
        grid.Undo();
        QCOMPARE(grid.GetItemText(2, 3), QString());
        QCOMPARE(grid.GetItemText(3, uo), QString());
        // Its settings were saved under the family's section.
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/NCal/GS3/Type")).toInt(), 1);
        // Closing without a result writes nothing.
        WhenShown<CFixtureUnitDlg>([](CFixtureUnitDlg& dlg) { dlg.reject(); });
        // A rejected dialog writes nothing and adds no undo step.
        frame.Action(ids::FixtureUnits)->trigger();
        QCOMPARE(grid.GetItemText(2, 3), QString());
        QVERIFY(!grid.CanUndo());
    }

    void SimpleFlowComputesAndGreysSizes() {
        RecordingPrompts prompts;
        CSimpleFlowDlg dlg;
        // The dialog offers 15 building types and 27 fixtures, and the fixture grid starts with 3
        // columns.
        QCOMPARE(dlg.BuildingCombo()->count(), 15);
        QCOMPARE(dlg.FixtureList()->topLevelItemCount(), 27);
        QCOMPARE(dlg.FixtureGrid()->Model().columnCount(), 3);
        // α is disabled for the default building type; when building type 3 is stored, as in the
        // next test, it is enabled.
        QVERIFY(!dlg.Edit(QStringLiteral("α    值:"))->isEnabled());
        Choose(dlg.PresetCombo(), 1);  // 住宅
        QCOMPARE(dlg.Edit(QStringLiteral("流量"))->text(), QStringLiteral("0.52(L/s)"));
        // The test builds its own catalogue for the first supply material, so the expected number
        // of result rows does not depend on a fixed count.
        vexal::CPipeCatalogue catalogue;
        EXPECT_TRUE(catalogue.SelectMaterial(vexal::materials::Supply()[0]));
        QCOMPARE(dlg.ResultGrid()->Model().rowCount(), catalogue.SizeCount());
        // Galvanised steel under the first highlight: DN 15 carries 0.52 L/s at
        // 0.52 / (14.75² × π / 4) × 1000 = 3.04 m/s, greyed; DN 50 is white.
        int dn15 = -1, dn50 = -1;
        // DN15 and DN50 are found by their row captions, because their row numbers depend on the
        // catalogue.
        for (int r = 0; r < dlg.ResultGrid()->Model().rowCount(); ++r) {
            const QString h = Cell(dlg.ResultGrid(), r, 0);
            if (h == QStringLiteral("DN15")) dn15 = r;
            if (h == QStringLiteral("DN50")) dn50 = r;
        }
        QVERIFY(dn15 >= 0 && dn50 >= 0);
        QCOMPARE(Cell(dlg.ResultGrid(), dn15, 1), QStringLiteral("3.04"));
        QCOMPARE(Background(dlg.ResultGrid(), dn15, 1), QColor(220, 220, 220));
        QCOMPARE(Background(dlg.ResultGrid(), dn50, 1), QColor(Qt::white));
        // Switching the basis to button 1 recomputes the flow as 1.96 and enables the total-units
        // field.
        dlg.UnitsBasis()->button(1)->click();
        QCOMPARE(dlg.Edit(QStringLiteral("流量"))->text(), QStringLiteral("1.96(L/s)"));
        QVERIFY(dlg.Edit(QStringLiteral("总 当 量:"))->isEnabled());
        const QString copied = dlg.ResultGrid()->CopyText();
        QVERIFY(copied.startsWith(QStringLiteral("\t流速V (m/s)\t水力坡度 (MPa/m)")));
        Picture(dlg, "simple_flow_dwelling");

        // A percentage type: four columns, its own presets, the grid emptied.
        Choose(dlg.BuildingCombo(), 9);
        // The percentage type gives four columns and 3 presets, and it clears the fixture grid.
        QCOMPARE(dlg.FixtureGrid()->Model().columnCount(), 4);
        QCOMPARE(dlg.PresetCombo()->count(), 3);
        QCOMPARE(Cell(dlg.FixtureGrid(), 0, 0), QString());
        const int shower = ListIndex(dlg.FixtureList(), QStringLiteral("无间隔淋浴器(混合阀)"));
        dlg.FixtureList()->topLevelItem(shower)->setSelected(true);
        dlg.Button(QStringLiteral("选用>"))->click();
        TypeCell(dlg.FixtureGrid(), 0, 2, QStringLiteral("10"));
        dlg.UnitsBasis()->button(0)->click();
        // The saved row below, "无间隔淋浴器(混合阀),100,…,0.15", holds the shower's 0.15, and 10 × 0.15 =
        // 1.50 L/s.
        QCOMPARE(dlg.Edit(QStringLiteral("流量"))->text(), QStringLiteral("1.50(L/s)"));
        Picture(dlg, "simple_flow_bath");

        // A bad count is refused with its row and the flow stays.
        TypeCell(dlg.FixtureGrid(), 0, 2, QStringLiteral("nan"));
        // The refusal names the row counted from 1, uses the dialog's caption and leaves the last
        // flow, 1.50, in place.
        dlg.Button(QStringLiteral("计  算"))->click();
        QCOMPARE(prompts.LastText(), QStringLiteral("第 1 行: 数量= nan 不是有效数字!"));
        QCOMPARE(prompts.messages.back().caption, QStringLiteral("流量简算"));
        QCOMPARE(dlg.Edit(QStringLiteral("流量"))->text(), QStringLiteral("1.50(L/s)"));

        dlg.reject();
        // Rejecting still saves the building type and the grid rows, including the refused nan
        // count exactly as typed.
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/QSimple/Name")).toInt(), 9);
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/QSimple/GridLine1")).toString(),
                 QStringLiteral("无间隔淋浴器(混合阀),100,nan,0.15"));
    }

    void SimpleFlowFieldChecksAndStoredSettings() {
        RecordingPrompts prompts;
        TemporarySettings::Set(QStringLiteral("Tool/QSimple/Name"), 3);
        TemporarySettings::Set(QStringLiteral("Tool/QSimple/A"), QStringLiteral("1.5"));
        TemporarySettings::Set(QStringLiteral("Tool/QSimple/CalN"), QStringLiteral("20"));
        TemporarySettings::Set(QStringLiteral("Tool/QSimple/Q"), QStringLiteral("nan"));
        TemporarySettings::Set(QStringLiteral("Tool/GSPipeCal/IUnit"), 2);
        CSimpleFlowDlg dlg;  // a damaged stored flow shows the sizes only
        QVERIFY(prompts.messages.empty());
        // With the stored flow nan, the velocity column of row 0 stays empty.
        QCOMPARE(Cell(dlg.ResultGrid(), 0, 1), QString());
        // The stored unit setting 2 changes the gradient header to 1000i, where the default basis
        // showed MPa/m.
        QCOMPARE(dlg.ResultGrid()->Model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("水力坡度\n1000i"));
        QLineEdit* alpha = dlg.Edit(QStringLiteral("α    值:"));
        QVERIFY(alpha->isEnabled());
        Type(alpha, QStringLiteral("-1"));
        LeaveField(alpha);
        // A non-positive α is refused with a message, and the field goes back to the stored 1.5.
        QCOMPARE(prompts.LastText(), QStringLiteral("α  值:不能小等于零!"));
        QCOMPARE(alpha->text(), QStringLiteral("1.5"));
        QLineEdit* length = dlg.Edit(QStringLiteral("管  长:"));
        Type(length, QStringLiteral("inf"));
        LeaveField(length);
        // An infinite length is put back to 100.0 m; the test checks no message for it.
        QCOMPARE(length->text(), QStringLiteral("100.0(m)"));
        // Enter in a field computes the flow without closing the dialog.
        QTest::keyClick(length, Qt::Key_Return);
        QCOMPARE(dlg.Edit(QStringLiteral("流量"))->text(), QStringLiteral("1.34(L/s)"));  // 0.3 × √20
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // With saving turned off, rejecting stores only the check itself: the stored flow stays
        // nan and is not replaced by the computed 1.34.
        dlg.SaveCheck()->setChecked(false);
        dlg.reject();
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/QSimple/SaveCheck")).toInt(), 0);
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/QSimple/Q")).toString(), QStringLiteral("nan"));
    }

    void SimpleFlowOpensFromTheToolsMenu() {
        RecordingPrompts prompts;
        CMainFrame frame;
        frame.show();
        // The tool is enabled before any system has been added.
        QVERIFY(frame.Action(ids::SimpleFlowTool)->isEnabled());
        bool opened = false;
        // opened is captured by reference and set inside trigger's exec, so it is already true
        // when checked after the call returns.
        WhenShown<CSimpleFlowDlg>([&opened](CSimpleFlowDlg& dlg) {
            opened = true;
            dlg.reject();
        });
        frame.Action(ids::SimpleFlowTool)->trigger();
        QVERIFY(opened);
    }
};

VEXAL_UI_TEST_MAIN(TestFixtureDialogs)
#include "test_fixture_dialogs.moc"

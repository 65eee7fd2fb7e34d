// The Tools menu calculators: what each dialog shows is core's table for its
// settings, field checks with their messages, presets, the material change,
// settings kept only when asked, the floor table and copying.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "refdata/pipe_catalogue.h"
#include "tools/drain_pipe_calc_dlg.h"
#include "tools/drain_pipe_tool.h"
#include "tools/orifice_calc_dlg.h"
#include "tools/orifice_tool.h"
#include "tools/supply_pipe_calc_dlg.h"
#include "tools/supply_pipe_tool.h"
#include "tools/tool_grid.h"
#include "ui_test_support.h"

using namespace vexal::tools;

namespace {

// Each calculator dialog is built directly, driven through its edits, combos, radio buttons and
// check list, and its grid compared with the table core builds for the same settings: Shown
// renders the dialog's table, and CoreTable renders tool.build on a fresh CPipeCatalogue, both
// through TableText. Type imitates a user entry by typing into a focused, fully selected edit and
// then sending a focus-out, after which the tests expect the entry checked, reformatted or
// restored, and prompted. TemporarySettings, cleared in init, receives what a dialog saves on
// accept and feeds the next one. Shoot saves a picture only when VEXAL_TOOL_SHOTS names a folder.
void Type(QLineEdit* e, const QString& text) {
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}

std::string Shown(ToolDialog& dlg) { return TableText(dlg.Grid()->Table(), true); }

std::string CoreTable(const ToolDefinition& tool, ToolProfile p) {
    // A fresh catalogue per call keeps the expected table independent of any state the dialog
    // holds.
    vexal::CPipeCatalogue cat;
    return TableText(tool.build(p, cat), true);
}

// Screenshots for looking at the dialogs: VEXAL_TOOL_SHOTS=folder.
void Shoot(QWidget& w, const char* name) {
    const QByteArray dir = qgetenv("VEXAL_TOOL_SHOTS");
    // Without the variable, the call does nothing, so normal runs neither show nor save the
    // dialogs.
    if (dir.isEmpty()) return;
    w.show();
    // The short wait lets the shown dialog paint before it is grabbed.
    QTest::qWait(50);
    w.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name) + ".png");
}

}  // namespace

class TestToolDialogs : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void SupplyOpensWithTheDefaultTable() {
        CSupplyPipeCalcDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("给水管道计算"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("10.00"));
        QCOMPARE(dlg.Combo("Material")->currentText(), QStringLiteral("给水塑料管0.6MPa"));
        // With no saved settings, the dialog's table equals core's table for the default profile.
        QCOMPARE(Shown(dlg), CoreTable(SupplyTool(), DefaultProfile(SupplyToolKeys())));
        // Single material, sizes increasing: the check list is off, the flow on.
        QVERIFY(!dlg.CheckList()->isEnabled());
        QVERIFY(dlg.Edit("Q")->isEnabled());
        QVERIFY(!dlg.Edit("MinQ")->isEnabled());
        Shoot(dlg, "supply");
        // Display 2 turns the flow range on and the single flow off, and the first caption becomes
        // the flow column.
        dlg.Combo("Display")->setCurrentIndex(2);
        QVERIFY(dlg.Edit("MinQ")->isEnabled());
        QVERIFY(!dlg.Edit("Q")->isEnabled());
        QCOMPARE(dlg.Grid()->Table().captions[0], std::string("Q\n(L/s)"));
        Shoot(dlg, "supply_by_flow");
    }

    void SupplyFieldChecks() {
        RecordingPrompts prompts;
        CSupplyPipeCalcDlg dlg;
        // 0.2 is under the 0.3 limit, so a warning is shown and the field goes back to 2.00.
        Type(dlg.Edit("MaxV"), QStringLiteral("0.2"));
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("给水管道计算"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.LastText(), QStringLiteral("最大流速: 不能小等于 0.3 (m/s)!"));
        QCOMPARE(dlg.Edit("MaxV")->text(), QStringLiteral("2.00"));
        dlg.Combo("Display")->setCurrentIndex(2);
        // MaxQ is entered under Display 2; 300 exceeds the 200 limit, and the field returns to
        // 40.0.
        Type(dlg.Edit("MaxQ"), QStringLiteral("300"));
        QCOMPARE(prompts.LastText(), QStringLiteral("最大流量: 不能大于 200 (L/s)!"));
        QCOMPARE(dlg.Edit("MaxQ")->text(), QStringLiteral("40.0"));
        dlg.Combo("Display")->setCurrentIndex(0);
        // "nan" is not taken as a number, and the field keeps 10.00.
        Type(dlg.Edit("Q"), QStringLiteral("nan"));
        QCOMPARE(prompts.LastText(), QStringLiteral("流量:不是有效的数字!"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("10.00"));
        // An accepted entry is reformatted and rebuilds the table.
        Type(dlg.Edit("Q"), QStringLiteral("5"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("5.00"));
        ToolProfile p = DefaultProfile(SupplyToolKeys());
        p.Set("Q", "5.00");
        QCOMPARE(Shown(dlg), CoreTable(SupplyTool(), p));
        const size_t before = prompts.messages.size();
        // The class preset.
        dlg.Combo("HighLightType")->setCurrentIndex(3);
        QCOMPARE(dlg.Edit("MinV")->text(), QStringLiteral("1.20"));
        QCOMPARE(dlg.Edit("MaxV")->text(), QStringLiteral("5.00"));
        dlg.Combo("HighLightType")->setCurrentIndex(0);
        QVERIFY(!dlg.Edit("MinV")->isEnabled());
        QCOMPARE(prompts.messages.size(), before);
    }

    void SettingsAreKeptOnlyWhenAsked() {
        {
            CSupplyPipeCalcDlg dlg;
            // The first dialog accepts with SaveCheck as it starts, and the 7.5 it kept is read
            // back by the second dialog as 7.50.
            Type(dlg.Edit("Q"), QStringLiteral("7.5"));
            dlg.accept();
        }
        {
            CSupplyPipeCalcDlg dlg;
            QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("7.50"));
            Type(dlg.Edit("Q"), QStringLiteral("9"));
            // With SaveCheck cleared, the 9 is not written: Q keeps 7.50, while SaveCheck itself
            // is stored as 0.
            qobject_cast<QCheckBox*>(dlg.Control("SaveCheck"))->setChecked(false);
            dlg.accept();
        }
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/GSPipeCal/SaveCheck")).toInt(), 0);
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/GSPipeCal/Q")).toString(), QStringLiteral("7.50"));
        // "其它" range written only while that class is chosen.
        QVERIFY(!TemporarySettings::Get(QStringLiteral("Tool/GSPipeCal/OtherMaxV")).isValid());
    }

    void SeveralMaterialsAndTheCheckList() {
        CSupplyPipeCalcDlg dlg;
        // The second radio button switches to several materials, which enables the check list.
        qobject_cast<QRadioButton*>(dlg.Control("MaterialRadio"))->setChecked(true);
        dlg.findChildren<QRadioButton*>()[1]->click();
        QVERIFY(dlg.CheckList()->isEnabled());
        QCOMPARE(dlg.Grid()->Table().ColumnCount(), 1 + 2 * 21);
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("全清除")) b->click();
        QVERIFY(dlg.Grid()->Table().Empty());
        dlg.CheckList()->item(20)->setCheckState(Qt::Checked);
        QCOMPARE(dlg.Grid()->Table().captions[1], std::string("铜管\nv(m/s)"));
        Shoot(dlg, "supply_multi");
    }

    void DrainageMaterialChangeAndChecks() {
        RecordingPrompts prompts;
        CDrainPipeCalcDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("排水管道计算"));
        QCOMPARE(dlg.Combo("DNIndex")->currentText(), QStringLiteral("DN250"));
        QCOMPARE(Shown(dlg), CoreTable(DrainTool(), DefaultProfile(DrainToolKeys())));
        Shoot(dlg, "drainage");
        // Material 0 sets roughness to 0.013 and keeps the chosen DN250.
        dlg.Combo("Material")->setCurrentIndex(0);
        QCOMPARE(dlg.Edit("Roughness")->text(), QStringLiteral("0.013"));
        QCOMPARE(dlg.Combo("DNIndex")->currentText(), QStringLiteral("DN250"));
        // 0.6 exceeds the 0.5 limit, so the roughness goes back to 0.013 with a warning under this
        // dialog's caption.
        Type(dlg.Edit("Roughness"), QStringLiteral("0.6"));
        QCOMPARE(prompts.LastText(), QStringLiteral("粗糙系数:不能大于 0.5 !"));
        QCOMPARE(prompts.messages.back().caption, QStringLiteral("排水管道计算"));
        QCOMPARE(dlg.Edit("Roughness")->text(), QStringLiteral("0.013"));
        // QUnit 1 with Q 36 gives the DN150 row the expected values; the loop fails if no DN150
        // row exists.
        dlg.Combo("QUnit")->setCurrentIndex(1);
        Type(dlg.Edit("Q"), QStringLiteral("36"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("36.00"));
        const auto& t = dlg.Grid()->Table();
        bool found = false;
        for (const auto& row : t.rows)
            if (row[0].text == "DN150") {
                QCOMPARE(row[1].text, std::string("0.62"));
                QCOMPARE(row[2].text, std::string("0.859"));
                found = true;
            }
        QVERIFY(found);
        // Display 2 keeps the size choice enabled, disables Q and widens the table to 71 columns.
        dlg.Combo("Display")->setCurrentIndex(2);
        QVERIFY(dlg.Combo("DNIndex")->isEnabled());
        QVERIFY(!dlg.Edit("Q")->isEnabled());
        QCOMPARE(dlg.Grid()->Table().ColumnCount(), 71);
        Shoot(dlg, "drainage_by_fill");
    }

    void DamagedSettingsOpenWithDefaults() {
        // Out-of-range indexes and texts that are not finite numbers are stored, and each dialog
        // must fall back to its defaults: the first material, a filled size list, Grade 0.0040 and
        // Q 10.00.
        TemporarySettings::Set(QStringLiteral("Tool/PSPipeCal/Material"), 99);
        TemporarySettings::Set(QStringLiteral("Tool/PSPipeCal/DNIndex"), 50);
        TemporarySettings::Set(QStringLiteral("Tool/PSPipeCal/Grade"), QStringLiteral("nan"));
        TemporarySettings::Set(QStringLiteral("Tool/GSPipeCal/Q"), QStringLiteral("inf"));
        CDrainPipeCalcDlg drain;
        QCOMPARE(drain.Combo("Material")->currentText(), QStringLiteral("双壁波纹管"));
        QVERIFY(drain.Combo("DNIndex")->count() > 0);
        QCOMPARE(drain.Edit("Grade")->text(), QStringLiteral("0.0040"));
        CSupplyPipeCalcDlg supply;
        QCOMPARE(supply.Edit("Q")->text(), QStringLiteral("10.00"));
    }

    void EnterRebuildsInEditsAndTogglesInTheList() {
        RecordingPrompts prompts;
        CSupplyPipeCalcDlg dlg;
        dlg.show();
        QLineEdit* q = dlg.Edit("Q");
        q->setFocus();
        q->selectAll();
        QTest::keyClicks(q, QStringLiteral("20"));
        // Return in an edit rebuilds the table without closing the dialog or raising a prompt.
        QTest::keyClick(q, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QVERIFY(prompts.messages.empty());
        ToolProfile p = DefaultProfile(SupplyToolKeys());
        // The expected profile holds Q as the typed 20, not a reformatted 20.00.
        p.Set("Q", "20");
        QCOMPARE(Shown(dlg), CoreTable(SupplyTool(), p));
        dlg.findChildren<QRadioButton*>()[1]->click();
        dlg.CheckList()->setCurrentRow(0);
        // Return in the check list toggles the current item, so item 0 is unchecked and column 1
        // names the next material.
        QTest::keyClick(dlg.CheckList(), Qt::Key_Return);
        QCOMPARE(dlg.CheckList()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(dlg.Grid()->Table().captions[1], std::string("加厚镀锌钢管\nv(m/s)"));
    }

    void OrificePipeAndFloorModes() {
        RecordingPrompts prompts;
        COrificeCalcDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("减压孔板计算"));
        // The diameter and velocity shown for the default settings, with a table whose rows run
        // from 21 to 62.
        QCOMPARE(dlg.DiameterShown()->text(), QStringLiteral("67.00"));
        QCOMPARE(dlg.VelocityShown()->text(), QStringLiteral("1.42"));
        const auto& t = dlg.Grid()->Table();
        QCOMPARE(t.rows.front()[0].text, std::string("21"));
        QCOMPARE(t.rows.back()[0].text, std::string("62"));
        Shoot(dlg, "orifice");
        Type(dlg.Edit("Q"), QStringLiteral("10000"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("10000.00(L/s)"));
        // 10000 is accepted with its unit appended; 10001 is refused and the field shows
        // 5.00(L/s).
        Type(dlg.Edit("Q"), QStringLiteral("10001"));
        QCOMPARE(prompts.LastText(), QStringLiteral("流量:不能大于10000 (L/s)!"));
        QCOMPARE(dlg.Edit("Q")->text(), QStringLiteral("5.00(L/s)"));

        // The second radio button switches to floor mode: the pressure edit is enabled, the check
        // list disabled, and the table has 19 rows.
        dlg.findChildren<QRadioButton*>()[1]->click();
        QVERIFY(!dlg.findChildren<QRadioButton*>()[0]->isChecked());
        QVERIFY(dlg.Edit("Press")->isEnabled());
        Type(dlg.Edit("LessP"), QStringLiteral("150"));
        QCOMPARE(prompts.LastText(), QStringLiteral("减后压力:不能大于100 (m)!"));
        QCOMPARE(dlg.Edit("LessP")->text(), QStringLiteral("40.00(m)"));
        QVERIFY(!dlg.CheckList()->isEnabled());
        QCOMPARE(dlg.Grid()->Table().RowCount(), 19);
        // Levels typed into the first column; a bad one is refused.
        auto& model = dlg.Grid()->Model();
        // Levels are written through the model's first column; "abc" is refused with a prompt and
        // leaves row 1 for the 60 written next.
        model.setData(model.index(0, 0), QStringLiteral("10"), Qt::EditRole);
        model.setData(model.index(1, 0), QStringLiteral("abc"), Qt::EditRole);
        QCOMPARE(prompts.LastText(), QStringLiteral("楼层高度:不是有效的数字!"));
        model.setData(model.index(1, 0), QStringLiteral("60"), Qt::EditRole);
        const auto& floors = dlg.Grid()->Table();
        QCOMPARE(floors.rows[1][3].text, std::string("15.00"));  // 80 - (60 + 5): no plate
        QCOMPARE(floors.rows[1][1].text, std::string(""));
        QVERIFY(!floors.rows[0][1].text.empty());
        // Filling rows 0..3 from 10 by 3 m.
        dlg.FillLevels(0, 3);
        // Filling rows 0 to 3 from 10 by 3 gives 10, 13, 16 and 19.00.
        QCOMPARE(dlg.Grid()->Table().rows[3][0].text, std::string("19.00"));
        Shoot(dlg, "orifice_floors");
        // Accepting saves four floor entries; the fourth is stored as its number and level, "
        // 4,19.00".
        dlg.accept();
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/ReduceP/FloorHighSize")).toInt(), 4);
        QCOMPARE(TemporarySettings::Get(QStringLiteral("Tool/ReduceP/FloorHigh3")).toString(),
                 QStringLiteral("  4,19.00"));
        // A new dialog reads the saved floors back, so row 3 again holds 19.00.
        COrificeCalcDlg again;
        QCOMPARE(again.Grid()->Table().rows[3][0].text, std::string("19.00"));
    }

    void CopyGivesTabSeparatedText() {
        CSupplyPipeCalcDlg dlg;
        // With nothing selected, the whole table is copied, matching TableText with false; it
        // starts with a tab before the first caption.
        dlg.Grid()->CopyToClipboard();
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(TableText(dlg.Grid()->Table(), false)));
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("\t流速V (m/s)\t")));
        // With a 2 by 2 block selected, CopyText gives just those cells, tab-separated with a
        // newline after each row.
        dlg.Grid()->selectionModel()->select(
            QItemSelection(dlg.Grid()->model()->index(0, 0), dlg.Grid()->model()->index(1, 1)),
            QItemSelectionModel::Select);
        const auto& rows = dlg.Grid()->Table().rows;
        QCOMPARE(dlg.Grid()->CopyText(),
                 QString::fromStdString(rows[0][0].text + "\t" + rows[0][1].text + "\n" + rows[1][0].text +
                                        "\t" + rows[1][1].text + "\n"));
    }
};

VEXAL_UI_TEST_MAIN(TestToolDialogs)
#include "test_tool_dialogs.moc"

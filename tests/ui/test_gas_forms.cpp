// The gas extinguishing forms in the desktop program: built from their
// descriptions, field checks with the family's caption, the system type
// enabling, and a computed system's result grid.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "families/co2/co2_manage_data.h"
#include "families/fm/fm_manage_data.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/family_form_view.h"
#include "workspace/main_frame.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

namespace {

// Same synthetic focus-out as in the fixture tests, here for any widget, so a form field's
// leave-time check runs at once.
void LeaveField(QWidget* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}

// Cells are filled from column 1 onward in the order given; empty strings are stored as blank
// cells and do not shift later values.
vexal::SegmentRow Row(int row, std::initializer_list<const char*> cells) {
    vexal::SegmentRow r;
    r.row = row;
    size_t c = 1;
    for (const char* text : cells) r.cells.Set(c++, text);
    return r;
}

}  // namespace

class TestGasForms : public QObject {
    Q_OBJECT
private slots:
    // Clears the stored settings before each test, so the form defaults checked below do not
    // depend on earlier tests.
    void init() { TemporarySettings::Clear(); }

    void HeptafluoropropaneFormChecksAndComputes() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(701);
        const int id = f.Project().CurrentId();
        auto& d = static_cast<vexal::CFMManageData&>(*f.Project().Find(id)->data);
        // The input rows are put into the system's data before the panes show it, so the grid and
        // the form are built from these two rows.
        d.m_inputRows = {Row(1, {"1", "2", "2", "100", "1", "", "1"}), Row(2, {"2", "3", "6", "", "2"})};
        f.Panes().Show(id);
        CFamilyFormView* form = f.TopPane().ExistingForm(701);
        QVERIFY(form && form->HasDescription());
        auto* hazard = qobject_cast<QComboBox*>(form->FieldWidget("Name"));
        auto* height = qobject_cast<QLineEdit*>(form->FieldWidget("Height"));
        auto* adjust = qobject_cast<QLineEdit*>(form->FieldWidget("Adjust"));
        auto* quantity = qobject_cast<QLineEdit*>(form->FieldWidget("DesignDosage"));
        QVERIFY(hazard && height && adjust && quantity);
        // There are 42 hazards with item 2 current; the adjustment and the design quantity are
        // read-only outputs, and the grid has 11 columns.
        QCOMPARE(hazard->count(), 42);
        QCOMPARE(hazard->currentIndex(), 2);
        QVERIFY(adjust->isReadOnly() && quantity->isReadOnly());
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), 11);

        // A height inside the range is accepted without a message and sets the adjustment to
        // 0.863.
        height->setText(QStringLiteral("1200"));
        LeaveField(height);
        QVERIFY(prompts.messages.empty());
        QCOMPARE(adjust->text(), QStringLiteral("0.863"));
        // 5000 m is above the limit of 4500 m, so one warning with the family caption appears, the
        // height goes back to 0 m and the adjustment returns to 1.000.
        height->setText(QStringLiteral("5000"));
        LeaveField(height);
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("七氟丙烷"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("海拔高度: -1000 米 - 4500 米"));
        QCOMPARE(height->text(), QStringLiteral("0(m)"));
        QCOMPARE(adjust->text(), QStringLiteral("1.000"));

        // Only the signal is raised, and the current index is not changed; the handler fills in
        // the design quantity of 243.03 kg and the time of 10 s.
        emit hazard->activated(0);
        QCOMPARE(quantity->text(), QStringLiteral("243.03(kg)"));
        QCOMPARE(qobject_cast<QLineEdit*>(form->FieldWidget("Time"))->text(), QStringLiteral("10(s)"));
        auto* real = qobject_cast<QLineEdit*>(form->FieldWidget("RealDosage"));
        // 250 kg is more than the design quantity of 243.03 kg, so it is accepted and the message
        // count stays at 1.
        real->setText(QStringLiteral("250"));
        LeaveField(real);
        QCOMPARE(prompts.messages.size(), size_t{1});

        // Computing adds no message and moves the current system to a result with code 702, whose
        // grid has 15 columns.
        f.TreePane().OnCompute();
        QCOMPARE(prompts.messages.size(), size_t{1});
        const int result = f.Project().CurrentId();
        QCOMPARE(f.Project().Find(result)->Code(), 702);
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), 15);
        QCOMPARE(f.GridPane().Grid().GetItemText(1, 1), QStringLiteral("1"));
    }

    void CarbonDioxideSystemTypeAndCylinders() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(801);
        const int id = f.Project().CurrentId();
        auto& d = static_cast<vexal::CCO2ManageData&>(*f.Project().Find(id)->data);
        d.m_inputRows = {Row(1, {"1", "2", "10", "150", "", "", "", "0", "20"}), Row(2, {"2", "3", "20", "", "", "", "", "0", "25"})};
        f.Panes().Show(id);
        CFamilyFormView* form = f.TopPane().ExistingForm(801);
        QVERIFY(form && form->HasDescription());
        auto* type = qobject_cast<QComboBox*>(form->FieldWidget("FireSystem"));
        auto* area = qobject_cast<QLineEdit*>(form->FieldWidget("ProtectArea"));
        auto* real = qobject_cast<QLineEdit*>(form->FieldWidget("RealDosage"));
        auto* number = qobject_cast<QLineEdit*>(form->FieldWidget("StoreNumber"));
        QVERIFY(type && area && real && number);
        // The CO2 form offers 61 names.
        QCOMPARE(qobject_cast<QComboBox*>(form->FieldWidget("Name"))->count(), 61);
        QVERIFY(area->isEnabled());
        // System type 1 disables the protected area and the design matter but keeps the real
        // dosage; type 0 enables the area again.
        emit type->activated(1);
        QVERIFY(!area->isEnabled());
        QVERIFY(!form->FieldWidget("DesignMatter")->isEnabled());
        QVERIFY(real->isEnabled());
        emit type->activated(0);
        QVERIFY(area->isEnabled());

        // 400 kg is less than the stored quantity of 453.60 kg, so the field is raised to the
        // stored quantity, with the cylinder count shown as 10.
        real->setText(QStringLiteral("400"));
        LeaveField(real);
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("二氧化碳"));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("错误: 实际用量= 400.00 (kg) 小于 储存量= 453.60 (kg) "));
        QCOMPARE(real->text(), QStringLiteral("453.60(kg)"));
        QCOMPARE(number->text(), QStringLiteral("10(个)"));

        // The result system has code 802 and 16 grid columns, and computing raises no new message.
        f.TreePane().OnCompute();
        QCOMPARE(prompts.messages.size(), size_t{1});
        const int result = f.Project().CurrentId();
        QCOMPARE(f.Project().Find(result)->Code(), 802);
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), 16);
        // Result systems are read-only: an edit is undone at once.
        QTest::keyClicks(area, "1");
        QCOMPARE(area->text(), QStringLiteral("350.0(m2)"));
    }
};

QTEST_MAIN(TestGasForms)
#include "test_gas_forms.moc"

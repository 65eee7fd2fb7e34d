// The forms of the older supply editions in the desktop program: built from
// their descriptions, the flush-valve note with its formula, the temperature
// fields with heat-loss mode, and a computed system's result grid.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/family_form_view.h"
#include "workspace/main_frame.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

// Each test opens a CMainFrame, adds a system by edition code, shows it and reaches its form
// through TopPane().ExistingForm, then finds controls by field name through FieldWidget. Choices
// are made by emitting a combo box's activated signal, which runs the form's reaction as a user's
// choice would without opening a popup. The checks then look at visibility, enabled state, text
// and the grid's column count. init clears the temporary settings, and RecordingPrompts catches
// any message box where none is expected.
class TestSupplyForms : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void EveryOlderEditionHasItsForm() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        struct Case {
            int code;
            const char* edit;  // one of the edition's own fields
        };
        // Each case pairs an edition code with one field that only its form is expected to hold.
        for (Case c : {Case{121, "SperateN"}, Case{101, "AEdit"}, Case{301, "Mo"}, Case{321, "K"}}) {
            f.TreePane().OnAddSystem(c.code);
            f.Panes().Show(f.Project().CurrentId());
            CFamilyFormView* form = f.TopPane().ExistingForm(c.code);
            QVERIFY2(form && form->HasDescription(), c.edit);
            QVERIFY2(qobject_cast<QLineEdit*>(form->FieldWidget(c.edit)), c.edit);
            // Every edition's form also offers strMaterial as a combo box.
            QVERIFY(qobject_cast<QComboBox*>(form->FieldWidget("strMaterial")));
        }
        QVERIFY(prompts.messages.empty());
    }

    void ValveNoteFollowsTheFormula() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(121);
        const int id = f.Project().CurrentId();
        f.Panes().Show(id);
        CFamilyFormView* form = f.TopPane().ExistingForm(121);
        QVERIFY(form);
        auto* note = qobject_cast<QLineEdit*>(form->FieldWidget("ValveNote"));
        auto* formula = qobject_cast<QComboBox*>(form->FieldWidget("CalType"));
        QVERIFY(note && formula);
        // The note is read-only and starts hidden under formula 0.
        QVERIFY(note->isReadOnly());
        QVERIFY(note->isHidden());
        // Choosing formula 1 shows the note with its text, and the grid then has eight columns.
        emit formula->activated(1);
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("      注:自闭冲洗阀当量=0.5"));
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), 8);
        emit formula->activated(0);
        QVERIFY(note->isHidden());
    }

    void HotTemperaturesFollowTheMode() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(321);
        f.Panes().Show(f.Project().CurrentId());
        CFamilyFormView* form = f.TopPane().ExistingForm(321);
        QVERIFY(form);
        auto* maxTemp = qobject_cast<QLineEdit*>(form->FieldWidget("MaxTemp"));
        auto* mode = qobject_cast<QComboBox*>(form->FieldWidget("CalType"));
        QVERIFY(maxTemp && mode);
        // MaxTemp is disabled until mode 1 is chosen.
        QVERIFY(!maxTemp->isEnabled());
        emit mode->activated(1);
        QVERIFY(maxTemp->isEnabled());
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), 9);  // with 保温系数 and 环境温度
    }
};

QTEST_MAIN(TestSupplyForms)
#include "test_supply_forms.moc"

// The outdoor sewage and storm forms in the desktop program: the storm
// form's province and city lists filling the formula, fields enabled by mode
// and scale, and the input grid re-headed by mode.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "families/sww/sww_manage_data.h"
#include "families/swy/swy_manage_data.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/family_form_view.h"
#include "workspace/main_frame.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

// Each slot builds its own CMainFrame with a RecordingPrompts in scope, adds an outdoor system by
// its family number and drives the form through widgets found by field key, then checks the
// widgets, the grid and the system's stored data together.
class TestOutdoorForms : public QObject {
    Q_OBJECT
private slots:
    // Runs before every slot, so a value stored by one slot cannot change the starting state of
    // the forms in the next.
    void init() { TemporarySettings::Clear(); }

    void StormCitiesFillTheFormula() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        // The same number, 1001, adds the system and later finds its form; Show(id) must run first
        // so that ExistingForm and FieldWidget find built widgets.
        f.TreePane().OnAddSystem(1001);
        const int id = p.CurrentId();
        f.Panes().Show(id);
        // The static_cast holds only because the system added with 1001 keeps its data as
        // CSWYManageData; with another family number it would be undefined.
        auto& d = static_cast<vexal::CSWYManageData&>(*p.Find(id)->data);
        CFamilyFormView* form = f.TopPane().ExistingForm(1001);
        QVERIFY(form && form->HasDescription());
        auto* province = qobject_cast<QComboBox*>(form->FieldWidget("strProvince"));
        auto* city = qobject_cast<QComboBox*>(form->FieldWidget("strName"));
        auto* a1 = qobject_cast<QLineEdit*>(form->FieldWidget("A1"));
        auto* b = qobject_cast<QLineEdit*>(form->FieldWidget("B"));
        // qobject_cast gives null for a missing key or a widget of another class, so all four are
        // checked before any is used.
        QVERIFY(province && city && a1 && b);
        // Before any pick the province list holds 30 entries with a blank one first, the city list
        // is empty, and A1 shows its starting text "1126.00".
        QCOMPARE(province->count(), 30);
        QCOMPARE(province->itemText(0), QStringLiteral(" "));
        QCOMPARE(city->count(), 0);
        QCOMPARE(a1->text(), QStringLiteral("1126.00"));

        // Emitting activated imitates a user's pick: the province is written into the data at
        // once, the city list refills with 8 entries, its first city is chosen and A1 takes that
        // city's value, "1689".
        emit province->activated(4);  // 河北
        QCOMPARE(QString::fromStdString(d.m_strProvince), QStringLiteral("河北"));
        QCOMPARE(city->count(), 8);
        QCOMPARE(city->currentText(), QStringLiteral("石家庄"));
        QCOMPARE(a1->text(), QStringLiteral("1689"));
        emit city->activated(2);
        QCOMPARE(city->currentText(), QStringLiteral("唐山"));
        QCOMPARE(b->text(), QStringLiteral("0"));
        QVERIFY(p.IsModified());
        // Storing the form changes nothing more.
        QVERIFY(!f.Panes().TakeFromForm(d));
        // A second province replaces the city list and the formula even after a city was picked:
        // province 1 leaves one city and A1 "2001".
        emit province->activated(1);
        QCOMPARE(city->count(), 1);
        QCOMPARE(a1->text(), QStringLiteral("2001"));

        // The mode enables the formula fields and re-heads the grid.
        auto* mode = qobject_cast<QComboBox*>(form->FieldWidget("CalType"));
        auto* area = qobject_cast<QLineEdit*>(form->FieldWidget("TotalArea"));
        QVERIFY(mode && area);
        // Grid column counts for modes 0, 1 and 2; A1 is enabled for modes 1 and 2, TotalArea only
        // for mode 1.
        const int columns[] = {10, 11, 13};
        for (int m = 0; m < 3; ++m) {
            emit mode->activated(m);
            QCOMPARE(f.GridPane().Grid().GetColumnCount(), columns[m]);
            QCOMPARE(a1->isEnabled(), m != 0);
            QCOMPARE(area->isEnabled(), m == 1);
        }
        QVERIFY(prompts.messages.empty());
    }

    // A stored city that the table lacks: the province still shows, the city box stays at -1, and
    // storing the form must leave both the city name and A1 as stored.
    void StoredCityOutsideTheTableStaysUnselected() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(1001);
        const int id = p.CurrentId();
        auto& d = static_cast<vexal::CSWYManageData&>(*p.Find(id)->data);
        // Set on the data before Show, so the form loads these values rather than its starting
        // ones.
        d.m_strProvince = "北京";
        d.m_strName = "不在表中";
        d.m_strA1 = "1500";
        f.Panes().Show(id);
        CFamilyFormView* form = f.TopPane().ExistingForm(1001);
        auto* province = qobject_cast<QComboBox*>(form->FieldWidget("strProvince"));
        auto* city = qobject_cast<QComboBox*>(form->FieldWidget("strName"));
        QCOMPARE(province->currentText(), QStringLiteral("北京"));
        QCOMPARE(city->currentIndex(), -1);
        f.Panes().TakeFromForm(d);
        QCOMPARE(d.m_strA1, std::string("1500"));  // no city's formula written over it
        QCOMPARE(d.m_strName, std::string("不在表中"));
    }

    void SewageFieldsFollowModeAndScale() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(901);
        f.Panes().Show(p.CurrentId());
        CFamilyFormView* form = f.TopPane().ExistingForm(901);
        QVERIFY(form && form->HasDescription());
        auto* mode = qobject_cast<QComboBox*>(form->FieldWidget("CalType"));
        auto* scale = qobject_cast<QComboBox*>(form->FieldWidget("Name"));
        auto* residents = qobject_cast<QLineEdit*>(form->FieldWidget("CityNumber"));
        auto* total = qobject_cast<QLineEdit*>(form->FieldWidget("TotalN"));
        auto* kall = qobject_cast<QLineEdit*>(form->FieldWidget("KAll"));
        auto* standard = qobject_cast<QComboBox*>(form->FieldWidget("Setting"));
        QVERIFY(mode && scale && residents && total && kall && standard);
        // Scale 2 disables the residents field and the standard list and enables TotalN; the mode
        // loop then sets 10, 11 and 12 columns, and the last mode disables TotalN again. Scale 0
        // with standard 0 gives KAll "1.985".
        QCOMPARE(standard->count(), 15);
        QVERIFY(residents->isEnabled());
        QVERIFY(!total->isEnabled());
        emit scale->activated(2);
        QVERIFY(!residents->isEnabled());
        QVERIFY(total->isEnabled());
        QVERIFY(!standard->isEnabled());
        const int columns[] = {10, 11, 12};
        for (int m = 0; m < 3; ++m) {
            emit mode->activated(m);
            QCOMPARE(f.GridPane().Grid().GetColumnCount(), columns[m]);
        }
        QVERIFY(!total->isEnabled());  // detailed mode: the rows carry the units
        emit scale->activated(0);
        emit standard->activated(0);
        QCOMPARE(kall->text(), QStringLiteral("1.985"));
        QVERIFY(prompts.messages.empty());
    }
};

QTEST_MAIN(TestOutdoorForms)
#include "test_outdoor_forms.moc"

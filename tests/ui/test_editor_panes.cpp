// The editor panes: Show and TakeFromForm between a system and the form and
// grid, the shared grid layout, read-only copies, and the forms built from a
// form description or from the record keys.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "test_data.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/family_form_view.h"
#include "workspace/grid_layout.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

namespace {

// GetColumnCount counts one column more than there are captions (checked in the layout test), so
// grid column c reads model header c - 1: with five captions the count is 6 and model headers 0 to
// 4 are read.
QStringList Headers(const CSegmentGrid& g) {
    QStringList out;
    for (int c = 1; c < g.GetColumnCount(); ++c)
        out << g.model()->headerData(c - 1, Qt::Horizontal).toString();
    return out;
}

// The captions the data gives for one code, as a QStringList so it compares directly with Headers.
QStringList Expected(const vexal::CManageData& d, int code) {
    QStringList out;
    for (const auto& c : d.Captions(code)) out << QString::fromStdString(c);
    return out;
}

// Writes through the model's setData in the EditRole, with 1-based row and column as GetItemText
// takes them, so Type(g, 3, 1, "a1") sets model index (2, 0); going through setData lets the
// model's own edit handling, change flag and project marking run as the tests below expect.
void Type(CSegmentGrid& g, int row, int column, const QString& text) {
    g.Model().setData(g.Model().index(row - 1, column - 1), text, Qt::EditRole);
}

}  // namespace

class TestEditorPanes : public QObject {
    Q_OBJECT
private slots:
    // Runs before every slot and empties the temporary settings, so a row count or width set by
    // one test never reaches the next; with nothing set the row number reads back as 200.
    void init() { TemporarySettings::Clear(); }

    void ResultSwapsColumnsAndReadOnly() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(141);
        const int raw = p.CurrentId();
        Swap<ComputingGS3>(p, raw);
        // Shown explicitly after the data was swapped, so the form and grid are built from the
        // data now held for raw.
        f.Panes().Show(raw);
        CSegmentGrid& g = f.GridPane().Grid();
        QVERIFY(g.IsEditable());
        QCOMPARE(Headers(g), Expected(*p.Find(raw)->data, 141));
        // Editability is checked twice, on the grid and on the model's item flags, because both
        // must agree for the cell to take input.
        QVERIFY(g.Model().flags(g.Model().index(0, 0)) & Qt::ItemIsEditable);
        // Optional input columns (from 管长) are grey, the others the view's own.
        const QColor grey(220, 220, 220);
        QCOMPARE(g.Model().Background(1, 4), grey);
        QCOMPARE(g.Model().Background(7, 7), grey);
        QVERIFY(!g.Model().Background(1, 3).isValid());

        // Compute adds a result system of code 142, makes it current and shows it; an empty prompt
        // list means the computation raised no message.
        f.TreePane().OnCompute();
        QVERIFY(prompts.messages.empty());
        const int result = p.CurrentId();
        QCOMPARE(p.Find(result)->Code(), 142);
        QCOMPARE(f.Panes().ShownId(), result);
        // The same grid object is reused for the result, so its editable state and flags must
        // switch off together.
        QVERIFY(!g.IsEditable());
        QVERIFY(!(g.Model().flags(g.Model().index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(Headers(g), Expected(*p.Find(result)->data, 142));
        // The result's first cell comes from the computing test data, which the raw grid must not
        // show afterwards.
        QCOMPARE(g.GetItemText(1, 1), QStringLiteral("R1"));
        QVERIFY(!g.Model().Background(1, 4).isValid());  // result grids are white
        QCOMPARE(f.TopPane().FrontCode(), 141);  // one form per family

        // Selecting the raw system's tree item is enough to switch the panes back: the grid
        // becomes editable, takes the 141 captions again and its first cell is empty.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(raw));
        QCOMPARE(f.Panes().ShownId(), raw);
        QVERIFY(g.IsEditable());
        QCOMPARE(Headers(g), Expected(*p.Find(raw)->data, 141));
        QCOMPARE(g.GetItemText(1, 1), QString());
    }

    // A row stored under number 15 with nothing before it must land at grid row 15, not be packed
    // to the top.
    void RowFifteenComesBackInRowFifteen() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int id = p.CurrentId();
        vexal::SegmentRow r;
        r.row = 15;
        r.cells.Set(1, "J1");
        r.cells.Set(3, "2.5");
        p.Find(id)->data->m_inputRows = {r};
        f.Panes().Show(id);
        CSegmentGrid& g = f.GridPane().Grid();
        for (int row = 1; row < 15; ++row) QCOMPARE(g.GetItemText(row, 1), QString());
        QCOMPARE(g.GetItemText(15, 1), QStringLiteral("J1"));
        QCOMPARE(g.GetItemText(15, 3), QStringLiteral("2.5"));
        // TakeFromForm returns whether it changed the data; showing and taking back unchanged rows
        // must report false and leave the row list equal to r.
        QVERIFY2(!f.Panes().TakeFromForm(*p.Find(id)->data), "nothing changed");
        QCOMPARE(p.Find(id)->data->m_inputRows, vexal::RowList{r});
    }

    void TakeFromFormUpperCasesAndKeepsNonEmptyRows() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int a = p.CurrentId();
        // The modified flag and the title are reset first, so the " *]" title suffix checked below
        // can only come from the grid edits.
        p.SetModified(false);
        f.RefreshTitle();
        CSegmentGrid& g = f.GridPane().Grid();
        Type(g, 3, 1, "a1");
        Type(g, 3, 2, "b2");
        Type(g, 7, 3, "x");
        Type(g, 9, 1, "tmp");
        // Row 9 is typed and then emptied, so it must not be stored as an empty row.
        Type(g, 9, 1, "");  // emptied again: not kept
        QVERIFY2(p.IsModified(), "a grid edit marks the project");
        QVERIFY(f.windowTitle().endsWith(QStringLiteral(" *]")));
        f.TreePane().OnAddSystem(141);  // stores the grid into the first system
        const vexal::RowList& rows = p.Find(a)->data->m_inputRows;
        // Only rows 3 and 7 are stored, in row order, with the typed lower-case text stored
        // upper-cased ("a1" becomes "A1").
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0].row, 3);
        QCOMPARE(QString::fromUtf8(rows[0].cells[1]), QStringLiteral("A1"));
        QCOMPARE(QString::fromUtf8(rows[0].cells[2]), QStringLiteral("B2"));
        QCOMPARE(rows[1].row, 7);
        QCOMPARE(QString::fromUtf8(rows[1].cells[3]), QStringLiteral("X"));
        // Shown again, the rows stand where they were typed.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(a));
        QCOMPARE(g.GetItemText(3, 1), QStringLiteral("A1"));
        QCOMPARE(g.GetItemText(7, 3), QStringLiteral("X"));
    }

    void RetypingInOtherCaseIsNoChange() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.TreePane().OnAddSystem(201);
        CSegmentGrid& g = f.GridPane().Grid();
        Type(g, 1, 1, "A1");
        // The change flag is cleared after the first entry, so only the retyping is judged.
        g.Model().SetChanged(false);
        Type(g, 1, 1, "a1");
        // Typing "a1" over "A1" counts as no change, since the model treats the two as the same
        // text.
        QVERIFY(!g.Model().Changed());
    }

    void GridLayoutFollowsTheSettings() {
        // Ten data rows of height 25 under a caption row of height 30, with data columns at least
        // 70 wide.
        TemporarySettings::Set("InterfaceSet/IS_RowNumber", 10);
        TemporarySettings::Set("InterfaceSet/IS_GridHeight", 25);
        TemporarySettings::Set("InterfaceSet/IS_CaptionHeight", 30);
        TemporarySettings::Set("InterfaceSet/IS_GridWidth", 70);
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(401);
        CSegmentGrid& g = f.GridPane().Grid();
        // Eleven grid rows: the caption row plus the ten data rows.
        QCOMPARE(g.GetRowCount(), 11);
        QCOMPARE(g.RowHeight(0), 30);
        QCOMPARE(g.RowHeight(1), 25);
        QCOMPARE(g.RowHeight(10), 25);
        // Model row 6 is grid row 7, and its vertical header is padded to three characters, so row
        // 7 reads "  7" while row 300 reads "300".
        QCOMPARE(g.model()->headerData(6, Qt::Vertical).toString(), QStringLiteral("  7"));
        const int n = g.GetColumnCount();
        QCOMPARE(n, static_cast<int>(f.Project().Current()->data->Captions(401).size()) + 1);
        // Resizing the pane shares its width out, never below IS_GridWidth.
        for (int width : {1200, 300, 40}) {
            f.GridPane().resize(width, 200);
            // For widths 1200, 300 and 40 the first data column equals GridDataColumnWidth of the
            // pane width, column count and the 70 minimum, the last column never drops below 70,
            // and the row-number column stays fixed at 50.
            QCOMPARE(g.ColumnWidth(1), vexal::GridDataColumnWidth(width, n, 70));
            QVERIFY(g.ColumnWidth(n - 1) >= 70);
            QCOMPARE(g.ColumnWidth(0), 50);
        }
        // Only the raw-data code is editable.
        QVERIFY(g.IsEditable());
    }

    void RowCountIsClampedAtStartUp() {
        // A stored row number of 5000 is clamped to 2000 when the frame reads its settings, giving
        // 2001 grid rows.
        TemporarySettings::Set("InterfaceSet/IS_RowNumber", 5000);
        RecordingPrompts prompts;
        CMainFrame f;
        QCOMPARE(f.Settings().interface.rowNumber, 2000);
        f.TreePane().OnAddSystem(141);
        QCOMPARE(f.GridPane().Grid().GetRowCount(), 2001);
        // At the other end a request for 3 rows still gives 11 grid rows, so at least ten data
        // rows are shown.
        TemporarySettings::Set("InterfaceSet/IS_RowNumber", 3);
        CMainFrame small;
        small.TreePane().OnAddSystem(141);
        QCOMPARE(small.GridPane().Grid().GetRowCount(), 11);
    }

    void RowsBeyondASmallerGridAreShownAndKept() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int id = p.CurrentId();
        vexal::SegmentRow far;
        far.row = 150;
        far.cells.Set(1, "Z9");
        p.Find(id)->data->m_inputRows = {far};
        f.Panes().Show(id);
        // The shown system is re-laid with only 20 rows; the stored row 150 must still fit, so the
        // grid grows to 151 rows.
        vexal::InterfaceSettings s = f.Settings().interface;
        s.rowNumber = 20;
        f.ApplyInterfaceSettings(s);
        // The grid reaches down to the stored row, which is computed too.
        CSegmentGrid& g = f.GridPane().Grid();
        QCOMPARE(g.GetRowCount(), 151);
        QCOMPARE(g.GetItemText(150, 1), QStringLiteral("Z9"));
        Type(g, 2, 1, "n");
        // The edit in row 2 makes TakeFromForm report a change, and row 150, beyond the 20-row
        // setting, is stored again after it in row order.
        QVERIFY(f.Panes().TakeFromForm(*p.Find(id)->data));
        const vexal::RowList& rows = p.Find(id)->data->m_inputRows;
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[1].row, 150);
        QCOMPARE(QString::fromUtf8(rows[1].cells[1]), QStringLiteral("Z9"));
        // A new system of the same settings has 20 rows.
        f.TreePane().OnAddSystem(401);
        QCOMPARE(g.GetRowCount(), 21);
    }

    void RowThreeHundredUnderTwoHundredRows() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        // With the settings cleared in init the row number is 200, so a row stored at 300 lies
        // past the default grid.
        QCOMPARE(f.Settings().interface.rowNumber, 200);
        auto& p = f.Project();
        f.TreePane().OnAddSystem(401);
        const int id = p.CurrentId();
        vexal::SegmentRow r;
        r.row = 300;
        r.cells.Set(1, "A");
        r.cells.Set(2, "B");
        p.Find(id)->data->m_inputRows = {r};
        f.Panes().Show(id);
        CSegmentGrid& g = f.GridPane().Grid();
        QCOMPARE(g.GetRowCount(), 301);
        QCOMPARE(g.GetItemText(300, 1), QStringLiteral("A"));
        QCOMPARE(g.model()->headerData(299, Qt::Vertical).toString(), QStringLiteral("300"));
        // The user can reach it: Ctrl+End goes there.
        g.setFocus();
        g.setCurrentIndex(g.Model().index(0, 0));
        // Ctrl+End from the first cell must reach the last data row, proving the extended rows are
        // really in the view.
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g.FocusRow(), 300);
        // A row number beyond the largest grid is kept, but the grid stops at 2000.
        r.row = 2500;
        p.Find(id)->data->m_inputRows = {r};
        f.Panes().Show(id);
        // Past the largest grid the row count stops at kMaxGridRows + 1, yet TakeFromForm reports
        // no change and row 2500 stays in the data although it is not shown.
        QCOMPARE(g.GetRowCount(), vexal::kMaxGridRows + 1);
        QVERIFY(!f.Panes().TakeFromForm(*p.Find(id)->data));
        QCOMPARE(p.Find(id)->data->m_inputRows.front().row, 2500);
    }

    // Ctrl+End in one system, then another system: that one starts at its
    // top; the same system shown again (new settings) stays where it was.
    void EachSystemStartsAtItsTop() {
        // 2000 rows make Ctrl+End scroll far enough for a non-zero scroll position to be tested.
        TemporarySettings::Set("InterfaceSet/IS_RowNumber", 2000);
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        // Waiting for exposure gives the viewport its real size; before that the scroll bars may
        // not move.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto& p = f.Project();
        f.TreePane().OnAddSystem(401);
        const int first = p.CurrentId();
        f.TreePane().OnAddSystem(201);
        const int second = p.CurrentId();
        CSegmentGrid& g = f.GridPane().Grid();
        // Moves to the last row and checks that the vertical scroll bar really moved, so the later
        // zero values come from resetting.
        auto toEnd = [&] {
            g.setFocus();
            g.setCurrentIndex(g.Model().index(0, 0));
            QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(g.FocusRow(), 2000);
            QVERIFY(g.verticalScrollBar()->value() > 0);
        };
        toEnd();
        // Switching to the other system resets both scroll bars, focus row and selection, and row
        // 1 sits at the top of the viewport.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(first));
        QCOMPARE(f.Panes().ShownId(), first);
        QCOMPARE(g.verticalScrollBar()->value(), 0);
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
        QCOMPARE(g.FocusRow(), 0);
        QVERIFY(!g.SelectedRange());
        QVERIFY(g.rowViewportPosition(0) == 0);  // row 1 is in sight

        toEnd();
        const int scrolled = g.verticalScrollBar()->value();
        vexal::InterfaceSettings s = f.Settings().interface;
        s.gridWidth = 70;
        // Applying settings re-shows the same system; its focus row is kept and the vertical
        // scroll moves by at most one step.
        f.ApplyInterfaceSettings(s);
        QCOMPARE(f.Panes().ShownId(), first);
        QCOMPARE(g.FocusRow(), 2000);
        // Within a row: the new layout may add or drop a scroll bar.
        QVERIFY(qAbs(g.verticalScrollBar()->value() - scrolled) <= 1);
        // The current cell must still lie inside the viewport after the re-layout.
        QVERIFY(g.viewport()->rect().intersects(g.visualRect(g.currentIndex())));

        // Switching to the second system after that still starts it at its top.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(second));
        QCOMPARE(g.verticalScrollBar()->value(), 0);
        QCOMPARE(g.FocusRow(), 0);
    }

    void EditingACopyIsUndoneAtOnce() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int raw = p.CurrentId();
        Swap<PlainSewage>(p, raw);
        f.Panes().Show(raw);
        // Making a print copy adds a system of code 211 and makes it current; its form is the one
        // of family 201, so the form is looked up under 201.
        f.TreePane().OnPrintSystem();
        const int copy = p.CurrentId();
        QCOMPARE(p.Find(copy)->Code(), 211);
        Swap<PlainSewage>(p, copy);
        f.Panes().Show(copy);
        CFamilyFormView* form = f.TopPane().ExistingForm(201);
        QVERIFY(form);
        auto* edit = qobject_cast<QLineEdit*>(form->FieldWidget("QMax"));
        QVERIFY(edit);
        const QString before = edit->text();
        p.SetModified(false);
        // Typing into the copy's field is undone at once: the field keeps its old text, the stored
        // key text is unchanged and the project is not marked.
        QTest::keyClicks(edit, "9");
        QCOMPARE(edit->text(), before);
        QCOMPARE(p.Find(copy)->data->GetKeyText(p.Find(copy)->data->FindKey("QMax")),
                 before.toStdString());
        QVERIFY(!p.IsModified());
        // The copy's grid is read-only as well.
        QVERIFY(!f.GridPane().Grid().IsEditable());
    }

    void FormBuiltFromItsDescription() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int id = p.CurrentId();
        FormSewage& d = Swap<FormSewage>(p, id);
        f.Panes().Show(id);
        CFamilyFormView* form = f.TopPane().ExistingForm(201);
        QVERIFY(form && form->HasDescription());
        QCOMPARE(form->LabelText("Name"), QStringLiteral("建筑类型:"));
        auto* name = qobject_cast<QComboBox*>(form->FieldWidget("Name"));
        auto* material = qobject_cast<QComboBox*>(form->FieldWidget("strMaterial"));
        auto* qmax = qobject_cast<QLineEdit*>(form->FieldWidget("QMax"));
        auto* alpha = qobject_cast<QLineEdit*>(form->FieldWidget("A"));
        QVERIFY(name && material && qmax && alpha);
        QCOMPARE(name->count(), 3);
        // The name list has three entries and its index is the stored m_nName, while the material
        // list selects by the stored text.
        QCOMPARE(name->currentIndex(), d.m_nName);
        QCOMPARE(material->currentText(), QStringLiteral("排水塑料管"));  // stored by its text
        QVERIFY(alpha->isReadOnly());
        QCOMPARE(qmax->text(), QStringLiteral("2.0(l/s)"));

        // A rejected value: the family's caption, a warning icon, the reset text.
        qmax->setText(QStringLiteral("0.5"));
        // A focus-out event makes the field check its text; the same event object is sent again
        // below for the accepted value.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(qmax, &out);
        // "0.5" is refused with a single warning prompt, and the field returns to its earlier
        // formatted text.
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("排水"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].text, QStringLiteral("最大流量不能小于 1 !"));
        QCOMPARE(qmax->text(), QStringLiteral("2.0(l/s)"));
        // An accepted value is rewritten in the family's format.
        qmax->setText(QStringLiteral("3"));
        QCoreApplication::sendEvent(qmax, &out);
        QCOMPARE(prompts.messages.size(), size_t{1});
        // The accepted "3" is rewritten as "3.0(l/s)" both in the field and in m_strQMax.
        QCOMPARE(qmax->text(), QStringLiteral("3.0(l/s)"));
        QCOMPARE(d.m_strQMax, std::string("3.0(l/s)"));

        // A list choice applies presets, refreshes enabling and re-heads the grid.
        emit name->activated(0);
        QCOMPARE(d.m_nName, 0);
        QCOMPARE(alpha->text(), QStringLiteral("0"));
        const int columns = f.GridPane().Grid().GetColumnCount();
        emit name->activated(1);
        QCOMPARE(d.m_nName, 1);
        QCOMPARE(alpha->text(), QStringLiteral("1"));
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), columns + 1);
        QCOMPARE(Headers(f.GridPane().Grid()).last(), QStringLiteral("附加\n列"));
        // Entry 2 disables QMax and brings the column count back to what entry 0 gave.
        emit name->activated(2);
        QVERIFY(!qmax->isEnabled());
        QCOMPARE(f.GridPane().Grid().GetColumnCount(), columns);
        // The material choice is stored as the item's text, and any of these choices marks the
        // project modified.
        emit material->activated(0);
        QCOMPARE(d.m_strMaterial, std::string("排水铸铁管"));
        QVERIFY(p.IsModified());
    }

    // A material the family's list does not hold shows as the first item
    // (never a blank list) and is kept as that item when stored.
    void MaterialOutsideTheListShowsTheFirstItem() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        // Each of the four base codes gets a new system whose material is not in its family's
        // list.
        for (int base : {201, 401, 341, 141}) {
            f.TreePane().OnAddSystem(base);
            const int id = p.CurrentId();
            vexal::CManageData& d = *p.Find(id)->data;
            d.m_strMaterial = "双壁波纹管";
            d.AfterRead();
            f.Panes().Show(id);
            CFamilyFormView* form = f.TopPane().ExistingForm(base);
            QVERIFY(form);
            auto* material = qobject_cast<QComboBox*>(form->FieldWidget("strMaterial"));
            QVERIFY(material);
            // The list shows its first item rather than an empty selection.
            QCOMPARE(material->currentIndex(), 0);
            QVERIFY(!material->currentText().isEmpty());
            // With the flag cleared, the first TakeFromForm stores the shown first item and
            // reports a change; the second finds nothing left to store.
            p.SetModified(false);
            QVERIFY(f.Panes().TakeFromForm(d));
            QCOMPARE(QString::fromStdString(d.m_strMaterial), material->itemText(0));
            QVERIFY(!f.Panes().TakeFromForm(d));  // nothing more to store
        }
    }

    void UncheckedTextIsCheckedWhenStored() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int id = p.CurrentId();
        FormSewage& d = Swap<FormSewage>(p, id);
        f.Panes().Show(id);
        auto* qmax = qobject_cast<QLineEdit*>(f.TopPane().ExistingForm(201)->FieldWidget("QMax"));
        // The text is only set, so no focus-out check has run; TakeFromForm must apply the same
        // check and format itself, storing "7.0(l/s)".
        qmax->setText(QStringLiteral("7"));  // still in the field: no focus change yet
        QVERIFY(f.Panes().TakeFromForm(d));
        QCOMPARE(d.m_strQMax, std::string("7.0(l/s)"));
    }

    void ComputeFailureShowsTheFamilysMessage() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        f.TreePane().OnAddSystem(201);
        const int id = p.CurrentId();
        Swap<FailingSewage>(p, id);
        f.Panes().Show(id);

        // The family's message in a box "错误", and no result is added.
        f.TreePane().OnCompute();
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("错误"));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("无法计算此系统!"));
        QCOMPARE(p.Nodes().size(), size_t{1});
    }
};

VEXAL_UI_TEST_MAIN(TestEditorPanes)
#include "test_editor_panes.moc"

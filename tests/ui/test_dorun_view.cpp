// The project tree pane: items and icons, command enabling, confirmations,
// deletions, compute with the add-or-replace switch, renaming, the context
// menus, the print list and its drop, and the tabs.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/icons.h"
#include "test_data.h"
#include "ui_test_support.h"
#include "workspace/commands.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

using vexal::TreeItemKind;
namespace cmd = vexal::cmd;

namespace {

// Texts of an item's direct children, in order; grandchildren are not included.
QStringList Children(QTreeWidgetItem* parent) {
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i) out << parent->child(i)->text(0);
    return out;
}

// Command states are refreshed before each read, so every check sees the state for the current
// selection and tab rather than one left from an earlier step.
bool Enabled(CMainFrame& f, int command) {
    f.UpdateCommandUI();
    return f.Action(command)->isEnabled();
}

// Separators appear as "-", so a single list comparison covers both the entries and where the
// separators sit.
QStringList MenuTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

}  // namespace

class TestDorunView : public QObject {
    Q_OBJECT
private slots:
    // Settings are cleared before each test, so a replace switch written on one frame's close does
    // not start the next test.
    void init() { TemporarySettings::Clear(); }

    // Checks the fixed layout of a new frame: three categories, ten raw-data folders in a set
    // order, and the icon index each one uses.
    void CategoriesFoldersAndIcons() {
        RecordingPrompts prompts;
        CMainFrame f;
        CDorunView& v = f.TreePane();
        QTreeWidget& t = v.Tree();
        QCOMPARE(t.topLevelItemCount(), 3);
        QCOMPARE(t.topLevelItem(0)->text(0), QStringLiteral("原始数据"));
        QCOMPARE(t.topLevelItem(1)->text(0), QStringLiteral("计算结果"));
        QCOMPARE(t.topLevelItem(2)->text(0), QStringLiteral("打印列表"));
        QVERIFY(t.topLevelItem(0)->isExpanded());
        QCOMPARE(Children(t.topLevelItem(0)),
                 QStringList({"给水系统", "污水系统", "热水系统", "自动喷淋系统", "水喷雾系统", "水幕系统",
                              "七氟丙烷系统", "二氧化碳系统", "室外污水管网", "室外雨水管网"}));
        QCOMPARE(v.Tabs().tabText(0), QStringLiteral("计算"));
        QCOMPARE(v.Tabs().tabText(1), QStringLiteral("规范"));
        QCOMPARE(v.CodeTree().topLevelItemCount(), 0);
        // The icon set holds 29 images. folderIcons gives the index for each raw-data folder in
        // tree order, and the print-list category uses index 1.
        QCOMPARE(ProjectIconCount(), 29);
        auto image = [](QTreeWidgetItem* item) { return item->icon(0).pixmap(16).toImage(); };
        QCOMPARE(image(t.topLevelItem(2)), ProjectImage(1).toImage());
        const int folderIcons[] = {4, 6, 8, 12, 14, 16, 18, 20, 22, 24};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(image(t.topLevelItem(0)->child(i)), ProjectImage(folderIcons[i]).toImage());
        // Categories and folders are never renamed.
        for (QTreeWidgetItem* item : {v.CategoryItem(TreeItemKind::CategoryRaw), v.FolderItem(vexal::Folder::GS)})
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
        // Two cold-water editions side by side in one folder, same name.
        v.OnAddSystem(141);
        v.OnAddSystem(121);
        QCOMPARE(Children(v.FolderItem(vexal::Folder::GS)), QStringList({"给水系统一", "给水系统一"}));
        QTreeWidgetItem* item = v.ItemOf(f.Project().CurrentId());
        QVERIFY(item->flags() & Qt::ItemIsEditable);
        // A raw system shows image 0 while selected, its family image otherwise.
        const QIcon icon = item->icon(0);
        // For this system the selected pixmap is image 0 and the normal pixmap is image 25.
        QCOMPARE(icon.pixmap(16, QIcon::Selected).toImage(), ProjectImage(0).toImage());
        QCOMPARE(icon.pixmap(16, QIcon::Normal).toImage(), ProjectImage(25).toImage());
        QCOMPARE(f.TopPane().FormCount(), 2);  // each edition has its own form
    }

    // Walks enabling through five states: empty project, one raw system selected, a folder
    // selected, the "规范" tab, and a print copy selected.
    void EnablingBySelectionAndTab() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        CDorunView& v = f.TreePane();
        // Command 32917 is on even in an empty project, while Compute and DeleteAllRaw need a
        // system first.
        QVERIFY(Enabled(f, 32917));
        QVERIFY(!Enabled(f, cmd::Compute));
        QVERIFY(!Enabled(f, cmd::DeleteAllRaw));
        v.OnAddSystem(141);
        const int raw = f.Project().CurrentId();
        // Each failing command id is printed, so the failure names the command that broke.
        for (int c : {cmd::Compute, cmd::Rename, cmd::DeleteSystem, cmd::PrintSystem, cmd::DeleteAllRaw, 32790, 32798})
            QVERIFY2(Enabled(f, c), qPrintable(QString::number(c)));
        for (int c : {cmd::DeleteAllResults, cmd::DeletePrintList, 32810, cmd::PrintAllHydrant, cmd::DeleteAllHydrant})
            QVERIFY2(!Enabled(f, c), qPrintable(QString::number(c)));
        // A folder is no system: the single-system commands go grey.
        v.Tree().setCurrentItem(v.FolderItem(vexal::Folder::GS));
        QCOMPARE(f.Panes().ShownId(), raw);  // the panes keep the previous system
        for (int c : {cmd::Compute, cmd::Rename, cmd::DeleteSystem, cmd::PrintSystem})
            QVERIFY2(!Enabled(f, c), qPrintable(QString::number(c)));
        QVERIFY(Enabled(f, cmd::DeleteAllRaw));
        // The tab "规范" disables every project command.
        v.Tree().setCurrentItem(v.ItemOf(raw));
        // SetTab(1) also hides the lower pane and brings form code 1 to the top pane's front.
        // SetTab(0) brings back the selected system's form 141 and the lower pane.
        v.SetTab(1);
        for (int c : {cmd::Compute, cmd::Rename, 32917, cmd::AddReplace, cmd::DeleteAllRaw, 57600, 57601, 57603})
            QVERIFY2(!Enabled(f, c), qPrintable(QString::number(c)));
        QVERIFY(!f.LowerPaneShown());
        QCOMPARE(f.TopPane().FrontCode(), 1);
        v.SetTab(0);
        QVERIFY(Enabled(f, cmd::Compute));
        QVERIFY(f.LowerPaneShown());
        QCOMPARE(f.TopPane().FrontCode(), 141);
        // A print copy: no compute, no second copy.
        v.OnPrintSystem();
        for (int c : {cmd::Compute, cmd::PrintSystem}) QVERIFY(!Enabled(f, c));
        for (int c : {cmd::Rename, cmd::DeleteSystem, cmd::DeletePrintList}) QVERIFY(Enabled(f, c));
        // Printing needs the print list it now has; page setup is always there.
        for (int c : {cmd::FilePrint, cmd::FilePrintPreview, 32818}) QVERIFY(Enabled(f, c));
        // The selected print copy can be sent to Word.
        QVERIFY(Enabled(f, cmd::ExportWord));
        // Later work stays disabled even with a print list.
        for (int c : {57643, 32825})
            QVERIFY(!Enabled(f, c));
    }

    // With no system, switching tabs away and back must not reveal the lower pane, and the top
    // pane stays on form 1.
    void EmptyProjectKeepsTheLowerPaneHidden() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QVERIFY(!f.LowerPaneShown());
        f.TreePane().SetTab(1);
        f.TreePane().SetTab(0);
        QVERIFY(!f.LowerPaneShown());
        QCOMPARE(f.TopPane().FrontCode(), 1);
    }

    // Every delete prompt here is answered Cancel, so the project keeps its single node while each
    // prompt's text and caption are checked.
    void ConfirmationTexts() {
        RecordingPrompts prompts;
        CMainFrame f;
        CDorunView& v = f.TreePane();
        v.OnAddSystem(201);
        prompts.answers = {QMessageBox::Cancel};
        v.OnDeleteSystem();
        QCOMPARE(prompts.messages.back().caption, QStringLiteral("警告"));
        QCOMPARE(prompts.messages.back().icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages.back().text, QStringLiteral("真的要删除系统: 污水系统一 "));
        QCOMPARE(prompts.messages.back().buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(f.Project().Nodes().size(), size_t{1});  // Cancel deletes nothing
        // Each delete-all command has its own wording: 32812 and 32899 name single folders, while
        // DeleteAllRaw names the whole raw category.
        const struct {
            int command;
            const char* text;
        } cases[] = {
            {cmd::DeletePrintList, "真的要删除打印列表中所有系统?"},
            {cmd::DeleteAllResults, "真的要删除计算结果中所有系统?"},
            {32812, "真的要删除原始数据中所有污水系统?"},
            {32899, "真的要删除原始数据中所有室外雨水管网?"},
            {cmd::DeleteAllRaw, "真的要删除原始数据中所有系统?"},
        };
        for (const auto& c : cases) {
            prompts.answers = {QMessageBox::Cancel};
            v.OnDeleteAll(c.command);
            QCOMPARE(prompts.messages.back().text, QString::fromUtf8(c.text));
            QCOMPARE(prompts.messages.back().caption, QStringLiteral("警告"));
        }
        QCOMPARE(f.Project().Nodes().size(), size_t{1});
    }

    // Builds a raw system, its result and its print copy. It then deletes the raw system with the
    // default OK answer and checks that the other two survive in their categories.
    void DeleteKeepsResultsAndPrintCopies() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        v.OnAddSystem(141);
        const int raw = p.CurrentId();
        // Show(raw) follows Swap, so the panes pick up the node's new data object before
        // computing.
        Swap<ComputingGS3>(p, raw);
        f.Panes().Show(raw);
        v.OnCompute();
        const int result = p.CurrentId();
        // The raw system is selected again before printing and deleting, because compute and print
        // each make their new node current.
        v.Tree().setCurrentItem(v.ItemOf(raw));
        v.OnPrintSystem();
        const int copy = p.CurrentId();
        v.Tree().setCurrentItem(v.ItemOf(raw));
        v.OnDeleteSystem();  // answered OK
        QVERIFY(!p.Find(raw));
        QVERIFY(p.Find(result));
        QVERIFY(p.Find(copy));
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryResults)), QStringList({"给水-给水系统一"}));
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryPrint)), QStringList({"给水系统一"}));
        QCOMPARE(Children(v.FolderItem(vexal::Folder::GS)), QStringList());
        // The new current system is shown and selected.
        QCOMPARE(f.Panes().ShownId(), p.CurrentId());
        QCOMPARE(v.Tree().currentItem(), v.ItemOf(p.CurrentId()));
        // Emptying the print list leaves the rest and disables its delete-all.
        v.OnDeleteAll(cmd::DeletePrintList);
        QVERIFY(p.Find(result));
        QVERIFY(!Enabled(f, cmd::DeletePrintList));
        // Deleting the last system empties the panes.
        v.OnDeleteAll(cmd::DeleteAllResults);
        QVERIFY(p.Nodes().empty());
        // With no nodes left, selection falls back to the raw category, ShownId becomes 0, the top
        // pane shows form 1 and the lower pane hides.
        QCOMPARE(v.Tree().currentItem(), v.CategoryItem(TreeItemKind::CategoryRaw));
        QCOMPARE(f.Panes().ShownId(), 0);
        QCOMPARE(f.TopPane().FrontCode(), 1);
        QVERIFY(!f.LowerPaneShown());
    }

    // A sizing warning comes after a successful computation, over the
    // result; a clean computation shows nothing.
    void ComputeWarningFollowsTheResult() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        v.OnAddSystem(201);
        const int raw = p.CurrentId();
        // Columns 1 to 8 of row 1 take the cells array in order. After computing, column 6, which
        // held "1.0", shows "Error".
        CSegmentGrid& g = f.GridPane().Grid();
        // 0.12 x 2.5 x sqrt(1000000) + 1.0 = 301 l/s cannot flow in a horizontal DN315.
        const char* cells[] = {"1", "2", "1000000", "315", "", "1.0", "2.5", "1"};
        for (int c = 1; c <= 8; ++c) g.SetItemText(1, c, QString::fromLatin1(cells[c - 1]));
        v.OnCompute();
        const int result = p.CurrentId();
        QVERIFY(result != raw);
        QCOMPARE(f.Panes().ShownId(), result);
        QCOMPARE(g.GetItemText(1, 6), QStringLiteral("Error"));
        // Exactly one message appears, the warning, and it comes after the result has become
        // current.
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("警告"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].text,
                 QStringLiteral("第1行: 在管径 =315 下设计流量已大于管道最大流量!请重设管径!"));

        // Second round: column 3 becomes 10, so 0.12 × 2.5 × √10 + 1.0 ≈ 1.95 l/s. The compute
        // adds a new result and no further message, leaving the count at 1.
        v.Tree().setCurrentItem(v.ItemOf(raw));
        g.SetItemText(1, 3, QStringLiteral("10"));
        v.OnCompute();
        QVERIFY(p.CurrentId() != result);
        QCOMPARE(prompts.messages.size(), size_t{1});
    }

    // A label the narrow pane cuts off shows in full as a tool tip.
    void CutOffLabelsHaveTheirToolTip() {
        // CutOffLabel returns an item's full text when the pane cuts it at that point, and an
        // empty string otherwise. The 150 px splitter is too narrow for the long name but still
        // fits the category text. Probe points sit 2 px inside the item's left edge, clamped to 0.
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        CDorunView& v = f.TreePane();
        v.OnAddSystem(201);
        QTreeWidgetItem* item = v.ItemOf(f.Project().CurrentId());
        const QString name = QStringLiteral("三号楼地下车库及设备用房污水系统(含集水坑排出管)");
        item->setText(0, name);
        f.MainSplitter().setSizes({150, 900});
        ProjectTreeCtrl& tree = v.Tree();
        tree.scrollToItem(item);
        const QRect r = tree.visualItemRect(item);
        QCOMPARE(tree.CutOffLabel(QPoint(std::max(0, r.left()) + 2, r.center().y())), name);
        QTreeWidgetItem* raw = v.CategoryItem(TreeItemKind::CategoryRaw);
        const QRect c = tree.visualItemRect(raw);
        QCOMPARE(tree.CutOffLabel(QPoint(std::max(0, c.left()) + 2, c.center().y())), QString());
    }

    void ComputeReplacesAfterRenameInReplaceMode() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        v.OnAddSystem(141);
        const int raw = p.CurrentId();
        Swap<ComputingGS3>(p, raw);
        f.Panes().Show(raw);
        // Triggering AddReplace turns newOneCheck on and checks the action.
        f.Action(cmd::AddReplace)->trigger();
        QVERIFY(f.Settings().newOneCheck);
        QVERIFY(f.Action(cmd::AddReplace)->isChecked());
        v.OnCompute();
        // In replace mode, computing a raw system that already has a result replaces that result.
        // This holds even after a rename, where the new "给水-一号楼" takes the old one's place.
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryResults)), QStringList({"给水-给水系统一"}));
        // Rename in place, then compute again: the old result goes.
        v.Tree().setCurrentItem(v.ItemOf(raw));
        v.ItemOf(raw)->setText(0, QStringLiteral("一号楼"));
        QCOMPARE(p.Find(raw)->Name(), std::string("一号楼"));
        v.OnCompute();
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryResults)), QStringList({"给水-一号楼"}));
        QCOMPARE(v.Tree().currentItem()->text(0), QStringLiteral("给水-一号楼"));
        // "R2" in the grid shows that the second compute run produced the displayed result. The
        // title's trailing "*" marks the project as modified.
        QCOMPARE(f.GridPane().Grid().GetItemText(1, 1), QStringLiteral("R2"));
        QVERIFY(f.windowTitle().endsWith(QStringLiteral("[无标题 *]")));
        // Replace off: results add up.
        f.Action(cmd::AddReplace)->trigger();
        v.Tree().setCurrentItem(v.ItemOf(raw));
        v.OnCompute();
        QCOMPARE(v.CategoryItem(TreeItemKind::CategoryResults)->childCount(), 2);
        // Closing asks whether to save. Answering No lets close succeed, and the close writes the
        // switch, now off, to the settings as 0.
        prompts.answers = {QMessageBox::No};  // close without saving
        QVERIFY(f.close());
        QCOMPARE(TemporarySettings::Get("InterfaceSet/MAIN_NewOneCheck").toInt(), 0);
    }

    void FailedComputeChangesNothing() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        f.TreePane().OnAddSystem(141);
        const int raw = p.CurrentId();
        // The fail flag makes Compute return false with its message. One "错误" box follows, no node
        // is added and the current node stays the raw system.
        Swap<ComputingGS3>(p, raw).fail = true;
        f.Panes().Show(raw);
        f.TreePane().OnCompute();
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("错误"));
        QCOMPARE(prompts.messages[0].text, QStringLiteral("第 1 行: 前编号不能为空!"));
        QCOMPARE(p.Nodes().size(), size_t{1});
        QCOMPARE(p.CurrentId(), raw);
    }

    void ReplaceSwitchStartsFromTheSettings() {
        // A stored 7 reads as on, and close writes it back as 1.
        TemporarySettings::Set("InterfaceSet/MAIN_NewOneCheck", 7);
        RecordingPrompts prompts;
        auto f = std::make_unique<CMainFrame>();
        QVERIFY(f->Settings().newOneCheck);
        f->UpdateCommandUI();
        QVERIFY(f->Action(cmd::AddReplace)->isChecked());
        f->close();
        QCOMPARE(TemporarySettings::Get("InterfaceSet/MAIN_NewOneCheck").toInt(), 1);
    }

    void RenameEditorKeepsCtrlKeys() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        CDorunView& v = f.TreePane();
        v.OnAddSystem(201);
        f.Action(cmd::Rename)->trigger();
        auto* editor = v.Tree().findChild<QLineEdit*>();
        QVERIFY(editor);
        // An accepted ShortcutOverride for Ctrl+D means the editor takes the key instead of a
        // frame shortcut.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier);
        QCoreApplication::sendEvent(editor, &override);
        QVERIFY2(override.isAccepted(), "Ctrl+D goes to the label editor");
        editor->setText(QStringLiteral("新名"));
        QTest::keyClick(editor, Qt::Key_Return);
        // QTRY_COMPARE retries until the committed name reaches the project; the title's " *]"
        // then marks it as modified.
        QTRY_COMPARE(QString::fromStdString(f.Project().Current()->Name()), QStringLiteral("新名"));
        QVERIFY(f.windowTitle().endsWith(QStringLiteral(" *]")));
    }

    void ContextMenusByItem() {
        RecordingPrompts prompts;
        CMainFrame f;
        CDorunView& v = f.TreePane();
        v.OnAddSystem(141);
        const int raw = f.Project().CurrentId();
        auto texts = [&](QTreeWidgetItem* item) {
            std::unique_ptr<QMenu> m = v.BuildContextMenu(item);
            return m ? MenuTexts(m.get()) : QStringList();
        };
        // Menus depend on the item kind. A raw system gets compute, print, rename and delete; the
        // raw category lists 17 entries ending with its delete-all.
        QCOMPARE(texts(v.ItemOf(raw)), QStringList({"计算", "打印", "改名", "删除"}));
        QCOMPARE(texts(v.CategoryItem(TreeItemKind::CategoryResults)),
                 QStringList({"打印全部计算结果", "删除全部计算结果"}));
        QCOMPARE(texts(v.CategoryItem(TreeItemKind::CategoryPrint)), QStringList({"删除全部打印列表"}));
        QCOMPARE(texts(v.FolderItem(vexal::Folder::GS)),
                 QStringList({"新增给水系统(GB50015-2003)", "新增给水系统(2001送审稿)",
                              "新增给水系统(GBJ15-88)", "-", "打印全部给水系统", "删除全部给水系统"}));
        const QStringList all = texts(v.CategoryItem(TreeItemKind::CategoryRaw));
        QCOMPARE(all.size(), 17);
        QCOMPARE(all.last(), QStringLiteral("删除全部原始数据"));
        // Entries carry the commands' states and trigger them.
        v.Tree().setCurrentItem(v.ItemOf(raw));
        std::unique_ptr<QMenu> m = v.BuildContextMenu(v.ItemOf(raw));
        // Entry 1 of a raw system's menu is print. Triggering it adds one print copy and makes it
        // current, and the copy's own menu offers only rename and delete.
        QAction* print = m->actions().at(1);
        QVERIFY(print->isEnabled());
        print->trigger();
        QCOMPARE(v.CategoryItem(TreeItemKind::CategoryPrint)->childCount(), 1);
        std::unique_ptr<QMenu> copyMenu = v.BuildContextMenu(v.ItemOf(f.Project().CurrentId()));
        QCOMPARE(MenuTexts(copyMenu.get()), QStringList({"改名", "删除"}));
    }

    void DragOntoThePrintList() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        ProjectTreeCtrl& t = v.Tree();
        v.OnAddSystem(141);
        const int raw = p.CurrentId();
        v.OnAddSystem(401);
        QTreeWidgetItem* printList = v.CategoryItem(TreeItemKind::CategoryPrint);
        // Categories and folders cannot be dragged. A raw system may drop on the print list but
        // not on the results category or on itself.
        QVERIFY(!t.CanDrag(printList));
        QVERIFY(!t.CanDrag(v.FolderItem(vexal::Folder::GS)));
        QVERIFY(t.CanDrop(v.ItemOf(raw), printList));
        QVERIFY(!t.CanDrop(v.ItemOf(raw), v.CategoryItem(TreeItemKind::CategoryResults)));
        QVERIFY(!t.CanDrop(v.ItemOf(raw), v.ItemOf(raw)));
        // Dropping the code-141 system makes a copy with code 145. The copy becomes selected and
        // the print list is expanded.
        v.DropOnPrintList(raw);
        const int copy = p.CurrentId();
        QCOMPARE(p.Find(copy)->Code(), 145);
        QCOMPARE(printList->childCount(), 1);
        QCOMPARE(printList->child(0)->text(0), QStringLiteral("给水系统一"));
        QVERIFY(printList->isExpanded());
        QCOMPARE(t.currentItem(), printList->child(0));
        // A print copy is never dragged again, and a copy may be a drop target.
        QVERIFY(!t.CanDrag(v.ItemOf(copy)));
        QVERIFY(t.CanDrop(v.ItemOf(raw), v.ItemOf(copy)));
        // Dropping a print copy onto the list adds nothing, so the list keeps one child.
        v.DropOnPrintList(copy);
        QCOMPARE(printList->childCount(), 1);
    }

    void BulkPrint() {
        RecordingPrompts prompts;
        CMainFrame f;
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        v.OnAddSystem(141);
        v.OnAddSystem(101);
        v.OnAddSystem(201);
        // Action 32790 copies both GS-folder systems (codes 141 and 101) but not the 201 system,
        // and the current node afterwards has code 111.
        f.Action(32790)->trigger();  // 打印全部给水系统
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryPrint)), QStringList({"给水系统一", "给水系统一"}));
        QCOMPARE(p.Current()->Code(), 111);  // the last copy is selected
        f.Action(cmd::PrintAllRaw)->trigger();
        // PrintAllRaw copies all three raw systems, giving 2 + 3 = 5 print copies.
        QCOMPARE(v.CategoryItem(TreeItemKind::CategoryPrint)->childCount(), 5);
        // Editing the source later does not reach its copy.
        v.Tree().setCurrentItem(v.ItemOf(p.Nodes()[0]->id));
        f.GridPane().Grid().Model().setData(f.GridPane().Grid().Model().index(0, 0), "x", Qt::EditRole);
        // Selecting another node moves the grid edit into node 0's input rows, while node 3, a
        // print copy, keeps no input rows.
        v.Tree().setCurrentItem(v.ItemOf(p.Nodes()[3]->id));
        QVERIFY(p.Nodes()[3]->data->m_inputRows.empty());
        QCOMPARE(p.Nodes()[0]->data->m_inputRows.size(), size_t{1});
    }

    void ComputeAllComputesEveryRawSystemAndListsTheFailures() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        auto& p = f.Project();
        CDorunView& v = f.TreePane();
        std::vector<int> ids;
        for (int k = 0; k < 3; ++k) {
            v.OnAddSystem(141);
            ids.push_back(p.CurrentId());
        }
        // ids[1] fails while the other two compute. ProjectChanged is emitted after the swaps so
        // ComputeAllRaw's state is current when it is read directly, without UpdateCommandUI.
        Swap<ComputingGS3>(p, ids[0]);
        Swap<ComputingGS3>(p, ids[1]).fail = true;
        Swap<ComputingGS3>(p, ids[2]);
        emit v.ProjectChanged();
        QVERIFY(f.Action(cmd::ComputeAllRaw)->isEnabled());
        QCOMPARE(f.Action(cmd::ComputeAllRaw)->text(), QStringLiteral("计算全部原始数据"));
        f.Action(cmd::ComputeAllRaw)->trigger();
        // Two results, in the order of their systems; one box names the failure.
        QCOMPARE(Children(v.CategoryItem(TreeItemKind::CategoryResults)),
                 QStringList({"给水-" + QString::fromStdString(p.Find(ids[0])->Name()),
                              "给水-" + QString::fromStdString(p.Find(ids[2])->Name())}));
        // The single error box prefixes the failing system's name to its message. The status bar
        // counts 2 computed and 1 failed, and the last result is left current.
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("错误"));
        QCOMPARE(prompts.messages[0].text,
                 QString::fromStdString(p.Find(ids[1])->Name()) + QStringLiteral(": 第 1 行: 前编号不能为空!"));
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("已计算 2 个系统, 1 个未能计算"));
        // The last system's result is shown, as after computing it alone.
        QCOMPARE(v.Tree().currentItem()->text(0), "给水-" + QString::fromStdString(p.Find(ids[2])->Name()));
    }
};

VEXAL_UI_TEST_MAIN(TestDorunView)
#include "test_dorun_view.moc"

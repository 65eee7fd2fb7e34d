// The main window: title, menus, tool bars and status bar, file commands and
// the save question, the settings it reads and writes, start-up helpers.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/about_dlg.h"
#include "app/splash_wnd.h"
#include "app/startup.h"
#include "workspace/commands.h"
#include "project/form_description.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/family_form_view.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include <QScreen>
#include <QTreeWidget>
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

namespace {

// Every title check below is this prefix plus " - [" and the file path or 无标题, with " *" inside
// the bracket while the project is modified.
const QString kTitle = QStringLiteral("溪岚辅助计算(给排水) V1.21");

// Collects the top-level menu texts in menu-bar order, with their mnemonics.
QStringList MenuTitles(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->text();
    return out;
}

// Lists a bar's actions as the command ids held in their data, with 0 for each separator.
// Comparing the list checks both the order of the buttons and where the separators fall.
QList<int> BarCommands(QToolBar* bar) {
    QList<int> out;
    for (QAction* a : bar->actions()) out << (a->isSeparator() ? 0 : a->data().toInt());
    return out;
}

// Form fields take and check their value when they lose focus. This event triggers that without
// real focus.
void LeaveField(QWidget* e) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(e, &out);
}

// Every parameter a file keeps (keys written and read back) and every row.
struct Snapshot {
    // The defaulted == compares every member. A round trip must reproduce the code, the name, each
    // persisted key text and both row lists exactly.
    int code;
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
    vexal::RowList input, result;
    bool operator==(const Snapshot&) const = default;
};

// Walks the nodes in project order. Only keys marked both written and read are collected, because
// only those go to the file and come back from it. Key text is taken by index through GetKeyText,
// so values are compared in their text form.
std::vector<Snapshot> Take(const vexal::Project& p) {
    std::vector<Snapshot> out;
    for (const auto& n : p.Nodes()) {
        Snapshot s{n->Code(), n->Name(), {}, n->data->m_inputRows, n->data->m_resultRows};
        for (size_t k = 0; k < n->data->Keys().size(); ++k) {
            const auto& key = n->data->Keys()[k];
            if (key.written && key.read) s.keys.emplace_back(key.key, n->data->GetKeyText(k));
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void TitleMenusBarsAndStatus() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        // A new frame has no file and no changes, so the title ends in [无标题] without a star.
        QCOMPARE(f.windowTitle(), kTitle + " - [无标题]");
        QCOMPARE(MenuTitles(f.menuBar()),
                 QStringList({"文件(&F)", "编辑(&E)", "项目(&P)", "功能(&C)", "工具(&T)", "查看(&V)", "帮助(&H)"}));
        QCOMPARE(f.ToolBar(59392)->windowTitle(), QStringLiteral("标准"));
        QCOMPARE(f.ToolBar(32911)->windowTitle(), QStringLiteral("系统"));
        QCOMPARE(f.ToolBar(32912)->windowTitle(), QStringLiteral("功能"));
        // The standard bar has separators at the 0 entries. The other two bars have none.
        QCOMPARE(BarCommands(f.ToolBar(59392)),
                 QList<int>({57600, 57601, 57603, 0, 57635, 57634, 57637, 32832, 0, 57643, 57644, 0,
                             32860, 32861, 0, 57609, 57607, 0, 32826, 57667}));
        QCOMPARE(BarCommands(f.ToolBar(32911)),
                 QList<int>({32917, 32808, 32918, 32775, 32776, 32777, 32890, 32778, 32904, 32905}));
        QCOMPARE(BarCommands(f.ToolBar(32912)), QList<int>({32772, 32825, 32919, 32789, 32788, 32908, 32913}));
        const struct {
            int command;
            const char* text;
        } texts[] = {
            {59392, "标准工具栏(&T)"}, {32911, "系统工具栏(&X)"}, {32912, "功能工具栏(&F)"},
            {59393, "状态栏(&S)"}, {57653, "分隔(&P)"}, {32818, "页面设置(&u)..."},
            {32827, "界面设置..."}, {32909, "给水管道计算..."}, {32910, "排水管道计算..."},
            {32919, "当量计算..."}, {32921, "减压孔板计算..."}, {32922, "流量简算..."},
            {32924, "总在最前"}, {57667, "帮助主题(&H)"}, {57664, "关于 Vexal(&A)..."},
            {32773, "系统改名\tCtrl+E"}, {32772, "系统计算"}, {32908, "增加替换"},
            {57643, "撤消(&U)\tCtrl+Z"}, {32861, "删去一行(&T)\tCtrl+M"}, {32913, "传送数据到WORD"},
            {57607, "打印(&P)...\tCtrl+P"}, {57609, "打印预览(&V)"}, {32811, "打印全部消火栓系统"},
        };
        // The expected texts include the mnemonic and the tab-separated shortcut, so changing
        // either breaks the comparison.
        for (const auto& t : texts) QCOMPARE(f.Action(t.command)->text(), QString::fromUtf8(t.text));
        // The View commands show and hide their bar and carry its state.
        for (int view : {59392, 32911, 32912}) {
            // Each bar's view command starts checked with its bar visible. The first trigger hides
            // the bar and clears the check, and the second shows the bar again.
            QAction* a = f.Action(view);
            QVERIFY(a->isCheckable() && a->isChecked());
            a->trigger();
            QVERIFY(f.ToolBar(view)->isHidden());
            QVERIFY(!a->isChecked());
            a->trigger();
            QVERIFY(!f.ToolBar(view)->isHidden());
        }
        // The status bar toggles the same way. It is shown again before its labels are read.
        f.Action(59393)->trigger();
        QVERIFY(f.statusBar()->isHidden());
        f.Action(59393)->trigger();
        QCOMPARE(f.IdleLabel()->text(), QStringLiteral("欢迎访问https://www.brookvane.com/"));
        // The indicator labels are every status-bar label except the idle one, in the order
        // findChildren returns them.
        QStringList indicators;
        for (QLabel* l : f.statusBar()->findChildren<QLabel*>())
            if (l != f.IdleLabel()) indicators << l->text();
        QCOMPARE(indicators, QStringList({"大写", "数字", "滚动"}));
        // Later work stands in the menus, disabled.
        f.UpdateCommandUI();
        // 当量计算 (32919) needs a grid of family 141, 201 or 341.
        for (int c : {57607, 57609, 32913, 32919, 57643, 57644,
                      57635, 57634, 57637, 32832, 32825, 32860, 32861, 32826})
            QVERIFY2(!f.Action(c)->isEnabled(), qPrintable(QString::number(c)));
        // File, settings, help and about commands stay usable with no system in the project.
        for (int c : {57600, 57601, 57603, 32827, 32924, 57664, 32818, 57667}) QVERIFY(f.Action(c)->isEnabled());
        // The supply pipe, drainage pipe, orifice plate and simplified flow calculators.
        for (int c : {32909, 32910, 32921, 32922}) QVERIFY(f.Action(c)->isEnabled());
    }

    void SplittersFollowTheSettings() {
        // These values are read when the frame is constructed, so they must be set before it
        // exists.
        TemporarySettings::Set("InterfaceSet/IS_LeftSpace", 180);
        TemporarySettings::Set("InterfaceSet/IS_UpSpace", 90);
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        // Adding a system shows the lower pane, which gives the right splitter a first size to
        // read.
        f.TreePane().OnAddSystem(201);
        QCOMPARE(f.MainSplitter().sizes().value(0), 180);
        QCOMPARE(f.RightSplitter().sizes().value(0), 90);
        // With the grid hidden (tab "规范") closing keeps the stored height.
        f.MainSplitter().setSizes({200, 800});
        // Tab 1 hides the grid. On close, the up space is then not taken from the splitter, so 90
        // stays, while the left space is taken from the splitter width 200 set just above.
        f.TreePane().SetTab(1);
        prompts.answers = {QMessageBox::No};
        QVERIFY(f.close());
        QCOMPARE(TemporarySettings::Get("InterfaceSet/IS_UpSpace").toInt(), 90);
        QCOMPARE(TemporarySettings::Get("InterfaceSet/IS_LeftSpace").toInt(), 200);
    }

    // Without a stored width the project pane opens wide enough for the
    // longest name, up to a quarter of the screen, so names that differ only
    // at their end can be told apart; a longer name loses its middle.
    void TreePaneOpensWideEnoughForItsNames() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("names.vxl"));
        const QStringList names = {QStringLiteral("办公楼给水"), QStringLiteral("办公楼给水(2001送审稿)"),
                                   QStringLiteral("办公楼给水(GBJ15-88)")};
        {
            vexal::Project p;
            // The three names share a prefix and differ only at their end, which is the case the
            // width rule is meant for.
            for (const QString& n : names) p.Find(p.AddSystem(201))->data->m_strSystemName = n.toStdString();
            std::string error;
            QVERIFY(p.Save(path.toStdString(), error));
        }
        CMainFrame f;
        f.resize(1200, 800);
        f.show();
        // Widths are read from real geometry only after the window is exposed and the file is
        // opened.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.OpenFile(path));
        QApplication::processEvents();
        ProjectTreeCtrl& tree = f.TreePane().Tree();
        tree.expandAll();
        const int quarter = f.screen()->availableGeometry().width() / 4;
        // The pane never exceeds the larger of 150 and a quarter of the available width. On a
        // 1920-pixel-wide screen that cap is 480.
        QVERIFY(f.MainSplitter().sizes().value(0) <= std::max(150, quarter));
        for (const QString& n : names) {
            const QList<QTreeWidgetItem*> found = tree.findItems(n, Qt::MatchExactly | Qt::MatchRecursive);
            QVERIFY2(!found.isEmpty(), qPrintable(n));
            const QRect cell = tree.visualItemRect(found.front());
            // The width a name needs is the cell's left offset (indentation) plus the icon width
            // plus the text's advance.
            const int needed = cell.left() + tree.iconSize().width() + tree.fontMetrics().horizontalAdvance(n);
            // Every name must fit only when the pane stopped below the cap. At the cap, a name may
            // be shortened.
            if (f.MainSplitter().sizes().value(0) < quarter)
                QVERIFY2(needed <= tree.viewport()->width(), qPrintable(n));
            // CutOffLabel at the cell's centre must be empty, meaning the label is shown whole,
            // unless the pane reached the quarter-screen cap.
            QVERIFY2(tree.CutOffLabel(cell.center()).isEmpty() || f.MainSplitter().sizes().value(0) >= quarter,
                     qPrintable(n));
        }
        QCOMPARE(tree.textElideMode(), Qt::ElideMiddle);
        QCOMPARE(f.TreePane().CodeTree().textElideMode(), Qt::ElideMiddle);
        // A stored width is kept whatever the names.
        TemporarySettings::Set("InterfaceSet/IS_LeftSpace", 175);
        CMainFrame kept;
        kept.show();
        QVERIFY(kept.OpenFile(path));
        QCOMPARE(kept.MainSplitter().sizes().value(0), 175);
        prompts.answers = {QMessageBox::No, QMessageBox::No};
    }

    void ClosingAsksToSave() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(141);
        // Adding a system marks the project modified, shown by " *" inside the bracket.
        QCOMPARE(f.windowTitle(), kTitle + " - [无标题 *]");
        prompts.answers = {QMessageBox::Cancel};
        // Cancel refuses the close and leaves the window open.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].text, QStringLiteral("将改动保存到 无标题 ?"));
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("溪岚辅助计算"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QCOMPARE(prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Yes on a never-saved project asks for a name; cancelling keeps the window.
        prompts.answers = {QMessageBox::Yes};
        // No file name is queued, so the save dialog yields none. The save fails and the close is
        // refused again.
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        // Saved in lower case: Linux names are case sensitive.
        QCOMPARE(prompts.filters.back(), QStringLiteral("Vexal文件(*.vxl)"));
        QCOMPARE(prompts.defaultNames.back(), QStringLiteral("无标题.vxl"));
        QCOMPARE(prompts.suffixes.back(), QStringLiteral("vxl"));
        // Yes with a name saves and closes.
        QTemporaryDir dir;
        // The mixed-case extension stays in the name: the file must exist under exactly this path
        // after saving.
        const QString path = dir.filePath(QStringLiteral("项目.VXl"));
        prompts.answers = {QMessageBox::Yes};
        prompts.fileNames = {path};
        QVERIFY(f.close());
        QVERIFY(QFile::exists(path));
    }

    void SaveOpenRoundTripKeepsEveryFamily() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("全部.VXl"));
        std::vector<Snapshot> saved;
        {
            CMainFrame f;
            f.show();
            auto& p = f.Project();
            // For each family, one system is added and every enabled form field is given a value
            // the defaults are unlikely to match.
            for (const auto& family : vexal::Families()) {
                f.TreePane().OnAddSystem(family.base);
                const int id = p.CurrentId();
                CFamilyFormView* form = f.TopPane().ExistingForm(family.base);
                vexal::CManageData& d = *p.Find(id)->data;
                int n = 0;
                for (size_t k = 0; k < d.Keys().size(); ++k) {
                    QWidget* w = form->FieldWidget(std::string(d.Keys()[k].key));
                    if (!w || !w->isEnabled()) continue;
                    if (auto* combo = qobject_cast<QComboBox*>(w)) {
                        // The signal is emitted directly, as a user pick would emit it, choosing
                        // the last entry. The form acts on activated, not on a bare index change.
                        emit combo->activated(combo->count() - 1);
                    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->isReadOnly()) {
                        // Integer keys cycle through 1, 2, 3 (1 + n % 3). Other keys get 3.5, 4.5
                        // and so on. n counts only the fields actually set.
                        edit->setText(d.Keys()[k].kind == vexal::KeyKind::Int ? QString::number(1 + n % 3)
                                                                             : QStringLiteral("%1.5").arg(3 + n));
                        LeaveField(edit);
                    }
                    ++n;
                }
                CSegmentGrid& g = f.GridPane().Grid();
                // Model cell (1, 0) gets a label per family, and row 14 gets "b" and "2.5". The
                // grid stores them upper-cased with row and column counted from one, so model row
                // 14 becomes row 15 and model column 1 becomes GetItemText column 2.
                g.Model().setData(g.Model().index(1, 0), QStringLiteral("a%1").arg(family.base), Qt::EditRole);
                g.Model().setData(g.Model().index(14, 1), QStringLiteral("b"), Qt::EditRole);
                g.Model().setData(g.Model().index(14, 2), QStringLiteral("2.5"), Qt::EditRole);
            }
            // Prompts from filling the forms are dropped, so only the save's own prompts remain.
            prompts.messages.clear();
            prompts.fileNames = {path};
            QVERIFY(f.Save());
            QCOMPARE(f.windowTitle(), kTitle + " - [" + path + "]");
            QCOMPARE(f.Settings().recentFiles.value(0), path);
            saved = Take(p);
            // One node per family was added, 14 in all.
            QCOMPARE(saved.size(), size_t{14});
            for (const Snapshot& s : saved) {
                QCOMPARE(s.input.size(), size_t{2});
                QCOMPARE(s.input[1].row, 15);
                QCOMPARE(s.input[0].cells[1].substr(0, 1), std::string("A"));
            }
            // The project was just saved, so close succeeds without a save question.
            QVERIFY(f.close());
        }
        CMainFrame again;
        // The recent-file list is written to the settings, so a new frame sees the path before
        // opening anything.
        QCOMPARE(again.Settings().recentFiles.value(0), path);
        QVERIFY(again.OpenFile(path));
        QCOMPARE(again.windowTitle(), kTitle + " - [" + path + "]");
        // Every persisted key and both row lists must come back equal to what was saved.
        QVERIFY(Take(again.Project()) == saved);
        // The last system is current and shown, its rows in their rows.
        QCOMPARE(again.Panes().ShownId(), again.Project().Nodes().back()->id);
        QCOMPARE(again.GridPane().Grid().GetItemText(15, 2), QStringLiteral("B"));
    }

    void OpenFailureLeavesTheProject() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.vxl"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 80 bytes of 'x' fail the header check.
        file.write(QByteArray(80, 'x'));
        file.close();
        CMainFrame f;
        f.TreePane().OnAddSystem(141);
        QVERIFY(!f.OpenFile(bad));
        QCOMPARE(prompts.messages.back().caption, QStringLiteral("溪岚辅助计算"));
        QCOMPARE(prompts.messages.back().text, QStringLiteral("文件头格式错误!"));
        // A failed open keeps the current project (its one system) and does not add the bad file
        // to the recent-file list.
        QCOMPARE(f.Project().Nodes().size(), size_t{1});
        QVERIFY(f.Settings().recentFiles.isEmpty());
    }

    void AReadOnlyFileOffersSaveAs() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("只读.vxl"));
        const QString other = dir.filePath(QStringLiteral("另存.vxl"));
        CMainFrame f;
        f.TreePane().OnAddSystem(141);
        prompts.fileNames = {locked};
        QVERIFY(f.SaveAs());
        // Removing write permission makes the next Save fail on this path.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QFile before(locked);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        before.close();
        f.TreePane().OnAddSystem(201);
        prompts.messages.clear();
        prompts.answers = {QMessageBox::No};
        // Answering No to the Save As offer makes Save fail, and the project stays modified.
        QVERIFY(!f.Save());
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].text, QStringLiteral("文件写入失败!文件是只读的!\n是否另存为其他文件?"));
        QCOMPARE(prompts.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(f.Project().IsModified());
        // Yes leads to Save As; the read-only file keeps its content.
        prompts.answers = {QMessageBox::Yes};
        prompts.fileNames = {other};
        // Answering Yes runs Save As to the queued path. The title switches to that file, and the
        // locked file keeps its old bytes.
        QVERIFY(f.Save());
        QCOMPARE(f.windowTitle(), kTitle + " - [" + other + "]");
        QFile after(locked);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
    }

    void NewProjectAfterTheQuestion() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.TreePane().OnAddSystem(141);
        prompts.answers = {QMessageBox::No};
        f.Action(57600)->trigger();
        // After No to the save question, the project is emptied, the title reverts to 无标题, the
        // lower pane hides and the top pane returns to code 1.
        QVERIFY(f.Project().Nodes().empty());
        QCOMPARE(f.windowTitle(), kTitle + " - [无标题]");
        QVERIFY(!f.LowerPaneShown());
        QCOMPARE(f.TopPane().FrontCode(), 1);
    }

    void CommandLine() {
        // A bare file argument opens that file with the splash. /p sets print and drops the
        // splash. -Embedding also drops the splash.
        StartupOptions o = ParseCommandLine({QStringLiteral("a.vxl")});
        QCOMPARE(o.file, QStringLiteral("a.vxl"));
        QVERIFY(o.splash && !o.print);
        o = ParseCommandLine({QStringLiteral("/p"), QStringLiteral("b.vxl")});
        QVERIFY(o.print && !o.splash);
        QCOMPARE(o.file, QStringLiteral("b.vxl"));
        QVERIFY(!ParseCommandLine({QStringLiteral("-Embedding")}).splash);
        // CheckTempFolder returns an error text for a missing folder and an empty string for one
        // that exists.
        QCOMPARE(CheckTempFolder(QStringLiteral("/no/such/folder")), QStringLiteral("TempFolder error!"));
        QCOMPARE(CheckTempFolder(QDir::tempPath()), QString());

        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.vxl"));
        {
            CMainFrame f;
            // A system of code 601 is saved first, so the command line has a real file to open.
            f.TreePane().OnAddSystem(601);
            prompts.fileNames = {path};
            QVERIFY(f.SaveAs());
        }
        CMainFrame f;
        // ProcessCommandLine opens the file into a fresh frame, restores its one system and shows
        // the lower pane.
        QVERIFY(ProcessCommandLine(f, ParseCommandLine({path})));
        QCOMPARE(f.Project().Nodes().size(), size_t{1});
        QCOMPARE(f.Project().Nodes()[0]->Code(), 601);
        QVERIFY(f.LowerPaneShown());
    }

    void AlwaysOnTopAboutAndSplash() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        f.Action(32924)->trigger();
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(f.Action(32924)->isChecked());
        // Changing window flags hides a Qt widget, so the frame must show itself again after the
        // toggle.
        QVERIFY(f.isVisible());
        f.Action(32924)->trigger();
        QVERIFY(!(f.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!f.Action(32924)->isChecked());

        CAboutDlg about(&f);
        QCOMPARE(about.windowTitle(), QStringLiteral("关于 Vexal"));
        bool found = false;
        // The about dialog must show the full title in at least one label.
        for (QLabel* l : about.findChildren<QLabel*>()) found = found || l->text() == kTitle;
        QVERIFY(found);

        SplashWnd::ShowSplashScreen(&f);
        QVERIFY(SplashWnd::Current());
        QVERIFY(!SplashWnd::Picture().isNull());
        QTest::keyClick(&f, Qt::Key_A);  // any key closes it, and is swallowed
        // Closing may happen later in the event loop, so QTRY_VERIFY polls until the splash is
        // gone or the wait times out.
        QTRY_VERIFY(!SplashWnd::Current());
    }

    // Small things: the add-or-replace switch shows its state in the menus,
    // a message box is wide enough for its caption, and a project saved
    // with an upper-case extension opens.
    void SmallThings() {
        CMainFrame f;
        f.show();
        QAction* replace = f.Action(vexal::cmd::AddReplace);
        QVERIFY(replace->isCheckable());
        QVERIFY2(!replace->isIconVisibleInMenu(), "the check mark, not the icon, stands in the menu");
        QVERIFY(!replace->icon().isNull());  // the tool bar keeps its button

        int width = 0;
        // Message blocks in the box's own event loop. This timer runs inside that loop, reads the
        // box's width and accepts it so the call returns.
        QTimer::singleShot(200, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                width = box->width();
                box->accept();
            }
        });
        const QString caption = QStringLiteral("溪岚辅助计算(给排水) V1.21");
        Prompts().Message(&f, QMessageBox::Warning, caption, QStringLiteral("好"), QMessageBox::Ok);
        // The box must be at least 100 pixels wider than the caption's text advance in the
        // application font.
        QVERIFY(width >= QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 100);

        RecordingPrompts prompts;
        QTemporaryDir dir;
        // A project saved under an upper-case .VXL extension must open again with its one system.
        const QString upper = dir.filePath(QStringLiteral("旧项目.VXL"));
        f.TreePane().OnAddSystem(201);
        prompts.fileNames = {upper};
        QVERIFY(f.SaveAs());
        QVERIFY(f.OpenFile(upper));
        QCOMPARE(f.Project().Nodes().size(), size_t{1});
    }
};

VEXAL_UI_TEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"

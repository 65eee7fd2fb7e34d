// The tab "规范": the code tree of the sample "GB" folder, the pages of its
// three kinds of code in the empty form, the page view's read-only manners,
// and the program's help opened from the menu and with F1.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "codes/code_places.h"
#include "codes/code_tree.h"
#include "codes/help_view.h"
#include "ui_test_support.h"
#include "workspace/command_ids.h"
#include "workspace/dorun_view.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/right_top_frame.h"

namespace {

// The program folder as a path string that ends in a separator, since page addresses below append
// "GB/..." and "VEXAL.chm" to it directly; kSampleGb is the same sample folder as a std::string,
// the form LoadCodeList takes.
const QString kAppDir = QStringLiteral(VEXAL_APP_DIR);
const std::string kSampleGb = VEXAL_APP_DIR "GB/";

// Texts of column 0 of the direct children only, in tree order, so each comparison checks one
// level at a time.
QStringList Labels(const QTreeWidgetItem* parent) {
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i) out << parent->child(i)->text(0);
    return out;
}

// First item at any depth whose column-0 text matches exactly; null when none does, and
// setCurrentItem given null clears the current item instead of choosing a page.
QTreeWidgetItem* Find(QTreeWidget& tree, const QString& label) {
    const auto found = tree.findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// Saves a picture of `w` when VEXAL_SCREENSHOTS names a folder.
void Screenshot(QWidget& w, const QString& name) {
    // An unset or empty variable means no picture is taken; the name gets ".png" added, and a
    // failed save is ignored.
    const QString dir = qEnvironmentVariable("VEXAL_SCREENSHOTS");
    if (!dir.isEmpty()) w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// How many pixels of `image` have about this colour.
int PixelsOf(const QImage& image, QColor colour) {
    // A pixel counts when every channel is within 23 of the target: (10,100,160) against
    // (0,90,170) differs by 10 in each channel and counts; (0,114,170) differs by 24 in green and
    // does not. The margin lets smoothed edges of a line count too.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24 &&
                std::abs(c.blue() - colour.blue()) < 24)
                ++n;
        }
    return n;
}

// Only a visible help window is returned, so one that has been closed is not found again; null
// when none is shown.
HelpPageView* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<HelpPageView*>(w); v && v->isVisible()) return v;
    return nullptr;
}

}  // namespace

// QtTest runs each private slot as a test, with init before every one.
class TestCodeBrowser : public QObject {
    Q_OBJECT
private slots:
    // Clearing settings and the help path keeps one test's choices, such as the help file set in
    // the last test, from reaching the next.
    void init() {
        TemporarySettings::Clear();
        SetHelpFilePath({});
    }

    void TheSampleFolderMakesTheTree() {
        RecordingPrompts prompts;
        CMainFrame f;
        QString error;
        // Loading takes a list of folders and returns false with the error text on failure, as the
        // missing-list test shows.
        QVERIFY(f.LoadCodeList({kSampleGb}, &error));
        QTreeWidget& tree = f.TreePane().CodeTree();
        QCOMPARE(tree.topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree.topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("国家规范"));
        QVERIFY(root->isExpanded());
        QCOMPARE(Labels(root), QStringList({"建筑给水排水", "消防给水"}));
        // Two codes of one group under the one group item.
        QCOMPARE(Labels(root->child(0)), QStringList({"给水管网计算笔记", "排水管道计算笔记"}));
        QCOMPARE(Labels(root->child(1)), QStringList({"自动喷淋计算笔记"}));
        QTreeWidgetItem* gs = root->child(0)->child(0);
        QCOMPARE(Labels(gs), QStringList({"1 设计秒流量", "2 管网计算"}));
        QCOMPARE(Labels(gs->child(1)), QStringList({"2.1 管径与流速", "2.2 水头损失与压力"}));
        QVERIFY(gs->isExpanded());
        // A code's book opens while it is selected.
        const QIcon icon = gs->icon(0);
        QVERIFY(!icon.isNull());
        // The open-book look on selection is checked as the Normal and Selected pixmaps of the
        // code's icon differing.
        QVERIFY(icon.pixmap(16, QIcon::Normal).toImage() != icon.pixmap(16, QIcon::Selected).toImage());
        QVERIFY(prompts.messages.empty());
        f.resize(900, 600);
        f.show();
        // Tab 1 is "规范"; tab 0 is "计算". The short wait lets the selection paint before the picture
        // is taken.
        f.TreePane().SetTab(1);
        tree.setCurrentItem(Find(tree, QStringLiteral("2.1 管径与流速")));
        QTest::qWait(50);
        Screenshot(f, QStringLiteral("code-tree"));
    }

    void EachKindOfCodeShowsItsPages() {
        RecordingPrompts prompts;
        QTemporaryDir cache;
        CMainFrame f;
        const QString temp = cache.filePath(QStringLiteral("Temp-1.chm"));
        // Pointing the unpacked file into a temporary folder lets the test see when it is written
        // and when it is removed.
        f.SetTempHelpFile(temp);
        QString error;
        QVERIFY(f.LoadCodeList({kSampleGb}, &error));
        f.show();
        f.TreePane().SetTab(1);
        QTreeWidget& tree = f.TreePane().CodeTree();
        CVNOFormView& view = f.TopPane().EmptyForm();
        QCOMPARE(f.TopPane().FrontCode(), CRightTopFrameWnd::kEmptyForm);

        tree.setCurrentItem(Find(tree, QStringLiteral("2.1 管径与流速")));
        // A page inside a packed file is addressed as "mk:@MSITStore:", the file's path, "::" and
        // the page's path inside it; a plain page in a folder is addressed by its file path alone.
        QCOMPARE(view.Address(),
                 QStringLiteral("mk:@MSITStore:") + kAppDir + QStringLiteral("GB/GSNotes/GSNotes.chm::/html/size.htm"));
        QVERIFY(view.toPlainText().contains(QStringLiteral("管径按控制流速选择")));

        tree.setCurrentItem(Find(tree, QStringLiteral("1 排水立管")));
        QCOMPARE(view.Address(), kAppDir + QStringLiteral("GB/PSNotes/stack.htm"));
        QVERIFY(view.toPlainText().contains(QStringLiteral("立管的排水能力")));
        // The code of plain pages has no page of its own: nothing changes.
        tree.setCurrentItem(Find(tree, QStringLiteral("排水管道计算笔记")));
        QCOMPARE(view.Address(), kAppDir + QStringLiteral("GB/PSNotes/stack.htm"));

        // The temporary file is written only when a page of the packed code is first chosen, and
        // the address then points into it, not into the folder.
        QVERIFY(!QFile::exists(temp));
        tree.setCurrentItem(Find(tree, QStringLiteral("2.1 喷头流量")));
        QVERIFY(QFile::exists(temp));
        QCOMPARE(view.Address(), QStringLiteral("mk:@MSITStore:") + temp + QStringLiteral("::/html/head.htm"));
        QVERIFY(view.toPlainText().contains(QStringLiteral("喷头流量 q")));
        // A link on the page is followed inside the unpacked file.
        tree.setCurrentItem(Find(tree, QStringLiteral("自动喷淋计算笔记")));
        // Emitting the signal stands in for clicking a relative link; "area.htm" is resolved
        // beside the shown page, inside /html/ of the unpacked file.
        emit view.anchorClicked(QUrl(QStringLiteral("area.htm")));
        QCOMPARE(view.Address(), QStringLiteral("mk:@MSITStore:") + temp + QStringLiteral("::/html/area.htm"));
        QVERIFY(view.toPlainText().contains(QStringLiteral("作用面积取在管网最不利处")));
        QVERIFY(prompts.messages.empty());

        // Back on "计算" an empty project shows the start page; on "规范"
        // again the code page last chosen.
        f.TreePane().SetTab(0);
        QCOMPARE(view.Address(), view.StartPage());
        f.TreePane().SetTab(1);
        // Returning shows the page of the tree item last chosen, index.htm, not area.htm reached
        // through the link.
        QCOMPARE(view.Address(), QStringLiteral("mk:@MSITStore:") + temp + QStringLiteral("::/html/index.htm"));

        // Closing the window removes the temporary help file.
        QVERIFY(f.close());
        QVERIFY(!QFile::exists(temp));
    }

    // Only the three files the sprinkler code needs are copied; writing "X" over byte 20 of the
    // packed file spoils the marker the reader checks, so choosing its page must warn once, write
    // no temporary file and leave the shown address as it was.
    void AWrongMarkerIsToldAndNothingIsWritten() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        const QString gb = dir.filePath(QStringLiteral("GB/"));
        QDir().mkpath(gb + QStringLiteral("ZPNotes"));
        for (const char* f : {"VXGB.ini", "ZPNotes/Index.ini", "ZPNotes/ZPNotes.vxh"})
            QVERIFY(QFile::copy(kAppDir + QStringLiteral("GB/") + QLatin1String(f), gb + QLatin1String(f)));
        QFile packed(gb + QStringLiteral("ZPNotes/ZPNotes.vxh"));
        QVERIFY(packed.open(QIODevice::ReadWrite));
        packed.seek(20);
        packed.write("X");
        packed.close();
        CMainFrame f;
        const QString temp = dir.filePath(QStringLiteral("Temp-2.chm"));
        f.SetTempHelpFile(temp);
        // A null error pointer is accepted when the caller needs no message.
        QVERIFY(f.LoadCodeList({gb.toStdString()}, nullptr));
        f.TreePane().SetTab(1);
        const QString before = f.TopPane().EmptyForm().Address();
        f.TreePane().CodeTree().setCurrentItem(Find(f.TreePane().CodeTree(), QStringLiteral("2.1 喷头流量")));
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages[0].text, QStringLiteral("Not c.brookvane.com chmfile!"));
        QCOMPARE(prompts.messages[0].caption, QStringLiteral("溪岚辅助计算"));
        QCOMPARE(prompts.messages[0].icon, QMessageBox::Warning);
        QVERIFY(!QFile::exists(temp));
        QCOMPARE(f.TopPane().EmptyForm().Address(), before);
    }

    // After a good load, loading a folder without its list file fails and empties the root: the
    // tree still has its one root item, with no children.
    void AMissingListLeavesTheRootAlone() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        CMainFrame f;
        QString error;
        QVERIFY(f.LoadCodeList({kSampleGb}, &error));
        QVERIFY(!f.LoadCodeList({dir.filePath(QStringLiteral("GB/")).toStdString()}, &error));
        QCOMPARE(error, QStringLiteral("Open VXGB.ini error"));
        QTreeWidget& tree = f.TreePane().CodeTree();
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("国家规范"));
        QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
    }

    void TheStartPageRendersWithItsPicture() {
        // The view is given the program folder and opens at the start page inside the program's
        // help file.
        CVNOFormView view(kAppDir);
        view.resize(760, 520);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.Address(), QStringLiteral("mk:@MSITStore:") + kAppDir +
                                     QStringLiteral("VEXAL.chm::/html/NewFuntion.htm"));
        QVERIFY(view.toPlainText().contains(QStringLiteral("溪岚辅助计算(给排水) V1.21")));
        // The picture is looked up under the relative address the page uses; a null image means it
        // was never loaded.
        const QImage picture =
            view.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/network.png"))).value<QImage>();
        QVERIFY(!picture.isNull());
        // The pipes of the picture are drawn blue: they are on the screen.
        const QImage shown = view.grab().toImage();
        // More than 500 pixels near (0,90,170) is taken as the blue pipes being on screen, not
        // just in the document.
        QVERIFY(PixelsOf(shown, QColor(0, 90, 170)) > 500);
        Screenshot(view, QStringLiteral("start-page"));
    }

    void ThePageViewOnlyShowsThePage() {
        CVNOFormView view(kAppDir);
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
        // Ctrl+A selects nothing; a selection goes when the left button is released.
        QTest::keyClick(view.viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!view.textCursor().hasSelection());
        view.selectAll();
        QVERIFY(view.textCursor().hasSelection());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(300, 380));
        QVERIFY(!view.textCursor().hasSelection());
        // A right click opens no menu.
        bool popup = false;
        // The timer fires during the 150 ms wait; any popup it finds is recorded and closed, so a
        // menu cannot block the test.
        QTimer::singleShot(100, [&popup] {
            if (QWidget* p = QApplication::activePopupWidget()) {
                popup = true;
                p->close();
            }
        });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 20), view.mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(view.viewport(), &menu);
        QTest::qWait(150);
        QVERIFY(!popup);
    }

    void FilesLiveInTheUsersFolders() {
        QTemporaryDir home;
        // Both variables point into a temporary home so the paths can be compared; they are unset
        // at the end so later tests see the defaults.
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        // Each running program unpacks into a file of its own, not into the
        // program's folder.
        QCOMPARE(TempHelpFilePath(), home.filePath(QStringLiteral("cache/vexal/Temp-%1.chm"))
                                         .arg(QCoreApplication::applicationPid()));
        const std::vector<std::string> folders = CodeFolders();
        // The program's own GB folder comes first, the user's data folder second.
        QCOMPARE(folders.size(), size_t{2});
        QCOMPARE(QString::fromStdString(folders[1]), home.filePath(QStringLiteral("data/vexal/GB/")));
        QVERIFY(QString::fromStdString(folders[0]).endsWith(QStringLiteral("/GB/")));
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    void HelpOpensAtItsTopicsAndF1AtTheFamilysPage() {
        RecordingPrompts prompts;
        SetHelpFilePath(kAppDir + QStringLiteral("VEXAL.chm"));
        CMainFrame f;
        f.show();
        f.Action(ids::HelpFinder)->trigger();
        HelpPageView* help = HelpWindow();
        QVERIFY(help);
        QVERIFY(help->toPlainText().contains(QStringLiteral("帮助主题")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("热水系统 (GB50015-2003)")));

        f.TreePane().OnAddSystem(341);
        QLineEdit* field = f.TopPane().currentWidget()->findChild<QLineEdit*>();
        QVERIFY(field);
        field->setFocus();
        f.Action(ids::Help)->trigger();
        // F1 reuses the window already open instead of opening a second one.
        QCOMPARE(HelpWindow(), help);
        // With focus in a form of family 341, F1 opens that family's page.
        QVERIFY(help->Address().endsWith(QStringLiteral("VEXAL.chm::/html/rs3.htm")));
        QVERIFY(help->toPlainText().contains(QStringLiteral("循环流量")));
        Screenshot(*help, QStringLiteral("help-rs3"));
        // Away from a form F1 opens the topics.
        f.TreePane().Tree().setFocus();
        f.Action(ids::Help)->trigger();
        QVERIFY(help->Address().endsWith(QStringLiteral("VEXAL.chm::/")));
        QVERIFY(prompts.messages.empty());
        help->close();

        QTemporaryDir dir;
        // A help path in an empty folder makes opening the topics prompt with an error instead.
        SetHelpFilePath(dir.filePath(QStringLiteral("VEXAL.chm")));
        f.Action(ids::HelpFinder)->trigger();
        QCOMPARE(prompts.LastText(), QStringLiteral("Open VEXAL.chm error"));
        // No is queued as the answer the recorded prompts give before the frame is closed.
        prompts.answers = {QMessageBox::No};
        f.close();
    }
};

// The moc output included below is required because Q_OBJECT is declared in this .cpp file.
VEXAL_UI_TEST_MAIN(TestCodeBrowser)
#include "test_code_browser.moc"

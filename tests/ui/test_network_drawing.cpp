// The network drawing dock and "检查全部" in the main window: the drawing
// follows the grid, a segment and its grid row select each other, the check
// list names every problem and leads to its row, and a failed compute says
// how many more problems the list holds.
#include <QDockWidget>
#include <QGraphicsPathItem>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QCheckBox>

#include "check/check_all.h"
#include "print/page_setup_sheet.h"
#include "drawing/check_list_pane.h"
#include "drawing/drawing_docks.h"
#include "drawing/network_drawing_pane.h"
#include "drawing/network_drawing_view.h"
#include "project/manage_data.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"

namespace {

struct Row {
    int row;
    QStringList cells;  // from column 1
};

DrawingDocks& Docks(CMainFrame& f) { return *f.findChild<DrawingDocks*>(QStringLiteral("drawingDocks")); }

// A new cold-water system whose grid holds `rows`.
void EnterRows(CMainFrame& f, const std::vector<Row>& rows) {
    f.TreePane().OnAddSystem(141);
    CSegmentGrid& grid = f.GridPane().Grid();
    for (const Row& r : rows)
        for (int c = 0; c < r.cells.size(); ++c) grid.SetItemText(r.row, c + 1, r.cells[c]);
}

bool DrawNow(CMainFrame& f) {
    QSignalSpy drawn(&Docks(f).Drawing(), &NetworkDrawingPane::Drawn);
    Docks(f).Redraw();
    return drawn.count() > 0 || drawn.wait(20000);
}

QStringList MenuTexts(CMainFrame& f, const QString& title) {
    QStringList out;
    for (QAction* a : f.menuBar()->actions())
        if (a->text().startsWith(title))
            for (QAction* item : a->menu()->actions()) out << item->text();
    return out;
}

const std::vector<Row> kTangled = {
    {1, {"1", "2", "2", "3"}}, {2, {"2", "3", "2", "3"}}, {3, {"3", "S", "", "5"}},
    {5, {"A", "2", "1", "2"}}, {7, {"B", "2", "1", "2"}}, {9, {"X", "Q", "1", "2"}},
};

}  // namespace

class TestNetworkDrawing : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void DockIsToggledFromTheViewMenuAndFollowsTheGrid() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QDockWidget* dock = Docks(f).DrawingDock();
        QVERIFY(dock->isHidden());  // the window starts as it always looked
        QVERIFY(MenuTexts(f, QStringLiteral("查看")).contains(QStringLiteral("网络图(&W)")));
        QVERIFY(MenuTexts(f, QStringLiteral("功能")).contains(QStringLiteral("检查全部(&K)")));
        dock->toggleViewAction()->trigger();
        QVERIFY(dock->isVisible());

        EnterRows(f, kTangled);
        QVERIFY(DrawNow(f));
        const vexal::NetworkGraph& g = Docks(f).Drawing().Shown();
        QCOMPARE(g.edges.size(), size_t{6});
        QCOMPARE(g.nodes[static_cast<size_t>(g.source)].name, std::string("S"));
        QVERIFY(g.nodes[static_cast<size_t>(g.NodeIndex("Q"))].orphan);
        NetworkDrawingView& view = Docks(f).Drawing().View();
        for (int row : {1, 2, 3, 5, 7, 9}) QVERIFY(view.SegmentItem(row));

        // An edit is drawn after a pause, without asking.
        QSignalSpy drawn(&Docks(f).Drawing(), &NetworkDrawingPane::Drawn);
        f.GridPane().Grid().SetItemText(11, 1, QStringLiteral("C"));
        f.GridPane().Grid().SetItemText(11, 2, QStringLiteral("3"));
        QVERIFY(drawn.wait(20000));
        QVERIFY(Docks(f).Drawing().View().SegmentItem(11));
        QCOMPARE(Docks(f).Drawing().Shown().edges.size(), size_t{7});

        if (qEnvironmentVariableIsSet("VEXAL_DRAWING_SCREENSHOT"))
            f.grab().save(qEnvironmentVariable("VEXAL_DRAWING_SCREENSHOT"));
    }

    // The drawing opens below the panes, so the form and the grid keep
    // their width, and the next start finds it where the user left it.
    void DrawingOpensBelowAndIsRemembered() {
        RecordingPrompts prompts;
        {
            CMainFrame f;
            f.resize(1400, 900);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            EnterRows(f, kTangled);
            QApplication::processEvents();
            const int formWidth = f.TopPane().width(), gridWidth = f.GridPane().width();
            const int formHeight = f.TopPane().height();
            QDockWidget* dock = Docks(f).DrawingDock();
            dock->toggleViewAction()->trigger();
            QTRY_VERIFY(dock->isVisible());
            QApplication::processEvents();
            QCOMPARE(f.dockWidgetArea(dock), Qt::BottomDockWidgetArea);
            QCOMPARE(f.TopPane().width(), formWidth);
            QCOMPARE(f.GridPane().width(), gridWidth);
            QCOMPARE(f.TopPane().height(), formHeight);
            QVERIFY2(dock->height() >= 150, qPrintable(QString::number(dock->height())));
            // The user puts it on the right.
            f.addDockWidget(Qt::RightDockWidgetArea, dock);
            prompts.answers = {QMessageBox::No};
            QVERIFY(f.close());
        }
        CMainFrame again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QDockWidget* dock = Docks(again).DrawingDock();
        QTRY_VERIFY(dock->isVisible());
        QCOMPARE(again.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    }

    void SegmentAndGridRowSelectEachOther() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        Docks(f).DrawingDock()->show();
        EnterRows(f, kTangled);
        CSegmentGrid& grid = f.GridPane().Grid();
        grid.setCurrentIndex(grid.Model().index(3 - 1, 0));
        QVERIFY(DrawNow(f));
        NetworkDrawingView& view = Docks(f).Drawing().View();
        QCOMPARE(view.HighlightedRow(), 3);  // a new drawing shows where the grid is
        // A click on the segment of row 5 makes row 5 the grid's current row.
        QGraphicsPathItem* item = view.SegmentItem(5);
        const QPointF middle = item->path().pointAtPercent(0.5);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(middle));
        QCOMPARE(grid.currentIndex().row() + 1, 5);
        QCOMPARE(view.HighlightedRow(), 5);
        // Moving in the grid emphasises that row's segment.
        grid.setCurrentIndex(grid.Model().index(2 - 1, 0));
        QCOMPARE(view.HighlightedRow(), 2);
        grid.setCurrentIndex(grid.Model().index(4 - 1, 0));  // an empty row: nothing
        QCOMPARE(view.HighlightedRow(), 0);
    }

    void CheckAllListsEveryProblemAndLeadsToItsRow() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        EnterRows(f, {{1, {"1", "2", "nan", "3"}},
                      {2, {"2", "3", "2.0", "3"}},
                      {3, {"3", "4", "", "5"}},
                      {5, {"x", "q", "1.0", "2"}},
                      {7, {"5", "3", "-1", "2"}},
                      {9, {"2", "9", "1.0", "2"}},
                      {11, {"", "4", "1.0", "2"}}});
        Docks(f).CheckAllAction()->trigger();
        CheckListPane& list = Docks(f).Checks();
        QVERIFY(Docks(f).CheckDock()->isVisible());
        QCOMPARE(list.count(), 5);
        QVERIFY(list.item(0)->text().startsWith(QStringLiteral("给水系统一: 第 1 行: ")));
        QVERIFY(list.item(4)->text().contains(QStringLiteral("第 11 行: 前编号不能为空!")));
        list.setCurrentRow(3);
        QCOMPARE(f.GridPane().Grid().currentIndex().row() + 1, vexal::RowOfMessage(list.item(3)->text().section(": ", 1).toStdString()));

        // The compute still stops at the first, and says how many more there are.
        f.TreePane().OnCompute();
        QCOMPARE(prompts.messages.size(), size_t{1});
        const QString text = prompts.messages[0].text;
        QVERIFY(text.startsWith(list.item(0)->text().section(": ", 1)));
        QVERIFY(text.endsWith(QStringLiteral("“检查全部”另列出 4 个问题。")));

        // A clean network lists nothing wrong.
        f.TreePane().OnAddSystem(141);
        f.GridPane().Grid().SetItemText(1, 1, QStringLiteral("1"));
        f.GridPane().Grid().SetItemText(1, 2, QStringLiteral("2"));
        f.GridPane().Grid().SetItemText(1, 3, QStringLiteral("2"));
        f.GridPane().Grid().SetItemText(1, 4, QStringLiteral("3"));
        Docks(f).CheckAllAction()->trigger();
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0)->text(), QString::fromStdString(f.Panes().ShownData()->m_strSystemName) +
                                           QStringLiteral(": 没有发现问题。"));
    }

    // An open list follows every change of system and every compute; with
    // 原始数据 selected it lists every raw system, and a line makes its own
    // system current before its row.
    void CheckAllFollowsTheSelectionAndEveryCompute() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        EnterRows(f, {{1, {"1", "2", "2", "3"}}, {2, {"2", "3", "nan", "5"}}});
        const int broken = f.Panes().ShownId();
        const QString brokenName = QString::fromStdString(f.Panes().ShownData()->m_strSystemName);
        EnterRows(f, {{1, {"1", "2", "2", "3"}}});
        const int clean = f.Panes().ShownId();
        Docks(f).CheckAllAction()->trigger();
        CheckListPane& list = Docks(f).Checks();
        QCOMPARE(list.count(), 1);
        QVERIFY(list.item(0)->text().endsWith(QStringLiteral(": 没有发现问题。")));

        // Another system: its problems.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(broken));
        QCOMPARE(list.count(), 1);  // the one problem of row 2
        QVERIFY2(list.item(0)->text().startsWith(brokenName + QStringLiteral(": 第 2 行")),
                 qPrintable(list.item(0)->text()));

        // Mended and computed: the list says so (the result shown stands for its raw system).
        f.GridPane().Grid().SetItemText(2, 3, QStringLiteral("2"));
        f.TreePane().OnCompute();
        QVERIFY2(prompts.messages.empty(), qPrintable(prompts.LastText()));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0)->text(), brokenName + QStringLiteral(": 没有发现问题。"));

        // Broken again, then 原始数据: both raw systems, one line each or more.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(broken));
        f.GridPane().Grid().SetItemText(2, 3, QStringLiteral("nan"));
        f.TreePane().Tree().setCurrentItem(f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryRaw));
        QCOMPARE(list.count(), 2);
        int brokenLine = -1;
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text().startsWith(brokenName + QStringLiteral(": 第 2 行"))) brokenLine = i;
        QVERIFY(brokenLine >= 0);
        // Choosing that line shows its system and row, and the list stays.
        f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(clean));
        f.TreePane().Tree().setCurrentItem(f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryRaw));
        list.setCurrentRow(brokenLine);
        QCOMPARE(f.Panes().ShownId(), broken);
        QCOMPARE(f.GridPane().Grid().currentIndex().row() + 1, 2);
        QCOMPARE(list.count(), 2);
        prompts.answers = {QMessageBox::No};
    }

    void PageSetupOffersTheDrawingsOffByDefault() {
        CPageTextGrid page;
        page.Load(vexal::PageSettings{});
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("TG_DrawNetwork"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("在每个管网的表格后打印其网络图"));
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        vexal::PageSettings s;
        page.Store(s);
        QCOMPARE(s.drawNetworks, 1);
        page.findChild<QPushButton*>(QStringLiteral("defaults"))->click();
        QVERIFY(!box->isChecked());
    }

    void ALongNetworkIsDrawnInTheBackground() {
        // 2,000 rows: one main line of 400 segments with a branch of four
        // at every fourth node.
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        Docks(f).DrawingDock()->show();
        f.TreePane().OnAddSystem(141);
        vexal::CManageData* data = f.Panes().ShownData();
        int row = 1;
        auto add = [&](const std::string& front, const std::string& back) {
            vexal::SegmentRow r;
            r.row = row++;
            r.cells.Set(1, front);
            r.cells.Set(2, back);
            r.cells.Set(3, "1");
            r.cells.Set(4, "2");
            data->m_inputRows.push_back(r);
        };
        for (int k = 400; k >= 1; --k) add("M" + std::to_string(k), k == 1 ? "S" : "M" + std::to_string(k - 1));
        for (int b = 1; row <= 2000; ++b) {
            const std::string at = "M" + std::to_string(1 + (b * 4) % 399);
            for (int k = 4; k >= 1; --k)
                add("B" + std::to_string(b) + "_" + std::to_string(k),
                    k == 1 ? at : "B" + std::to_string(b) + "_" + std::to_string(k - 1));
        }
        f.Panes().Show(f.Project().CurrentId());
        QSignalSpy drawn(&Docks(f).Drawing(), &NetworkDrawingPane::Drawn);
        Docks(f).Redraw();
        // The window is not held up while Graphviz works.
        QVERIFY(Docks(f).Drawing().Busy());
        QVERIFY(drawn.wait(120000));
        QCOMPARE(Docks(f).Drawing().Shown().edges.size(), size_t{2000});
    }
};

QTEST_MAIN(TestNetworkDrawing)
#include "test_network_drawing.moc"

// The "纵断面/压力线" tab of the drawing dock: the computed storm network's
// profile along its main line, another far end chosen in the list or by
// clicking its segment in the network drawing, a raw system's message, and
// "导出 DXF" of either tab into a file.
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include "drawing/drawing_docks.h"
#include "drawing/network_drawing_pane.h"
#include "drawing/network_drawing_view.h"
#include "drawing/profile_pane.h"
#include "profile/profile_sheet.h"
#include "project/manage_data.h"
#include "ui_test_support.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/main_frame.h"
#include "workspace/segment_grid.h"

namespace {

DrawingDocks& Docks(CMainFrame& f) { return *f.findChild<DrawingDocks*>(QStringLiteral("drawingDocks")); }

// The texts of the band row captioned `caption`, left to right.
QStringList BandRow(const vexal::DrawingSheet& s, const char* caption) {
    double y = 0;
    bool found = false;
    for (const auto& t : s.texts)
        if (t.text == caption) {
            y = t.at.y;
            found = true;
        }
    std::vector<const vexal::SheetText*> row;
    for (const auto& t : s.texts)
        if (found && t.at.y == y && t.text != caption && s.layers[static_cast<size_t>(t.layer)].name == vexal::kBandTextLayer)
            row.push_back(&t);
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->at.x < b->at.x; });
    QStringList out;
    for (auto* t : row) out << QString::fromStdString(t->text);
    return out;
}

// A new storm system (slope-only mode) with 1-2-3 the main line and 5-2 a branch, computed.
void ComputeStorm(CMainFrame& f) {
    f.TreePane().OnAddSystem(1001);
    vexal::CManageData* d = f.Panes().ShownData();
    d->SetKeyText(static_cast<size_t>(d->FindKey("CalType")), "0");
    f.Panes().Show(f.Project().CurrentId());
    CSegmentGrid& grid = f.GridPane().Grid();
    const QStringList rows[] = {{"1", "2", "50", "10.0", "300", "0.003"},
                                {"2", "3", "40", "9.8", "400", "0.002"},
                                {"5", "2", "30", "10.2", "300", "0.004"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < rows[r].size(); ++c) grid.SetItemText(r + 1, c + 1, rows[r][c]);
    f.TreePane().OnCompute();
}

}  // namespace

class TestProfileTab : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void ProfileFollowsTheResultAndItsChosenFarEnd() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        DrawingDocks& docks = Docks(f);
        docks.DrawingDock()->show();
        ComputeStorm(f);
        QCOMPARE(f.Panes().ShownData()->m_nManageType, 1002);
        docks.Tabs().setCurrentWidget(&docks.Profile());
        docks.Redraw();
        ProfilePane& profile = docks.Profile();
        QVERIFY2(profile.HasSheet(), qPrintable(profile.Message()));
        QCOMPARE(BandRow(profile.Sheet(), vexal::kManholeBandCaption), QStringList({"1", "2", "3"}));
        QCOMPARE(profile.FarEnds().count(), 3);  // the main line, then far ends 1 and 5
        profile.FarEnds().setCurrentIndex(profile.FarEnds().findText("5"));
        QCOMPARE(BandRow(profile.Sheet(), vexal::kManholeBandCaption), QStringList({"5", "2", "3"}));
        // Drawn again (the grid pauses, a tab switches), the choice stays.
        docks.Redraw();
        QCOMPARE(profile.From(), QString("5"));

        // A click on the segment of far end 1 in the network drawing.
        QSignalSpy drawn(&docks.Drawing(), &NetworkDrawingPane::Drawn);
        docks.Tabs().setCurrentWidget(&docks.Drawing());
        docks.Redraw();
        QVERIFY(drawn.count() > 0 || drawn.wait(20000));
        emit docks.Drawing().View().SegmentClicked(1);
        QCOMPARE(profile.From(), QString("1"));

        // Export both tabs.
        QTemporaryDir dir;
        for (QWidget* tab : {static_cast<QWidget*>(&docks.Drawing()), static_cast<QWidget*>(&profile)}) {
            docks.Tabs().setCurrentWidget(tab);
            const QString path = dir.filePath(tab == &profile ? "profile.dxf" : "network.dxf");
            prompts.fileNames.push_back(path);
            docks.ExportDxfAction()->trigger();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.contains("HEADER") && bytes.contains("AC1015"));
            QVERIFY(bytes.contains(tab == &profile ? "INVERT" : "PIPE"));
        }
        QCOMPARE(prompts.suffixes.back(), QString("dxf"));
        QVERIFY(prompts.messages.empty());
    }

    void RawSystemAsksForACompute() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        DrawingDocks& docks = Docks(f);
        docks.DrawingDock()->show();
        f.TreePane().OnAddSystem(1001);
        docks.Tabs().setCurrentWidget(&docks.Profile());
        docks.Redraw();
        QVERIFY(!docks.Profile().HasSheet());
        QCOMPARE(docks.Profile().Message(), QString("纵断面图和压力线由计算结果绘制, 请先计算。"));
        // Exporting the profile says the same and writes nothing.
        QTemporaryDir dir;
        prompts.fileNames.push_back(dir.filePath("x.dxf"));
        docks.ExportDxfAction()->trigger();
        QCOMPARE(prompts.LastText(), QString("纵断面图和压力线由计算结果绘制, 请先计算。"));
        QVERIFY(!QFile::exists(dir.filePath("x.dxf")));
    }

    // With VEXAL_SHOT_PROJECT (a computed project) and VEXAL_SHOT_DIR set,
    // as under Xvfb with a window manager: the whole window showing each
    // sewer result's profile tab, saved for a person to look at.
    void ScreenshotsOfSewerProfiles() {
        const QString project = qEnvironmentVariable("VEXAL_SHOT_PROJECT"), dir = qEnvironmentVariable("VEXAL_SHOT_DIR");
        if (project.isEmpty() || dir.isEmpty()) QSKIP("screenshots only when VEXAL_SHOT_PROJECT and VEXAL_SHOT_DIR are set");
        RecordingPrompts prompts;
        CMainFrame f;
        f.resize(1600, 1000);
        f.show();
        QVERIFY(f.OpenFile(project));
        DrawingDocks& docks = Docks(f);
        docks.DrawingDock()->show();
        f.resizeDocks({docks.DrawingDock()}, {1000}, Qt::Horizontal);
        docks.Tabs().setCurrentWidget(&docks.Profile());
        int shots = 0;
        for (const auto& node : f.Project().Nodes()) {
            if (node->Code() != 902 && node->Code() != 1002 && node->Code() != 142) continue;
            f.TreePane().Tree().setCurrentItem(f.TreePane().ItemOf(node->id));
            f.Panes().Show(node->id);
            docks.Redraw();
            QTest::qWait(500);
            QVERIFY2(docks.Profile().HasSheet(), qPrintable(docks.Profile().Message()));
            const QString file = QString("%1/profile-%2.png").arg(dir).arg(node->Code());
            QVERIFY(f.screen()->grabWindow(f.winId()).save(file));
            ++shots;
        }
        QCOMPARE(shots, 4);
    }
};

QTEST_MAIN(TestProfileTab)
#include "test_profile_tab.moc"

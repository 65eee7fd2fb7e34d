// Takes the screenshots of the README's tour with the program's own windows
// (run by scripts/screenshots under a virtual display with a window manager,
// so the windows carry their frames):
//
//   vexal_screenshots SAMPLE.vxl OUT_DIR
//
// main-window.png     the sample's first cold-water system computed, its result shown
// network-drawing.png the same result with the network drawing dock open
// tool-dialog.png     the supply pipe calculator of the Tools menu
// report-page.png     the print preview of that result's report
// code-browser.png    the tab "规范" with a page of the sample codes
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>

#include "app/app_settings.h"
#include "app/localisation.h"
#include "codes/code_places.h"
#include "drawing/drawing_docks.h"
#include "drawing/network_drawing_pane.h"
#include "print/print_font.h"
#include "project/family_table.h"
#include "project/project.h"
#include "workspace/command_ids.h"
#include "workspace/dorun_view.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"

namespace {

QString outDir;
int failures = 0;

// Lets the program paint and the window manager place its windows.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// The window with its frame, as the screen shows it.
void Shoot(QWidget* window, const QString& name) {
    Settle(800);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = window->frameGeometry().intersected(screen->geometry());
    const QPixmap shot = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    const QString path = outDir + QLatin1Char('/') + name;
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), shot.width(), shot.height());
}

// Runs `command` (which opens a modal window) and photographs that window.
void ShootModal(CMainFrame& frame, int command, const QString& name, QSize size = {}) {
    QTimer::singleShot(1500, [name, size] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            std::fprintf(stderr, "%s: no window opened\n", qPrintable(name));
            ++failures;
            return;
        }
        if (size.isValid()) {
            modal->resize(size);
            Settle(1000);
        }
        Shoot(modal, name);
        modal->close();
    });
    frame.Action(command)->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vexal_screenshots SAMPLE.vxl OUT_DIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outDir);
    // The program as a new user sees it: settings of its own, thrown away.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication::setOrganizationName(QString::fromUtf8(vexal::kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromUtf8(vexal::kSettingsApplication));
    InstallQtChinese(app);
    vexal::print::InstallFontSubstitutions();

    CMainFrame frame;
    QString error;
    frame.LoadCodeList(CodeFolders(), &error);
    if (!frame.OpenFile(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot be opened\n", argv[1]);
        return 1;
    }
    frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    frame.showMaximized();
    Settle(1500);

    // The first cold-water system of the sample, computed: its result is shown.
    int raw = -1;
    for (const auto& n : frame.Project().Nodes())
        if (raw < 0 && n->Code() == 141) raw = n->id;
    if (raw < 0) {
        std::fprintf(stderr, "the sample holds no cold-water system\n");
        return 1;
    }
    frame.TreePane().Tree().setCurrentItem(frame.TreePane().ItemOf(raw));
    Settle(500);
    frame.Action(vexal::cmd::Compute)->trigger();
    Settle(1000);
    Shoot(&frame, QStringLiteral("main-window.png"));

    auto* docks = frame.findChild<DrawingDocks*>(QStringLiteral("drawingDocks"));
    docks->DrawingDock()->toggleViewAction()->trigger();
    docks->Redraw();
    Settle(3000);
    Shoot(&frame, QStringLiteral("network-drawing.png"));
    docks->DrawingDock()->toggleViewAction()->trigger();

    ShootModal(frame, ids::SupplyPipeTool, QStringLiteral("tool-dialog.png"));
    // The result just computed is on the print list with the sample's others.
    frame.Action(vexal::cmd::PrintSystem)->trigger();
    ShootModal(frame, vexal::cmd::FilePrintPreview, QStringLiteral("report-page.png"), QSize(1000, 760));

    // A page of the sample codes, read from its packed help file.
    frame.TreePane().Tabs().setCurrentIndex(1);
    QTreeWidget& codes = frame.TreePane().CodeTree();
    codes.expandAll();
    for (QTreeWidgetItem* item : codes.findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        if (item->childCount() == 0 && item->parent() && item->parent()->parent() &&
            item->parent()->parent()->parent()) {
            codes.setCurrentItem(item);
            break;
        }
    Settle(1500);
    Shoot(&frame, QStringLiteral("code-browser.png"));
    return failures == 0 ? 0 : 1;
}

#include "codes/help_window.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <QPointer>
#include <QScreen>

#include "app/prompts.h"
#include "codes/code_places.h"
#include "codes/help_file.h"
#include "codes/help_view.h"

namespace {

// Opens beside the main window when the screen has room, else over its right
// part below the menu bar, so the menus stay in reach while reading.
void PlaceBeside(QWidget& help, QWidget* parent) {
    QWidget* main = parent ? parent->window() : nullptr;
    if (!main) return;
    const QScreen* screen = main->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QRect frame = main->frameGeometry();
    const QSize size = help.size();
    if (frame.right() + 1 + size.width() <= room.right() + 1) {
        help.move(frame.right() + 1, std::max(room.top(), frame.top()));
        return;
    }
    int top = main->mapToGlobal(QPoint(0, 0)).y();
    if (auto* window = qobject_cast<QMainWindow*>(main); window && window->menuBar())
        top = window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())).y() + 1;
    const int left = std::clamp(frame.right() + 1 - size.width(), room.left(),
                                std::max(room.left(), room.right() + 1 - size.width()));
    help.move(left, std::min(top, std::max(room.top(), room.bottom() + 1 - size.height())));
}

}  // namespace

HelpPageView* ShowHelp(QWidget* parent, const QString& page) {
    static QPointer<HelpPageView> window;
    if (!vexal::HelpFile::Open(HelpFilePath().toStdString())) {
        Prompts().AppMessage(parent, QString::fromUtf8(kOpenHelpFileError));
        return nullptr;
    }
    if (!window) {
        // A window of its own that stays above the main window and closes
        // with it.
        window = new HelpPageView(parent);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("溪岚辅助计算 帮助"));
        window->resize(760, 560);
        PlaceBeside(*window, parent);
    }
    window->Navigate(HelpPageAddress(page));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

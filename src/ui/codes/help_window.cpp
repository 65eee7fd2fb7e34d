#include "codes/help_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "app/prompts.h"
#include "codes/code_places.h"
#include "codes/help_file.h"
#include "codes/help_view.h"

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
    }
    window->Navigate(HelpPageAddress(page));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

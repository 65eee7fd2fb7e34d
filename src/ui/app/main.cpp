// The desktop program: start-up checks, the splash window and the main
// window, opened maximised with the project named on the command line.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>

#include "app/app_settings.h"
#include "app/icons.h"
#include "app/localisation.h"
#include "app/splash_wnd.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "codes/code_places.h"
#include "print/print_font.h"
#include "workspace/main_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromUtf8(vexal::kSettingsOrganisation));
    QApplication::setApplicationName(QString::fromUtf8(vexal::kSettingsApplication));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtChinese(app);
    vexal::print::InstallFontSubstitutions();

    QStringList args = QApplication::arguments();
    args.removeFirst();
    const StartupOptions options = ParseCommandLine(args);

    const QString tempError = CheckTempFolder(QDir::tempPath());
    if (!tempError.isEmpty()) {
        QMessageBox::warning(nullptr, QString::fromUtf8(vexal::kSettingsApplication), tempError);
        return 1;
    }
    CMainFrame frame;
    // A missing code list only leaves the tab "规范" empty.
    QString codeError;
    if (!frame.LoadCodeList(CodeFolders(), &codeError)) Prompts().AppMessage(nullptr, codeError);
    ProcessCommandLine(frame, options);
    // Without a window manager "maximised" means nothing; fill the screen then too.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    frame.update();
    // Shown after the frame so that it stands above it on any desktop.
    if (options.splash) SplashWnd::ShowSplashScreen(&frame);
    return app.exec();
}

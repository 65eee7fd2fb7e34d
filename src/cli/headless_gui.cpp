#include "headless_gui.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vexal::cli {

std::unique_ptr<QGuiApplication> StartHeadlessGui() {
    // No display is needed to draw into a file. Qt wants a runtime folder and
    // warns when it has to pick one itself; this is the one it would pick.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QFile::encodeName(QDir::tempPath()) + "/runtime-" +
                                   QByteArray::number(static_cast<qulonglong>(::getuid()));
        if (::mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST) qputenv("XDG_RUNTIME_DIR", runtime);
    }
    static int argc = 1;
    static char name[] = "vexal-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace vexal::cli

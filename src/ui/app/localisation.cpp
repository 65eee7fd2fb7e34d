#include "app/localisation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtChinese(QCoreApplication& app) {
    // Owned by the application; "qt_zh_CN" loads the catalogues of every
    // installed Qt module (qtbase_zh_CN among them).
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qt_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

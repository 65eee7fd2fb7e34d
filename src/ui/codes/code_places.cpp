/*
 * Works out where the code lists and the help file are read from and where a per-run help file is
 * unpacked. ApplicationFolder is the base for both the "GB" code folder and the default help file.
 * A path given to SetHelpFilePath replaces that default until an empty path is set.
 */
#include "codes/code_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "codes/help_file.h"
#include "project/family_table.h"

namespace {
const QString kDataName = QStringLiteral("vexal");
QString& HelpFileOverride() {
    static QString path;
    return path;
}
}  // namespace

QString ApplicationFolder() {
    const QDir exe(QCoreApplication::applicationDirPath());
    const auto holdsData = [](const QDir& d) {
        return d.exists(QStringLiteral("GB")) || d.exists(QStringLiteral("VEXAL.chm"));
    };
    // The program's own folder is used when it holds "GB" or the help file. Only otherwise is
    // "../share/vexal" tried, and when that is missing too the program's folder is still returned.
    if (!holdsData(exe)) {
        const QDir shared(exe.filePath(QStringLiteral("../share/vexal")));
        if (shared.exists()) return shared.canonicalPath() + QLatin1Char('/');
    }
    return exe.path() + QLatin1Char('/');
}

QString UserCodeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           kDataName + QStringLiteral("/GB/");
}

std::vector<std::string> CodeFolders() {
    std::vector<std::string> out{(ApplicationFolder() + QStringLiteral("GB/")).toStdString()};
    const std::string user = UserCodeFolder().toStdString();
    // When the user folder is the same path string as the data folder it is listed once, so the
    // same lists are not read twice.
    if (user != out.front()) out.push_back(user);
    return out;
}

QString TempHelpFilePath() {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // With no cache location the system temporary folder is used.
    if (cache.isEmpty()) cache = QDir::tempPath();
    // The folder is made when something is first unpacked.
    return cache + QLatin1Char('/') + kDataName +
           QStringLiteral("/Temp-%1.chm").arg(QCoreApplication::applicationPid());
}

QString HelpFilePath() {
    const QString& other = HelpFileOverride();
    return other.isEmpty() ? ApplicationFolder() + QStringLiteral("VEXAL.chm") : other;
}

void SetHelpFilePath(const QString& path) { HelpFileOverride() = path; }

QString HelpPageAddress(const QString& page) {
    return QString::fromStdString(vexal::MakeHelpAddress(HelpFilePath().toStdString(), page.toStdString()));
}

QString FamilyHelpPage(int code) {
    const vexal::FamilyInfo* f = vexal::FamilyOfCode(code);
    if (!f) return {};
    return QStringLiteral("/html/%1.htm").arg(QString::fromLatin1(f->dir));
}

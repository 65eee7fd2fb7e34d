/*
 * Reads and writes AppSettings through a fresh QSettings on each call, always under the same
 * organisation and application names. The interface values are driven by the InterfaceKeys table,
 * in which each entry maps a key to a member of InterfaceSettings, so an entry there is loaded and
 * saved without further code. The recent-file list is kept newest first and written back in full
 * whenever it changes.
 */
#include "app/settings_store.h"

#include <QSettings>

#include "print/page_settings_store.h"

namespace {

QSettings Store() {
    return QSettings(QString::fromUtf8(vexal::kSettingsOrganisation),
                     QString::fromUtf8(vexal::kSettingsApplication));
}

QString Key(const char* section, const char* key) {
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key);
}

const char* kRecentSection = "Recent File List";

}  // namespace

void AppSettings::Load() {
    QSettings s = Store();
    for (const auto& k : vexal::InterfaceKeys()) {
        bool ok = false;
        // A stored value that is not a number falls back to the key's default before
        // TakeStoredInterfaceValue sees it.
        int stored = s.value(Key(vexal::kInterfaceSection, k.key), k.def).toInt(&ok);
        interface.*k.member = vexal::TakeStoredInterfaceValue(k, ok ? stored : k.def);
    }
    // Recorded separately because the loaded value cannot tell a stored setting from the default.
    leftSpaceStored = s.contains(Key(vexal::kInterfaceSection, "IS_LeftSpace"));
    newOneCheck = s.value(Key(vexal::kInterfaceSection, vexal::kNewOneCheckKey), 0).toInt() != 0;
    page = vexal::print::LoadPageSettings();
    recentFiles.clear();
    for (int i = 1; i <= vexal::kRecentFileCount; ++i) {
        QString f = s.value(QStringLiteral("%1/File%2").arg(QLatin1String(kRecentSection)).arg(i))
                        .toString();
        // Empty and repeated entries are skipped; e.g. File1 A, File2 empty, File3 A loads just
        // [A].
        if (!f.isEmpty() && !recentFiles.contains(f)) recentFiles << f;
    }
}

void AppSettings::SaveInterface() const {
    QSettings s = Store();
    for (const auto& k : vexal::InterfaceKeys())
        s.setValue(Key(vexal::kInterfaceSection, k.key), interface.*k.member);
}

void AppSettings::SaveInterfaceValue(const char* key, int value) {
    QSettings s = Store();
    s.setValue(Key(vexal::kInterfaceSection, key), value);
}

void AppSettings::SaveNewOneCheck() const {
    QSettings s = Store();
    s.setValue(Key(vexal::kInterfaceSection, vexal::kNewOneCheckKey), newOneCheck ? 1 : 0);
}

void AppSettings::SaveRecentFiles() const {
    QSettings s = Store();
    for (int i = 1; i <= vexal::kRecentFileCount; ++i) {
        QString key = QStringLiteral("%1/File%2").arg(QLatin1String(kRecentSection)).arg(i);
        // Slots beyond the list are removed so that a shorter list leaves no stale names; e.g. two
        // files write File1 and File2 and remove File3 and File4.
        if (i <= recentFiles.size())
            s.setValue(key, recentFiles[i - 1]);
        else
            s.remove(key);
    }
}

void AppSettings::AddRecentFile(const QString& path) {
    recentFiles.removeAll(path);
    // Removing the path first makes a reopened file move to the top instead of appearing twice.
    recentFiles.prepend(path);
    while (recentFiles.size() > vexal::kRecentFileCount) recentFiles.removeLast();
    SaveRecentFiles();
}

void AppSettings::RemoveRecentFile(const QString& path) {
    recentFiles.removeAll(path);
    SaveRecentFiles();
}

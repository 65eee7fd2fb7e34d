/*
 * Reads and writes the page settings through QSettings named by organisation and application, each
 * value under the page section. Load and save walk the same PageSettingKeys list, integers as
 * numbers and every other kind as text handed to core. A stored integer that does not parse takes
 * the key's integer default; an absent key keeps the default-constructed value.
 */
#include "print/page_settings_store.h"

#include <QSettings>

#include "app/app_settings.h"

namespace vexal::print {
namespace {

QSettings Store() {
    return QSettings(QString::fromUtf8(kSettingsOrganisation),
                     QString::fromUtf8(kSettingsApplication));
}

QString Key(const char* key) {
    return QString::fromUtf8(kPageSection) + QLatin1Char('/') + QString::fromUtf8(key);
}

}  // namespace

PageSettings LoadPageSettings() {
    PageSettings s;
    QSettings store = Store();
    for (const PageSettingKey& k : PageSettingKeys()) {
        const QVariant v = store.value(Key(k.key));
        // Absent keys keep what PageSettings starts with.
        if (!v.isValid()) continue;
        if (k.kind == PageValueKind::Integer) {
            bool ok = false;
            const int n = v.toInt(&ok);
            SetPageSettingInt(s, k, ok ? n : k.intDefault);
        } else {
            SetPageSettingText(s, k, v.toString().toStdString());
        }
    }
    return s;
}

void SavePageSettings(const PageSettings& s) {
    QSettings store = Store();
    for (const PageSettingKey& k : PageSettingKeys()) {
        if (k.kind == PageValueKind::Integer)
            store.setValue(Key(k.key), PageSettingInt(s, k));
        else
            store.setValue(Key(k.key), QString::fromStdString(PageSettingText(s, k)));
    }
    // Writes to permanent storage now rather than when the object is destroyed.
    store.sync();
}

}  // namespace vexal::print

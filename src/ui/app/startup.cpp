/*
 * Turns the program's arguments into start-up options, checks a temporary folder by making a file
 * in it, and opens the command-line project into the main frame. ParseCommandLine's result is what
 * ProcessCommandLine reads.
 */
#include "app/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "workspace/main_frame.h"

StartupOptions ParseCommandLine(const QStringList& arguments) {
    StartupOptions o;
    for (const QString& a : arguments) {
        // A "/" argument is an old-style switch only when it has at most 12 characters and names
        // no existing file; an existing absolute path falls through and is taken as the file.
        if (a.startsWith(QLatin1Char('/')) && a.size() <= 12 && !QFileInfo::exists(a)) {
            // Switches in the old style: /p, /pt, /Embedding, /Automation.
            const QString s = a.mid(1).toLower();
            if (s == QLatin1String("p") || s == QLatin1String("pt")) o.print = true;
            if (s == QLatin1String("p") || s == QLatin1String("pt") ||
                s == QLatin1String("embedding") || s == QLatin1String("automation"))
                o.splash = false;
            continue;
        }
        if (a.startsWith(QLatin1Char('-'))) {
            // "--no-splash" and "-no-splash" both become "no-splash"; an unknown switch is
            // dropped.
            const QString s = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).toLower();
            if (s == QLatin1String("p") || s == QLatin1String("pt")) o.print = true;
            if (s == QLatin1String("p") || s == QLatin1String("pt") ||
                s == QLatin1String("embedding") || s == QLatin1String("automation") ||
                s == QLatin1String("no-splash"))
                o.splash = false;
            continue;
        }
        // Only the first plain argument is kept; later ones are ignored.
        if (o.file.isEmpty()) o.file = a;
    }
    return o;
}

QString CheckTempFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir(folder).exists()) return QStringLiteral("TempFolder error!");
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vexal_XXXXXX.tmp")));
    if (!probe.open()) return QStringLiteral("TempFile error!");
    return {};  // the probe removes itself
}

bool ProcessCommandLine(CMainFrame& frame, const StartupOptions& options) {
    if (options.file.isEmpty()) return true;
    return frame.OpenFile(options.file);
}

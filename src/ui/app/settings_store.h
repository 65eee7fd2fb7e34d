#pragma once
// The settings the application owns, read from and written to QSettings
// (organisation "Brookvane", application "溪岚辅助计算").
#include <QString>
#include <QStringList>
#include <string>

#include "app/app_settings.h"
#include "report/page_settings.h"

class AppSettings {
public:
    // Reads every setting; missing ones take their defaults.
    void Load();
    // Writes the seven interface values (the dialog's OK).
    void SaveInterface() const;
    // Writes one interface value, e.g. the pane sizes on closing.
    static void SaveInterfaceValue(const char* key, int value);
    void SaveNewOneCheck() const;
    void SaveRecentFiles() const;

    // A file was opened or saved: it moves to the top of the recent list.
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

    vexal::InterfaceSettings interface;
    bool leftSpaceStored = false;  // "IS_LeftSpace" was found, so the pane keeps it
    bool newOneCheck = false;   // add-or-replace
    bool alwaysOnTop = false;   // never stored
    QStringList recentFiles;    // at most four, newest first
    vexal::PageSettings page;   // "PageSet"; the page setup sheet's OK writes it
};

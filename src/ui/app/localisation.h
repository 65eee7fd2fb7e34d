#pragma once
// The program speaks Chinese everywhere: Qt's own dialogs and buttons (OK,
// Cancel, the file and print dialogs) from Qt's installed translation, and
// the usual Chinese face names drawn with installed faces of their style.
class QCoreApplication;

// Loads Qt's Simplified Chinese translation from Qt's translations folder;
// false when it is not installed (the dialogs then stay in English).
bool InstallQtChinese(QCoreApplication& app);

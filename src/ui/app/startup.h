#pragma once
// Start-up steps of the program that tests can run without main().
#include <QString>
#include <QStringList>

class CMainFrame;

struct StartupOptions {
    QString file;         // a project to open
    bool splash = true;   // off when started for embedding, automation or printing
    bool print = false;   // one of the print switches was given
};

// Reads the command line (arguments after the program name).
StartupOptions ParseCommandLine(const QStringList& arguments);

// Checks that a temporary folder exists and a file can be made in it; returns
// the message to show ("TempFolder error!", "TempFile error!") or nothing.
QString CheckTempFolder(const QString& folder);

// The project of the command line, if any, is opened into `frame`: false
// when opening failed (the message has been shown; the frame keeps a new
// project).
bool ProcessCommandLine(CMainFrame& frame, const StartupOptions& options);

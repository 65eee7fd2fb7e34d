#pragma once
// Where the code texts and the help file are found, and where unpacked code
// texts go.
#include <QString>
#include <string>
#include <vector>

// The folder of the help file and the "GB" code folder, with a trailing
// "/": the program's own folder in a build tree, or "../share/vexal" next
// to it once installed.
QString ApplicationFolder();

// The "GB" folders whose code lists are read, each ending with "/": the one
// in the program's data folder, then the user's own (so codes can be added
// without writing to a system-wide install).
std::vector<std::string> CodeFolders();
// The user's folder for codes of their own.
QString UserCodeFolder();
// The temporary help file of this running program, in the user's cache
// folder (a system-wide install folder is not writable); two programs
// running at once each have their own.
QString TempHelpFilePath();
// The program's help file and the address of one of its pages.
QString HelpFilePath();
// Another help file than the one in the program's folder (empty: that one).
void SetHelpFilePath(const QString& path);
QString HelpPageAddress(const QString& page);
// The page about the family of system code `code`.
QString FamilyHelpPage(int code);

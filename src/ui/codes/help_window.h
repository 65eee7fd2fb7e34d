#pragma once
// The program's help: its pages in a window of their own, beside the main
// window.
#include <QString>

class QWidget;
class HelpPageView;

inline constexpr const char* kOpenHelpFileError = "Open VEXAL.chm error";

// Shows `page` ("/html/....htm") of the help file, or its default topic for
// an empty page, in the help window (made on first use). A help file that
// cannot be read gives its message and no window.
HelpPageView* ShowHelp(QWidget* parent, const QString& page = {});

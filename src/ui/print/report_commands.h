#pragma once
// The print commands of the main window, 57607 "打印(&P)...\tCtrl+P" and
// 57609 "打印预览(&V)": the project's print list through the report painter
// on a QPrinter (a printer, the preview, or a PDF chosen in the print dialog).
#include <string>

class CDorunView;
class QPrinter;
class QWidget;
namespace vexal {
class Project;
struct PageSettings;
}  // namespace vexal
namespace vexal::print {
class ReportPainter;
}

enum class ReportOutput { Printer, Preview };

// The name printed is the label the user sees in the tree.
void CopyTreeLabelsToNames(vexal::Project& project, const CDorunView& tree);

// Prints the pages the printer's range asks for; false with `error` when
// nothing could be printed.
bool PrintOn(vexal::print::ReportPainter& painter, QPrinter& printer, std::string& error);

// The command itself: dialogs, layout errors shown in a box captioned "错误".
void PrintReport(QWidget* parent, vexal::Project& project, const vexal::PageSettings& settings,
                 const CDorunView& tree, ReportOutput output);

#pragma once
// The export commands of the main window: 32913 "传送数据到WORD" and
// "导出到Excel". The systems chosen by the tree's selection go into a file
// the user names, written whole or not at all, which the desktop's default
// application then opens.
#include <QString>
#include <functional>

class CDorunView;
class QWidget;
namespace vexal {
class Project;
struct PageSettings;
}  // namespace vexal

enum class ExportFormat { Word, Excel };

// Command id and menu text of the spreadsheet export (the Word command's
// are the project commands' own).
inline constexpr int kExportExcelCommand = 32940;
inline constexpr const char* kExportExcelText = "导出到Excel";
// Shown after the file was written when nothing could open it.
inline constexpr const char* kMsgNoWordApplication = "建立 Word.Application COM 应用失败.";
inline constexpr const char* kMsgNoExcelApplication = "没有可以打开Excel文件的应用程序.";

// Opens a written file; the desktop's default application unless a test
// installed another opener. Returns whether something took the file.
using DocumentOpener = std::function<bool(const QString& path)>;
void SetDocumentOpener(DocumentOpener opener);  // nullptr restores the desktop's

// The command itself. Returns the path written, empty when nothing was.
QString ExportDocument(QWidget* parent, vexal::Project& project, const vexal::PageSettings& settings,
                       const CDorunView& tree, ExportFormat format);

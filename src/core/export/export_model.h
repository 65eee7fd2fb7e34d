#pragma once
// What a Word or Excel export takes of one system: the heading as label and
// value runs and the grid as a table of captions and rows by grid row number.
// Both writers read only this, so every family that states its heading and
// columns exports through the same code.
#include <string>
#include <vector>

#include "project/report_lines.h"
#include "report/report_model.h"

namespace vexal {

class CManageData;
class Project;
struct SystemNode;
struct TreeSelection;

struct ExportSystem {
    std::string name;
    std::vector<WordParagraph> heading;  // labels not bold, values bold
    ReportSystem grid;                   // captions, rows and N of the printed grid

    // R: the grid row number of the last stored row plus one, and never
    // fewer than the caption row and one row below it.
    int TableRows() const { return grid.lastRow + 1 < 2 ? 2 : grid.lastRow + 1; }
    int TableColumns() const { return grid.columnCount - 1; }
    // The texts of table row `row` (1-based): row 1 the captions, row r + 1
    // the grid row r, empty texts for an empty grid row.
    std::vector<std::string> TableRow(int row) const;
};

// The heading paragraphs of a system; a family that states no Word heading
// yet exports the single line "系统名称:" with the system's name.
std::vector<WordParagraph> WordParagraphsOf(const CManageData& data);

// Takes the system as it stands (the caller copies the tree label into its
// name first).
ExportSystem MakeExportSystem(const CManageData& data);

// The systems an export writes for what is selected in the project tree:
// "计算结果" every result, "打印列表" every print copy, each in list order;
// otherwise the current system alone. Empty when there is nothing to write.
std::vector<SystemNode*> ChooseExportSystems(const Project& project, const TreeSelection& selection);

// The same choice for the command line: every print copy, every result or
// every system of the project, in list order; `names`, when not empty, keeps
// only the systems of those names.
enum class ExportSource { PrintList, Results, Everything };
std::vector<SystemNode*> ChooseExportSystems(const Project& project, ExportSource source,
                                             const std::vector<std::string>& names);

// The name an export offers: the project's file name with `suffix` (".docx")
// in the project's folder, or "无标题" with it while the project is unsaved.
std::string ExportFileName(const std::string& projectPath, const std::string& suffix);

}  // namespace vexal

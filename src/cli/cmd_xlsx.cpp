// vexal-cli xlsx: systems of a project as an Excel workbook, chosen as
// `word` chooses them.
#include <QDate>

#include "commands.h"
#include "export/xlsx_writer.h"
#include "print/page_settings_store.h"
#include "print/report_painter.h"

namespace vexal::cli {

int Xlsx(const std::vector<std::string>& args) {
    return Export(args, {"xlsx", ".xlsx",
                         [](const std::string& path, const std::vector<ExportSystem>& systems,
                            const std::string& projectPath, std::string& error) {
                             // Each sheet prints as the report does: the page setup and its header and footer.
                             const PageSettings page = print::LoadPageSettings();
                             return WriteXlsxFile(path, systems, page,
                                                  print::MakePageDecor(page, projectPath, QDate::currentDate()), error);
                         }});
}

}  // namespace vexal::cli

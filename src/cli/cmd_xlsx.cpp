// vexal-cli xlsx: systems of a project as an Excel workbook, chosen as
// `word` chooses them.
#include "commands.h"
#include "export/xlsx_writer.h"

namespace vexal::cli {

int Xlsx(const std::vector<std::string>& args) { return Export(args, {"xlsx", ".xlsx", WriteXlsxFile}); }

}  // namespace vexal::cli

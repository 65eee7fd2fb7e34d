#pragma once
// The spreadsheet of an export: one worksheet per system, named after it,
// holding the heading lines as label/value rows and, below an empty row, the
// grid with its caption row (bold, light grey) and every grid row r at table
// row r + 1. Number texts become numbers shown with the same decimals.
#include <string>
#include <vector>

#include "export/export_model.h"
#include "report/page_settings.h"
#include "report/report_page.h"

namespace vexal {

// Excel's longest sheet name, in UTF-16 units.
inline constexpr int kSheetNameLimit = 31;

// Sheet names for systems of these names, in order: characters Excel refuses
// in a name ([ ] : * ? / \) become '_', a name is cut to Excel's length, an
// empty one becomes "系统", and a name already taken (letters compared
// without case) gets " (2)", " (3)", ... within the length.
std::vector<std::string> SheetNames(const std::vector<std::string>& systemNames);

// How a sheet is set up for printing, as the printed report is: A4 with the
// page setup's margins, header and footer; landscape when the table would
// have to shrink below a readable size on a portrait page; one page wide
// (as many pages tall as it takes) with the caption row repeated on each.
struct SheetPrintSetup {
    bool landscape = false;
    double scaleNeeded = 1;  // the portrait width over the table's width, at most 1
    std::string header;      // Excel's header and footer codes ("&C...")
    std::string footer;
};
SheetPrintSetup SheetPrintSetupOf(int tableColumns, const PageSettings& page, const PageDecor& decor);

// Writes the workbook to `path` atomically: on failure `error` holds the
// message to show and no file (nor a part of one) is left behind; an existing
// file stays as it was.
bool WriteXlsxFile(const std::string& path, const std::vector<ExportSystem>& systems,
                   const PageSettings& page, const PageDecor& decor, std::string& error);

}  // namespace vexal

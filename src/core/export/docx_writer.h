#pragma once
// The Word document of an export: WordprocessingML parts in a zip package.
// Per system its heading paragraphs (labels plain, values bold, kept with
// the table), then its grid as a table whose first row holds the captions
// (bold, light grey, repeated on each page) and whose row r + 1 holds grid
// row r, every table paragraph centred, no row split across pages, then an
// empty paragraph. The whole text is 宋体 9 pt; a wide table may be set
// smaller or on landscape pages (see LayOutWordTable).
#include <string>
#include <vector>

#include "export/export_model.h"
#include "export/zip_package.h"
#include "report/report_page.h"

namespace vexal {

struct PageSettings;

inline constexpr const char* kWordFontName = "宋体";
inline constexpr int kWordFontHalfPoints = 18;  // 9 pt
// Word's colour index 16 (25 % grey) as the shading fill it stands for.
inline constexpr const char* kCaptionShading = "C0C0C0";

// The smallest type a table is set in to fit its page (7 pt).
inline constexpr int kSmallestTableHalfPoints = 14;

// How a system's table is set: on a portrait page at 9 pt when every number
// and caption line fits the text width on one line, else at 8 pt, else on a
// landscape page (a section of its own) the same way, then with captions
// wrapping inside a line, then at 7 pt. `widths` (twips) share out the text
// width, each column at least as wide as what it must hold.
struct TableLayout {
    bool landscape = false;
    int halfPoints = kWordFontHalfPoints;
    std::vector<int> widths;
};
TableLayout LayOutWordTable(const ExportSystem& system, const PageSettings& page);

// The parts of the package; document.xml carries the systems in order, the
// header and footer parts what the printed report's pages carry.
std::vector<PackagePart> DocxParts(const std::vector<ExportSystem>& systems,
                                   const PageSettings& page, const PageDecor& decor = {});

// The whole .docx file.
bool DocxBytes(const std::vector<ExportSystem>& systems, const PageSettings& page,
               const PageDecor& decor, std::string& bytes, std::string& error);

// Writes the document to `path` atomically: on failure `error` holds the
// message to show and no file (nor a part of one) is left behind; an
// existing file stays as it was.
bool WriteDocxFile(const std::string& path, const std::vector<ExportSystem>& systems,
                   const PageSettings& page, const PageDecor& decor, std::string& error);

}  // namespace vexal

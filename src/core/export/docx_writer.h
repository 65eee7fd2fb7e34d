#pragma once
// The Word document of an export: WordprocessingML parts in a zip package.
// Per system its heading paragraphs (labels plain, values bold), then its
// grid as a table whose first row holds the captions (bold, light grey) and
// whose row r + 1 holds grid row r, every table paragraph centred, then an
// empty paragraph. The whole text is 宋体 9 pt.
#include <string>
#include <vector>

#include "export/export_model.h"
#include "export/zip_package.h"

namespace vexal {

struct PageSettings;

inline constexpr const char* kWordFontName = "宋体";
inline constexpr int kWordFontHalfPoints = 18;  // 9 pt
// Word's colour index 16 (25 % grey) as the shading fill it stands for.
inline constexpr const char* kCaptionShading = "C0C0C0";

// The parts of the package; document.xml carries the systems in order.
std::vector<PackagePart> DocxParts(const std::vector<ExportSystem>& systems,
                                   const PageSettings& page);

// The whole .docx file.
bool DocxBytes(const std::vector<ExportSystem>& systems, const PageSettings& page,
               std::string& bytes, std::string& error);

// Writes the document to `path` atomically: on failure `error` holds the
// message to show and no file (nor a part of one) is left behind; an
// existing file stays as it was.
bool WriteDocxFile(const std::string& path, const std::vector<ExportSystem>& systems,
                   const PageSettings& page, std::string& error);

}  // namespace vexal

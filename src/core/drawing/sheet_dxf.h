#pragma once
// A drawing sheet as a DXF file for CAD, written with dxflib.
//
// Version and text: dxflib writes R12 and R2000 (AC1015) files; R2000 is
// the older of the two that every current CAD program reads with layers,
// lineweights and light polylines. An R2000 file is in one ANSI code page,
// so every character beyond ASCII is written as its "\U+XXXX" escape, which
// CAD programs turn back into the character whatever the code page; the
// header names code page ANSI_936 (GBK), the one Chinese installations use.
// Texts use the style "VEXAL" with the TrueType font "simsun.ttc" (宋体),
// which Chinese Windows carries and other CAD programs substitute with
// their own CJK font.
#include <string>

#include "drawing/drawing_sheet.h"

namespace vexal {

inline constexpr const char* kDxfTextStyle = "VEXAL";
inline constexpr const char* kDxfFontFile = "simsun.ttc";

// The DXF file of `sheet` in `data`; false with a message.
bool SheetToDxf(const DrawingSheet& sheet, std::string& data, std::string& error);

// A UTF-8 text as an R2000 DXF string: ASCII as it is, every other
// character (and the characters CAD would read as codes: \ % ^) as \U+XXXX;
// control characters become blanks.
std::string DxfText(const std::string& utf8);

}  // namespace vexal

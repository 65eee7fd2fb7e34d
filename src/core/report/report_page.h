#pragma once
// Everything drawn on one page of the report, as a list of lines and texts in
// printer pixels from the top-left corner of the printable area (the page
// header lies above it, at negative y). The painter draws the list with the
// print font and nothing else.
#include <span>
#include <string>
#include <vector>

#include "report/page_settings.h"
#include "report/page_texts.h"
#include "report/print_layout.h"
#include "report/report_model.h"

namespace vexal {

struct DrawOp {
    enum class Kind { Line, Text };
    Kind kind = Kind::Line;
    // A line from (x1, y1) to (x2, y2), or a text's rectangle (left, top, right, bottom).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    HAlign align = HAlign::Left;
    bool vcenter = false;
    bool singleLine = false;  // false: a line break in the text starts a new line
};

// What is the same on every page.
struct PageDecor {
    std::string headerText;  // PageHeaderText of the project's path
    std::string dateText;    // FooterDateText of the chosen date
};

// The heading lines at `y`: line i at y + i x (FH + S + 1), FH + 1 high, each
// item from its offset (in font heights) to the next item's offset, the last
// to 60 font heights or the printable width, whichever is less. The lines are
// expected to have been fitted to the width (FitPrintedHeadings).
void DrawHeading(const PrintGeometry& g, const ReportSystem& system, int y,
                 std::vector<DrawOp>& out);

// The grid at `y` with its two header rows and grid rows firstRow < r <= lastRow.
void DrawGrid(const PrintGeometry& g, const ReportSystem& system, int y, int firstRow,
              int lastRow, std::vector<DrawOp>& out);

// The systems as printed with this geometry: their heading lines fitted to
// the printable width (FitHeadingLines), so the layout counts the lines that
// are drawn.
std::vector<ReportSystem> FitPrintedHeadings(const PrintGeometry& g,
                                             std::span<const ReportSystem> systems);

// The widths of the printed columns 1..n-1 of a system's grid. A column
// needs the width its caption takes to stay readable (kMinCaptionPoints: a
// caption that does not fit its cell is drawn smaller) and its widest cell
// text takes at the print font's size with CellPadding on both sides. Each
// column has the settings' width, or its need when that is more. A grid
// wider than the printable width is narrowed: a column keeps its need, the
// other columns share what is left.
inline constexpr double kMinCaptionPoints = 7.0;
std::vector<int> GridColumnWidths(const PrintGeometry& g, const ReportSystem& system);

// The room kept between a cell's text and its borders.
int CellPadding(const PrintGeometry& g);
// kMinCaptionPoints in pixels of this geometry.
double MinCaptionPixels(const PrintGeometry& g);

// True when the grid cannot be narrowed to the printable width with every
// column keeping what GridColumnWidths gives it at the least: such a system
// is printed on turned pages of its own, which are wider.
bool NeedsTurnedPage(const PrintGeometry& g, const ReportSystem& system);

void DrawPageHeader(const PrintGeometry& g, const PageSettings& s, const std::string& text,
                    std::vector<DrawOp>& out);
void DrawPageFooter(const PrintGeometry& g, const PageSettings& s, const std::string& pageText,
                    const std::string& dateText, std::vector<DrawOp>& out);

// The header and footer of page `page`, which stay upright on a turned page.
void DrawReportDecor(const PrintGeometry& g, const PageSettings& s, const ReportLayout& layout,
                     const PageDecor& decor, int page, std::vector<DrawOp>& out);
// Every system's piece on page `page`, in print-list order; on a turned page
// (PageIsTurned) in the turned page's coordinates.
void DrawReportBody(const PrintGeometry& g, const ReportLayout& layout,
                    std::span<const ReportSystem> systems, int page, std::vector<DrawOp>& out);

// Page `page` (1-based) of a laid-out report: header, footer, then every
// system's piece in print-list order. `systems` are those the layout was made from.
std::vector<DrawOp> DrawReportPage(const PrintGeometry& g, const PageSettings& s,
                                   const ReportLayout& layout,
                                   std::span<const ReportSystem> systems, const PageDecor& decor,
                                   int page);

}  // namespace vexal

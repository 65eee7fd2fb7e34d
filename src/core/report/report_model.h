#pragma once
// What the report needs of one print-list system, taken from its data object
// once when printing begins, so the painter only draws.
#include <string>
#include <vector>

#include "drawing/drawing_sheet.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "project/segment_row.h"
#include "report/print_layout.h"
#include "project/report_lines.h"

namespace vexal {

class CManageData;

struct ReportSystem {
    std::vector<ReportLine> lines;      // heading lines, L = lines.size()
    std::vector<std::string> captions;  // printed captions of columns 1..n-1
    int columnCount = 1;                // n, column 0 (row numbers) included
    int lastRow = 0;                    // N: highest grid row number stored, 0 when none
    RowList rows;                       // the stored rows by grid row number
    bool drawing = false;               // its network drawing is printed after the table
    NetworkGraph graph;                 // that drawing's graph
    NetworkLayout graphLayout;          // and where its nodes and segments lie
    std::string drawingTitle;           // printed above it: "<name> 网络图"
    bool profile = false;               // its profile is printed after the table (and drawing)
    DrawingSheet profileSheet;

    int HeadingLines() const { return static_cast<int>(lines.size()); }
    // What the layout needs of it on pages of this geometry: its lines and
    // rows, whether its grid needs turned pages, and the heights of its
    // drawing and profile at the size they are printed (DrawingFit, ProfileFit).
    SystemExtent Extent(const PrintGeometry& g) const;
    // The stored row with grid row number `row`, or nullptr for an empty grid row.
    const SegmentRow* RowAt(int row) const;
    // The texts of columns 1..n-1 of grid row `row` (all empty for an empty row).
    std::vector<std::string> CellTexts(int row) const;
};

// The natural size of a printed network drawing: its labels (9 layout
// points) as high as the print font, with a title of two font heights above.
FigureFit DrawingFit(const PrintGeometry& g, const NetworkLayout& layout);
// A profile at its paper size (the sheet's millimetres), without a title.
FigureFit ProfileFit(const PrintGeometry& g, const DrawingSheet& sheet);
inline constexpr double kDrawingLabelPoints = 9;
int DrawingTitleHeight(const PrintGeometry& g);

// The heading lines of a system; a family that does not provide its own yet
// prints the single line "系统名称:" with the system's name.
std::vector<ReportLine> ReportLinesOf(const CManageData& data);

// Takes the system as it stands: its name (the caller copies the tree label in
// first), the heading lines, the captions and rows of its code.
ReportSystem MakeReportSystem(const CManageData& data);

// As above, with the network drawing after the table when `withDrawing` and
// the system is a segment network.
ReportSystem MakeReportSystem(const CManageData& data, bool withDrawing);

// As above, with its profile after it when `withProfile` and the system is a
// result with one; `projectFile` is named in the profile's title block.
ReportSystem MakeReportSystem(const CManageData& data, bool withDrawing, bool withProfile,
                              const std::string& projectFile);

}  // namespace vexal

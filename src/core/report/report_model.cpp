/*
 * Builds the ReportSystem that one print-list system prints from: its heading lines, its captions
 * and its rows sorted by grid row number, plus an optional laid-out network drawing and profile
 * sheet. The three MakeReportSystem overloads stack, each calling the previous one and adding one
 * figure. Extent turns a built system into the SystemExtent the strip layout needs, sizing its
 * figures for the given geometry through DrawingFit and ProfileFit. RowAt and CellTexts use binary
 * search, so they depend on the sorting done when the system is built.
 */
#include "report/report_model.h"

#include <algorithm>

#include "drawing/drawing_families.h"
#include "profile/profile_sheet.h"
#include "project/manage_data.h"
#include "report/report_page.h"

namespace vexal {

// Relies on rows being ascending with unique numbers, as MakeReportSystem leaves them; for rows
// numbered 2, 5 and 9, asking for 5 finds the second row and asking for 4 gives nullptr.
const SegmentRow* ReportSystem::RowAt(int row) const {
    auto it = std::lower_bound(rows.begin(), rows.end(), row,
                               [](const SegmentRow& r, int n) { return r.row < n; });
    return it != rows.end() && it->row == row ? &*it : nullptr;
}

std::vector<std::string> ReportSystem::CellTexts(int row) const {
    // There is one text per printed column, columnCount - 1 of them, so a columnCount of 0 or 1
    // gives an empty vector; columns at or past kMaxColumns stay empty.
    std::vector<std::string> out(static_cast<size_t>(std::max(0, columnCount - 1)));
    if (const SegmentRow* r = RowAt(row)) {
        for (size_t c = 1; c <= out.size() && c < SegmentRow::kMaxColumns; ++c)
            out[c - 1] = r->cells[c];
    }
    return out;
}

// The font height is taken as at least 1, so a zero font height still leaves a 2-pixel title.
int DrawingTitleHeight(const PrintGeometry& g) { return 2 * std::max(1, g.fh); }

FigureFit DrawingFit(const PrintGeometry& g, const NetworkLayout& layout) {
    // Scales the layout so its 9-point labels come out one font height tall; with fh 36, k is 4
    // and a 300-point-wide layout becomes 1200 pixels before FitFigure narrows it.
    const double k = std::max(1, g.fh) / kDrawingLabelPoints;  // pixels per layout point
    return FitFigure(g, layout.width * k, layout.height * k, DrawingTitleHeight(g));
}

FigureFit ProfileFit(const PrintGeometry& g, const DrawingSheet& sheet) {
    const SheetBounds b = BoundsOf(sheet);
    const double mm = sheet.paperPerUnit;
    // Sheet units times millimetres per unit, divided by 10, give centimetres, which are then
    // multiplied by pixels per centimetre.
    return FitFigure(g, (b.maxX - b.minX) * mm * g.xPerCM / 10, (b.maxY - b.minY) * mm * g.yPerCM / 10, 0);
}

SystemExtent ReportSystem::Extent(const PrintGeometry& g) const {
    SystemExtent e{HeadingLines(), lastRow};
    e.turned = NeedsTurnedPage(g, *this);
    if (drawing) e.drawingHeight = DrawingFit(g, graphLayout).height;
    if (profile) e.profileHeight = ProfileFit(g, profileSheet).height;
    return e;
}

std::vector<ReportLine> ReportLinesOf(const CManageData& data) {
    std::vector<ReportLine> lines = data.ReportLines();
    if (lines.empty()) lines.push_back({{"系统名称:" + data.m_strSystemName, 0}});
    return lines;
}

ReportSystem MakeReportSystem(const CManageData& data) {
    ReportSystem out;
    out.lines = ReportLinesOf(data);
    out.captions = data.Captions(data.m_nManageType);
    out.columnCount = static_cast<int>(out.captions.size()) + 1;
    // Sorted by grid row number so every row is found; should two rows claim
    // the same number, the first one stored is printed.
    out.rows = data.Rows();
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [](const SegmentRow& a, const SegmentRow& b) { return a.row < b.row; });
    out.rows.erase(std::unique(out.rows.begin(), out.rows.end(),
                               [](const SegmentRow& a, const SegmentRow& b) { return a.row == b.row; }),
                   out.rows.end());
    // Runs after the duplicates are removed, so lastRow below is either 0 or a positive row
    // number.
    std::erase_if(out.rows, [](const SegmentRow& r) { return r.row < 1; });
    out.lastRow = out.rows.empty() ? 0 : out.rows.back().row;
    return out;
}

ReportSystem MakeReportSystem(const CManageData& data, bool withDrawing) {
    ReportSystem out = MakeReportSystem(data);
    if (withDrawing && DrawingEntryOf(data.m_nManageType) && !out.rows.empty()) {
        out.drawing = true;
        out.graph = SystemGraph(data);
        out.drawingTitle = data.m_strSystemName + " 网络图";
        // A graph Graphviz cannot lay out prints without its drawing.
        std::string error;
        if (!LayoutNetworkGraph(out.graph, out.graphLayout, error)) {
            out.drawing = false;
            out.graphLayout = {};
        }
    }
    return out;
}

ReportSystem MakeReportSystem(const CManageData& data, bool withDrawing, bool withProfile,
                              const std::string& projectFile) {
    ReportSystem out = MakeReportSystem(data, withDrawing);
    std::string error;
    // A system without a profile (raw data, no levels) just prints without one.
    if (withProfile && !out.rows.empty())
        out.profile = BuildProfileSheet(data, {"", projectFile}, out.profileSheet, error);
    return out;
}

}  // namespace vexal

#include "report/report_page.h"

#include <algorithm>
#include <cmath>

namespace vexal {
namespace {

DrawOp Line(int x1, int y1, int x2, int y2) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

DrawOp Text(int left, int top, int right, int bottom, std::string text, HAlign align,
            bool vcenter, bool singleLine) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = left;
    op.y1 = top;
    op.x2 = right;
    op.y2 = bottom;
    op.text = std::move(text);
    op.align = align;
    op.vcenter = vcenter;
    op.singleLine = singleLine;
    return op;
}

int Pixels(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1e6, 1e6));
}

}  // namespace

void DrawHeading(const PrintGeometry& g, const ReportSystem& system, int y,
                 std::vector<DrawOp>& out) {
    const int pitch = g.fh + g.s + 1;
    for (size_t i = 0; i < system.lines.size(); ++i) {
        const int top = y + static_cast<int>(i) * pitch;
        for (const ReportItem& item : system.lines[i])
            out.push_back(Text(item.offset * g.fh, top, 60 * g.fh, top + g.fh + 1, item.text,
                               HAlign::Left, true, true));
    }
}

void DrawGrid(const PrintGeometry& g, const ReportSystem& system, int y, int firstRow,
              int lastRow, std::vector<DrawOp>& out) {
    const int n = system.columnCount;
    const int rows = std::max(0, lastRow - firstRow) + 2;  // B, with the two header rows
    const int width = g.cw * (n - 1);
    // Column 0 (row numbers) is not printed: n lines bound the n - 1 columns.
    for (int j = 0; j < n; ++j) out.push_back(Line(j * g.cw, y, j * g.cw, y + rows * g.rh));
    // No line at i = 1: the header cells are two rows high.
    for (int i = 0; i <= rows; ++i)
        if (i != 1) out.push_back(Line(0, y + i * g.rh, width, y + i * g.rh));
    for (int c = 1; c < n && static_cast<size_t>(c) <= system.captions.size(); ++c)
        out.push_back(Text((c - 1) * g.cw, y + Pixels(0.4 * g.rh), c * g.cw, y + 2 * g.rh,
                           system.captions[static_cast<size_t>(c - 1)], HAlign::Center, false,
                           false));
    auto it = std::upper_bound(system.rows.begin(), system.rows.end(), firstRow,
                               [](int row, const SegmentRow& r) { return row < r.row; });
    for (; it != system.rows.end() && it->row <= lastRow; ++it) {
        const int top = y + (it->row - firstRow + 1) * g.rh;
        for (int c = 1; c < n && c < SegmentRow::kMaxColumns; ++c) {
            const std::string& cell = it->cells[static_cast<size_t>(c)];
            if (cell.empty()) continue;
            out.push_back(Text((c - 1) * g.cw, top, c * g.cw, top + g.rh, cell, HAlign::Center,
                               true, true));
        }
    }
}

PrintGeometry GridGeometry(const PrintGeometry& g, const ReportSystem& system) {
    PrintGeometry out = g;
    const long long columns = std::max(1, system.columnCount - 1);
    if (g.pw > 0 && columns * g.cw > g.pw) out.cw = static_cast<int>(g.pw / columns);
    return out;
}

void DrawPageHeader(const PrintGeometry& g, const PageSettings& s, const std::string& text,
                    std::vector<DrawOp>& out) {
    // Above the printable area: the distance is from the paper's top edge.
    const int d = Pixels((s.headerToTop - s.upMargin) * g.yPerCM);
    out.push_back(Text(0, d, g.pw, d + g.fh + 1, text, PageHeaderAlign(s.headerIndex), true, true));
    const int rule = Pixels(d + 1.2 * g.fh);
    out.push_back(Line(0, rule, g.pw, rule));
}

void DrawPageFooter(const PrintGeometry& g, const PageSettings& s, const std::string& pageText,
                    const std::string& dateText, std::vector<DrawOp>& out) {
    const int y = Pixels(g.ph + (s.bottomMargin - s.fooderToBottom) * g.yPerCM);
    out.push_back(Line(0, y, g.pw, y));
    const int top = Pixels(y + 0.3 * g.fh);
    const int bottom = Pixels(y + 1.3 * g.fh + 1);
    for (auto& item : FooterItems(s.fooderIndex, pageText, dateText))
        out.push_back(Text(0, top, g.pw, bottom, std::move(item.text), item.align, true, true));
}

std::vector<DrawOp> DrawReportPage(const PrintGeometry& g, const PageSettings& s,
                                   const ReportLayout& layout,
                                   std::span<const ReportSystem> systems, const PageDecor& decor,
                                   int page) {
    std::vector<DrawOp> out;
    if (!layout.error.empty() || page < 1 || page > layout.pageCount) return out;
    if (s.headerCheck) DrawPageHeader(g, s, decor.headerText, out);
    if (s.fooderCheck)
        DrawPageFooter(g, s, FooterPageText(s.numberIndex, layout.pageCount, page),
                       decor.dateText, out);
    for (const PagePiece& piece : PiecesOfPage(g, layout, page)) {
        if (piece.system >= systems.size()) break;
        const ReportSystem& system = systems[piece.system];
        if (piece.heading) DrawHeading(g, system, piece.headingY, out);
        DrawGrid(GridGeometry(g, system), system, piece.gridY, piece.firstRow, piece.lastRow,
                 out);
    }
    return out;
}

}  // namespace vexal

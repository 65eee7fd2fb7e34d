#include "report/report_page.h"

#include <algorithm>
#include <cmath>

#include "report/heading_fit.h"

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
    // An item ends where the next one begins, and every item at the
    // printable width, so none is drawn over another or past the margin.
    const int lineEnd = g.pw > 0 ? std::min(60 * g.fh, g.pw) : 60 * g.fh;
    for (size_t i = 0; i < system.lines.size(); ++i) {
        const int top = y + static_cast<int>(i) * pitch;
        const ReportLine& line = system.lines[i];
        for (size_t k = 0; k < line.size(); ++k) {
            const int left = line[k].offset * g.fh;
            const int right = k + 1 < line.size() ? std::min(line[k + 1].offset * g.fh, lineEnd) : lineEnd;
            out.push_back(Text(left, top, std::max(left, right), top + g.fh + 1, line[k].text,
                               HAlign::Left, true, true));
        }
    }
}

void DrawGrid(const PrintGeometry& g, const ReportSystem& system, int y, int firstRow,
              int lastRow, std::vector<DrawOp>& out) {
    const int n = system.columnCount;
    const int rows = std::max(0, lastRow - firstRow) + 2;  // B, with the two header rows
    const std::vector<int> widths = GridColumnWidths(g, system);
    // x[j]: the left edge of printed column j + 1; x[n - 1] the grid's right edge.
    std::vector<int> x(static_cast<size_t>(std::max(1, n)), 0);
    for (size_t j = 1; j < x.size(); ++j) x[j] = x[j - 1] + widths[j - 1];
    const int width = x.back();
    // Column 0 (row numbers) is not printed: n lines bound the n - 1 columns.
    for (int j = 0; j < n; ++j)
        out.push_back(Line(x[static_cast<size_t>(j)], y, x[static_cast<size_t>(j)], y + rows * g.rh));
    // No line at i = 1: the header cells are two rows high.
    for (int i = 0; i <= rows; ++i)
        if (i != 1) out.push_back(Line(0, y + i * g.rh, width, y + i * g.rh));
    for (int c = 1; c < n && static_cast<size_t>(c) <= system.captions.size(); ++c)
        out.push_back(Text(x[static_cast<size_t>(c - 1)], y + Pixels(0.4 * g.rh), x[static_cast<size_t>(c)],
                           y + 2 * g.rh, system.captions[static_cast<size_t>(c - 1)], HAlign::Center,
                           false, false));
    auto it = std::upper_bound(system.rows.begin(), system.rows.end(), firstRow,
                               [](int row, const SegmentRow& r) { return row < r.row; });
    for (; it != system.rows.end() && it->row <= lastRow; ++it) {
        const int top = y + (it->row - firstRow + 1) * g.rh;
        for (int c = 1; c < n && c < SegmentRow::kMaxColumns; ++c) {
            const std::string_view cell = it->cells[static_cast<size_t>(c)];
            if (cell.empty()) continue;
            out.push_back(Text(x[static_cast<size_t>(c - 1)], top, x[static_cast<size_t>(c)], top + g.rh,
                               std::string(cell), HAlign::Center, true, true));
        }
    }
}

namespace {

// The narrowest width at which `caption` stays readable in its header cell.
// A caption breaks only where its text has a line break; its lines share the
// header's height and are drawn smaller when that or the width asks for it,
// so it needs the width of its widest line at kMinCaptionPoints (or at the
// size its line count allows, when that is less) and the padding.
int CaptionNeed(const PrintGeometry& g, const std::string& caption) {
    if (g.fh <= 0) return 0;
    double widest = 0;  // in font heights
    int lines = 0;
    size_t start = 0;
    while (start <= caption.size()) {
        size_t end = std::min(caption.find('\n', start), caption.size());
        std::string_view line = std::string_view(caption).substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        widest = std::max(widest, HeadingTextWidth(line));
        ++lines;
        start = end + 1;
    }
    const double room = 1.6 * g.rh / lines;  // the pitch the header's height allows
    const double pitch = std::min({MinCaptionPixels(g), room, static_cast<double>(g.fh)});
    return static_cast<int>(std::ceil(widest * pitch)) + 2 * CellPadding(g);
}

// The width the widest cell text of column `c` (1-based) needs at the print
// font's size with the padding on both sides; 0 for an empty column.
int CellNeed(const PrintGeometry& g, const ReportSystem& system, int c) {
    double widest = 0;
    for (const SegmentRow& row : system.rows)
        if (c < SegmentRow::kMaxColumns) widest = std::max(widest, HeadingTextWidth(row.cells[static_cast<size_t>(c)]));
    return widest > 0 ? static_cast<int>(std::ceil(widest * g.fh)) + 2 * CellPadding(g) : 0;
}

// Each printed column's need.
std::vector<int> ColumnNeeds(const PrintGeometry& g, const ReportSystem& system) {
    const int columns = std::max(1, system.columnCount - 1);
    std::vector<int> need(static_cast<size_t>(columns), 0);
    for (size_t c = 0; c < need.size(); ++c) {
        const int caption = c < system.captions.size() ? CaptionNeed(g, system.captions[c]) : 0;
        need[c] = std::max(caption, CellNeed(g, system, static_cast<int>(c) + 1));
    }
    return need;
}

}  // namespace

int CellPadding(const PrintGeometry& g) { return std::max(1, g.fh / 4); }

double MinCaptionPixels(const PrintGeometry& g) { return g.yPerCM * kMinCaptionPoints * 2.54 / 72.0; }

bool NeedsTurnedPage(const PrintGeometry& g, const ReportSystem& system) {
    if (g.pw <= 0 || g.ph <= g.pw) return false;
    long long total = 0;
    for (int need : ColumnNeeds(g, system)) total += need;
    return total > g.pw;
}

std::vector<int> GridColumnWidths(const PrintGeometry& g, const ReportSystem& system) {
    const std::vector<int> need = ColumnNeeds(g, system);
    const int columns = static_cast<int>(need.size());
    // The settings' width, or more for a column that needs more.
    std::vector<int> widths(need.size(), g.cw);
    long long wanted = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        widths[c] = std::max(g.cw, need[c]);
        wanted += widths[c];
    }
    if (g.pw <= 0 || wanted <= g.pw) return widths;
    // Narrowed to the printable width: columns that need more than an even
    // share keep their need; the rest share what is left. Each pass fixes at
    // least one more column.
    std::vector<bool> fixed(widths.size(), false);
    long long used = 0;
    int share = g.pw / columns;
    for (int pass = 0; pass < columns; ++pass) {
        int others = 0;
        for (bool f : fixed) others += f ? 0 : 1;
        share = others > 0 ? static_cast<int>((g.pw - used) / others) : 0;
        bool more = false;
        for (size_t c = 0; c < need.size(); ++c) {
            if (fixed[c] || need[c] <= share) continue;
            fixed[c] = true;
            used += need[c];
            more = true;
        }
        if (!more) break;
    }
    if (used > g.pw || share < 0) {
        std::fill(widths.begin(), widths.end(), g.pw / columns);  // no room to favour any
        return widths;
    }
    for (size_t c = 0; c < widths.size(); ++c) widths[c] = fixed[c] ? need[c] : std::min(share, widths[c]);
    return widths;
}

std::vector<ReportSystem> FitPrintedHeadings(const PrintGeometry& g,
                                             std::span<const ReportSystem> systems) {
    std::vector<ReportSystem> out(systems.begin(), systems.end());
    if (g.fh <= 0 || g.pw <= 0) return out;
    const double width = static_cast<double>(g.pw) / g.fh;
    for (ReportSystem& s : out) s.lines = FitHeadingLines(s.lines, width);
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

void DrawReportDecor(const PrintGeometry& g, const PageSettings& s, const ReportLayout& layout,
                     const PageDecor& decor, int page, std::vector<DrawOp>& out) {
    if (!layout.error.empty() || page < 1 || page > layout.pageCount) return;
    if (s.headerCheck) DrawPageHeader(g, s, decor.headerText, out);
    if (s.fooderCheck)
        DrawPageFooter(g, s, FooterPageText(s.numberIndex, layout.pageCount, page),
                       decor.dateText, out);
}

void DrawReportBody(const PrintGeometry& g, const ReportLayout& layout,
                    std::span<const ReportSystem> systems, int page, std::vector<DrawOp>& out) {
    if (!layout.error.empty() || page < 1 || page > layout.pageCount) return;
    const PrintGeometry turned = TurnedGeometry(g);
    for (const PagePiece& piece : PiecesOfPage(g, layout, page)) {
        if (piece.system >= systems.size()) break;
        const ReportSystem& system = systems[piece.system];
        const PrintGeometry& pg = piece.turned ? turned : g;
        if (piece.heading) DrawHeading(pg, system, piece.headingY, out);
        DrawGrid(pg, system, piece.gridY, piece.firstRow, piece.lastRow, out);
    }
}

std::vector<DrawOp> DrawReportPage(const PrintGeometry& g, const PageSettings& s,
                                   const ReportLayout& layout,
                                   std::span<const ReportSystem> systems, const PageDecor& decor,
                                   int page) {
    std::vector<DrawOp> out;
    DrawReportDecor(g, s, layout, decor, page, out);
    DrawReportBody(g, layout, systems, page, out);
    return out;
}

}  // namespace vexal

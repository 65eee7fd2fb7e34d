#include "report/print_layout.h"

#include <algorithm>
#include <cmath>

namespace vexal {
namespace {

// Lengths become whole pixels by truncation. A damaged stored setting may be
// huge or not a number; such a value must not overflow the conversion.
constexpr double kPixelLimit = 1e6;

int Pixels(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}

int NonNegativePixels(double v) { return std::max(0, Pixels(v)); }

int PageNumber(long long page) {
    return static_cast<int>(std::min<long long>(page, kMaxReportPages + 1LL));
}

}  // namespace

PrintGeometry ComputeGeometry(const PageSettings& s, int dpiX, int dpiY, int deviceWidth,
                              int deviceHeight) {
    PrintGeometry g;
    g.xPerCM = dpiX * kInchesPerCentimetre;
    g.yPerCM = dpiY * kInchesPerCentimetre;
    g.left = Pixels(g.xPerCM * s.leftMargin);
    g.right = Pixels(g.xPerCM * s.rightMargin);
    g.top = Pixels(g.yPerCM * s.upMargin);
    g.bottom = Pixels(g.yPerCM * s.bottomMargin);
    g.pw = Pixels(static_cast<double>(deviceWidth) - (g.left + g.right));
    g.ph = Pixels(static_cast<double>(deviceHeight) - (g.top + g.bottom));
    g.fh = NonNegativePixels(g.yPerCM * s.fontSize);
    // Spacing index 0..7 stands for 0.25..2.00 times the character height.
    if (s.rowSpacingIndex == 8)
        g.s = NonNegativePixels(g.yPerCM * s.rowSpacing);
    else
        g.s = NonNegativePixels((s.rowSpacingIndex + 1) * 0.25 * s.fontSize * g.yPerCM);
    g.rh = NonNegativePixels(g.yPerCM * s.gridHeight);
    g.cw = NonNegativePixels(g.xPerCM * s.gridWidth);
    g.g = NonNegativePixels(g.yPerCM * s.systemSpacing);
    return g;
}

std::string CheckGeometry(const PrintGeometry& g) {
    // A continuation page repeats the two header rows; with no room for a
    // row below them a long grid would never end.
    if (g.rh <= 0 || g.ph < 3LL * g.rh) return kPageTooSmallMessage;
    return {};
}

long long HeadingHeight(const PrintGeometry& g, int headingLines) {
    return std::max(0, headingLines) * (static_cast<long long>(g.fh) + g.s);
}

SystemLayout LayoutForPrint(const PrintGeometry& g, long long& y, const SystemExtent& system) {
    SystemLayout out;
    out.start = out.end = y;
    if (!CheckGeometry(g).empty()) return out;  // nothing sensible to place, but no division by 0
    const long long ph = g.ph;
    const long long rh = g.rh;
    const long long n = std::max(0, system.lastRow);

    out.lastRow = static_cast<int>(n);
    out.heading = HeadingHeight(g, system.headingLines);
    const long long h = out.heading;
    // The heading, then the grid: two header rows and one row per grid row
    // number up to N (empty rows between stored rows take their place too).
    const long long t = h + rh * (n + 2);
    long long first = y / ph + 1;
    out.rowsPerPage = static_cast<int>(ph / rh - 2);

    bool fits = y / ph == (t + y) / ph;
    if (!fits && ph * first - y < h + 3 * rh) {
        // Not even the heading and three grid rows fit: start on the next page.
        y = ph * first;
        ++first;
        fits = y / ph == (t + y) / ph;
    }
    out.start = y;
    out.firstPage = PageNumber(first);
    if (fits) {
        out.lastPage = out.firstPage;
        out.rowsOnFirstPage = out.lastRow;
        out.end = y + t;
    } else {
        // Rows are whole: the first page takes what fits below the heading
        // and the two header rows, each continuation page PH / RH - 2 rows.
        // The last page and the end follow from those rows, so the strip and
        // the drawn pages never disagree about where a row is.
        const long long onFirst = std::max(0LL, (ph * first - h - y) / rh - 2);
        const long long perPage = out.rowsPerPage;
        const long long remaining = n - onFirst;
        if (remaining <= 0) {
            // The grid ends exactly at the bottom of the page.
            out.lastPage = out.firstPage;
            out.rowsOnFirstPage = out.lastRow;
            out.end = y + t;
        } else {
            out.rowsOnFirstPage = static_cast<int>(onFirst);
            const long long pages = (remaining + perPage - 1) / perPage;
            const long long rowsOnLast = remaining - (pages - 1) * perPage;
            out.lastPage = PageNumber(first + pages);
            out.end = ph * (first + pages - 1) + rh * (rowsOnLast + 2);
        }
    }
    y = out.end + g.g;
    return out;
}

ReportLayout LayoutReport(const PrintGeometry& g, std::span<const SystemExtent> systems) {
    ReportLayout out;
    out.error = CheckGeometry(g);
    if (!out.error.empty()) return out;
    for (const auto& s : systems) {
        if (HeadingHeight(g, s.headingLines) + 3LL * g.rh > g.ph) {
            out.error = kPageTooSmallMessage;
            return out;
        }
    }
    long long y = 0;
    for (const auto& s : systems) {
        out.systems.push_back(LayoutForPrint(g, y, s));
        SystemLayout& placed = out.systems.back();
        if (s.drawing && placed.lastPage <= kMaxReportPages) {
            placed.drawingPage = placed.lastPage + 1;
            y = static_cast<long long>(g.ph) * placed.drawingPage;
        }
        if (s.profile && std::max(placed.lastPage, placed.drawingPage) <= kMaxReportPages) {
            placed.profilePage = std::max(placed.lastPage, placed.drawingPage) + 1;
            y = static_cast<long long>(g.ph) * placed.profilePage;
        }
        if (std::max({placed.lastPage, placed.drawingPage, placed.profilePage}) > kMaxReportPages) {
            out.systems.clear();
            out.error = kTooManyPagesMessage;
            return out;
        }
    }
    out.finalY = y;
    // The last page that holds something: the gap after the last system may
    // reach onto a further page, which would only print blank.
    out.pageCount = out.systems.empty() ? 0
                                        : std::max({out.systems.back().lastPage, out.systems.back().drawingPage,
                                                    out.systems.back().profilePage});
    return out;
}

std::optional<PagePiece> PrintPage(const PrintGeometry& g, const SystemLayout& system, int page) {
    if (page < system.firstPage || page > system.lastPage) return std::nullopt;
    PagePiece piece;
    if (page == system.firstPage) {
        piece.heading = true;
        piece.headingY = static_cast<int>(system.start - static_cast<long long>(g.ph) * (page - 1));
        piece.gridY = static_cast<int>(piece.headingY + system.heading);
        piece.firstRow = 0;
        piece.lastRow = system.rowsOnFirstPage;
        return piece;
    }
    // A continuation page: the grid (header repeated) from the top of the page.
    const long long before = static_cast<long long>(system.rowsOnFirstPage) +
                             static_cast<long long>(page - system.firstPage - 1) * system.rowsPerPage;
    piece.gridY = 0;
    piece.firstRow = static_cast<int>(std::min<long long>(before, system.lastRow));
    piece.lastRow = page == system.lastPage
                        ? system.lastRow
                        : static_cast<int>(std::min<long long>(before + system.rowsPerPage,
                                                               system.lastRow));
    return piece;
}

std::vector<PagePiece> PiecesOfPage(const PrintGeometry& g, const ReportLayout& layout, int page) {
    std::vector<PagePiece> out;
    for (size_t i = 0; i < layout.systems.size(); ++i) {
        if (auto piece = PrintPage(g, layout.systems[i], page)) {
            piece->system = i;
            out.push_back(*piece);
        }
    }
    return out;
}

}  // namespace vexal

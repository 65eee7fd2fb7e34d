#include "report/print_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

PrintGeometry TurnedGeometry(const PrintGeometry& g) {
    PrintGeometry t = g;
    std::swap(t.pw, t.ph);
    std::swap(t.xPerCM, t.yPerCM);
    return t;
}

FigureFit FitFigure(const PrintGeometry& g, double naturalWidth, double naturalHeight, int title) {
    FigureFit fit;
    if (!(naturalWidth > 0) || !(naturalHeight > 0) || !std::isfinite(naturalWidth) ||
        !std::isfinite(naturalHeight) || g.pw <= 0 || g.ph <= 0)
        return fit;
    title = std::clamp(title, 0, g.ph / 2);
    fit.scale = std::min(1.0, g.pw / naturalWidth);
    fit.scale = std::min(fit.scale, (g.ph - title) / naturalHeight);
    fit.height = std::clamp(title + static_cast<int>(std::ceil(naturalHeight * fit.scale)), 1, g.ph);
    return fit;
}

namespace {

// Puts a figure of `height` (at most a page) at `y` when it fits the rest of
// that page, else at the top of the next one, and moves `y` past it and the gap.
FigurePlace PlaceFigure(const PrintGeometry& g, long long& y, int height) {
    FigurePlace f;
    if (height <= 0) return f;
    const long long ph = g.ph;
    height = static_cast<int>(std::min<long long>(height, ph));
    long long top = y;
    if (top % ph + height > ph) top = (top / ph + 1) * ph;
    f.page = PageNumber(top / ph + 1);
    f.top = static_cast<int>(top % ph);
    f.height = height;
    y = top + height + g.g;
    return f;
}

}  // namespace

ReportLayout LayoutReport(const PrintGeometry& g, std::span<const SystemExtent> systems) {
    ReportLayout out;
    out.error = CheckGeometry(g);
    const PrintGeometry turned = TurnedGeometry(g);
    if (out.error.empty() && std::any_of(systems.begin(), systems.end(), [](const SystemExtent& s) { return s.turned; }))
        out.error = CheckGeometry(turned);
    if (!out.error.empty()) return out;
    for (const auto& s : systems) {
        const PrintGeometry& sg = s.turned ? turned : g;
        if (HeadingHeight(sg, s.headingLines) + 3LL * sg.rh > sg.ph) {
            out.error = kPageTooSmallMessage;
            return out;
        }
    }
    const long long ph = g.ph;
    long long y = 0;
    long long used = 0;  // the end of the last block drawn, without the gap after it
    int lastPage = 0;
    for (const auto& s : systems) {
        if (s.turned) {
            // Turned pages of its own: from the next empty page, on a strip
            // of turned pages numbered as the report's.
            const long long page = (used + ph - 1) / ph;  // 0-based, the first page nothing is on
            if (page >= kMaxReportPages) {
                out.systems.clear();
                out.error = kTooManyPagesMessage;
                return out;
            }
            long long ty = page * turned.ph;
            out.systems.push_back(LayoutForPrint(turned, ty, s));
            out.systems.back().turned = true;
            y = used = ph * std::min<long long>(out.systems.back().lastPage, kMaxReportPages + 1LL);
        } else {
            out.systems.push_back(LayoutForPrint(g, y, s));
            used = out.systems.back().end;
        }
        SystemLayout& placed = out.systems.back();
        if (placed.lastPage <= kMaxReportPages) {
            for (auto [height, place] : {std::pair{s.drawingHeight, &placed.drawing},
                                         std::pair{s.profileHeight, &placed.profile}}) {
                *place = PlaceFigure(g, y, height);
                if (place->page > 0) used = static_cast<long long>(place->page - 1) * ph + place->top + place->height;
            }
        }
        lastPage = std::max({lastPage, placed.lastPage, placed.drawing.page, placed.profile.page});
        if (lastPage > kMaxReportPages) {
            out.systems.clear();
            out.error = kTooManyPagesMessage;
            return out;
        }
    }
    out.finalY = y;
    // The last page that holds something: the gap after the last system may
    // reach onto a further page, which would only print blank.
    out.pageCount = lastPage;
    return out;
}

std::optional<PagePiece> PrintPage(const PrintGeometry& upright, const SystemLayout& system, int page) {
    if (page < system.firstPage || page > system.lastPage) return std::nullopt;
    const PrintGeometry g = system.turned ? TurnedGeometry(upright) : upright;
    PagePiece piece;
    piece.turned = system.turned;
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

bool PageIsTurned(const ReportLayout& layout, int page) {
    return std::any_of(layout.systems.begin(), layout.systems.end(), [&](const SystemLayout& s) {
        return s.turned && page >= s.firstPage && page <= s.lastPage;
    });
}

}  // namespace vexal

#pragma once
// The geometry of a printed report and its strip layout: the print-list
// systems are laid one after another on a continuous strip that is cut into
// pages of the printable height. Pure integer arithmetic in printer pixels,
// so the painter only draws what this decides.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "report/page_settings.h"

namespace vexal {

inline constexpr double kInchesPerCentimetre = 0.39370078740157477;
inline constexpr const char* kSelectFontError = "SelectObject error!";
// Our own messages: a page that cannot hold a system's heading, the grid
// header and one row, and a report too long to paginate (only a damaged row
// number can cause that).
inline constexpr const char* kPageTooSmallMessage =
    "打印区域太小, 一页放不下系统的标题、表头和一行表格, 请减小页边距、字高、行距或网格高度。";
inline constexpr int kMaxReportPages = 100000;
inline constexpr const char* kTooManyPagesMessage = "报表超过 100000 页, 无法打印。";

// Values derived from the settings and the printer when printing begins.
// Every length is truncated to whole pixels.
struct PrintGeometry {
    double xPerCM = 0;   // horizontal dots per inch x 0.39370078740157477
    double yPerCM = 0;
    int left = 0, right = 0, top = 0, bottom = 0;  // margins
    int pw = 0;          // printable width: device width - (left + right)
    int ph = 0;          // printable height: device height - (top + bottom)
    int fh = 0;          // font height
    int s = 0;           // heading line spacing
    int rh = 0;          // grid row height
    int cw = 0;          // grid column width
    int g = 0;           // gap between systems
};

PrintGeometry ComputeGeometry(const PageSettings& s, int dpiX, int dpiY, int deviceWidth,
                              int deviceHeight);

// Empty when a grid can be paginated on such pages (the two header rows and
// at least one row on every page), otherwise the message.
std::string CheckGeometry(const PrintGeometry& g);

// H = L x (FH + S), FH and S each truncated before.
long long HeadingHeight(const PrintGeometry& g, int headingLines);

// What the layout needs of a system: L heading lines and N, the grid row
// number of its last stored row (0 when it has none).
struct SystemExtent {
    int headingLines = 5;
    int lastRow = 0;
    // Pixels its network drawing (with its title) and its profile take on
    // the strip after its table, each at most a page high; 0 for none.
    int drawingHeight = 0;
    int profileHeight = 0;
    // Printed on turned (landscape) pages of its own: the grid is too wide
    // for an upright page (NeedsTurnedPage).
    bool turned = false;
};

// Where a figure after a table (a network drawing, a profile) is drawn:
// on page `page` (0 for none) from `top` down, `height` pixels.
struct FigurePlace {
    int page = 0;
    int top = 0;
    int height = 0;
};

// Where a system lies on the strip.
struct SystemLayout {
    int firstPage = 1;         // 1-based
    int lastPage = 1;
    long long start = 0;       // strip position of its heading
    long long end = 0;         // strip position below its grid
    long long heading = 0;     // H = L x (FH + S)
    int lastRow = 0;           // N
    int rowsOnFirstPage = 0;   // grid rows 1..this on the first page
    int rowsPerPage = 0;       // grid rows on every continuation page but the last
    bool turned = false;       // laid out on turned pages (TurnedGeometry)
    FigurePlace drawing;       // its network drawing
    FigurePlace profile;       // its profile
};

// The geometry of a turned page: the sheet read from its right-hand edge,
// so the printable width and height change places.
PrintGeometry TurnedGeometry(const PrintGeometry& g);

// Places one system at strip position `y` and moves `y` past it and the gap.
// A system that does not leave room for its heading and three grid rows on the
// current page starts on the next one; every continuation page repeats the
// two grid header rows. Requires CheckGeometry(g) to be empty and the heading,
// the grid header and one row to fit a page (LayoutReport checks both).
SystemLayout LayoutForPrint(const PrintGeometry& g, long long& y, const SystemExtent& system);

struct ReportLayout {
    std::vector<SystemLayout> systems;
    int pageCount = 0;  // the last page any system uses; 0 for no systems
    long long finalY = 0;
    std::string error;  // not empty: nothing can be printed (see the messages above)
};

// Lays out the print list in order, starting at Y = 0. Refuses (error set,
// no pages) pages too small for a system's heading, header and one row.
// A system's drawing and profile follow its table on the strip like a further
// block: on the same page when they fit the room left on it, else at the top
// of the next page; the next system follows them in the same way. A turned
// system takes turned pages of its own; what follows starts on a new page.
ReportLayout LayoutReport(const PrintGeometry& g, std::span<const SystemExtent> systems);

// What one system draws on one page: the heading (first page only) and a
// block of its grid with the two header rows and the grid rows r with
// firstRow < r <= lastRow. Positions are pixels from the top of the printable area.
struct PagePiece {
    size_t system = 0;  // index in the print list
    bool turned = false;  // positions are on the turned page (TurnedGeometry)
    bool heading = false;
    int headingY = 0;
    int gridY = 0;
    int firstRow = 0;   // exclusive
    int lastRow = 0;    // inclusive
};

// The piece of one system on page `page`, or nothing when the page lies
// outside the system's first..last pages.
std::optional<PagePiece> PrintPage(const PrintGeometry& g, const SystemLayout& system, int page);

// Every system's piece on page `page`, in print-list order.
std::vector<PagePiece> PiecesOfPage(const PrintGeometry& g, const ReportLayout& layout, int page);

// True when page `page` holds a turned system.
bool PageIsTurned(const ReportLayout& layout, int page);

// The height a figure takes on the strip: `title` pixels above it, the
// figure at its natural size (pixels) made smaller to the printable width,
// and, when still taller than a page, to the page's height. `scale` is what
// its natural size is multiplied by.
struct FigureFit {
    int height = 0;
    double scale = 1;
};
FigureFit FitFigure(const PrintGeometry& g, double naturalWidth, double naturalHeight, int title);

}  // namespace vexal

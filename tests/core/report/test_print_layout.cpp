#include <gtest/gtest.h>

#include <vector>

#include "report/page_settings.h"
#include "report/page_setup.h"
#include "report/print_layout.h"

using namespace vexal;

namespace {

// A page of 1000 pixels with 30-pixel grid rows: the first page holds
// whatever fits under the heading, every continuation page 1000 / 30 - 2 = 31
// rows below the repeated header (10 pixels stay unused).
PrintGeometry SmallPage() {
    PrintGeometry g;
    g.pw = 800;
    g.ph = 1000;
    g.fh = 40;
    g.s = 20;  // five heading lines: H = 5 x 60 = 300
    g.rh = 30;
    g.cw = 100;
    g.g = 50;
    return g;
}

struct Range {
    int first, last;  // grid rows first < r <= last
    bool operator==(const Range&) const = default;
};

// Checks every page of a laid-out system: each grid row is drawn exactly once,
// in order, and every block stays inside the printable height.
void ExpectEveryRowOnce(const PrintGeometry& upright, const SystemLayout& s) {
    const PrintGeometry g = s.turned ? TurnedGeometry(upright) : upright;
    int next = 1;
    for (int p = s.firstPage; p <= s.lastPage; ++p) {
        auto piece = PrintPage(upright, s, p);
        ASSERT_TRUE(piece.has_value()) << "page " << p;
        EXPECT_EQ(piece->firstRow, next - 1) << "page " << p << ": a row skipped or repeated";
        EXPECT_GE(piece->lastRow, piece->firstRow);
        next = piece->lastRow + 1;
        int bottom = piece->gridY + (piece->lastRow - piece->firstRow + 2) * g.rh;
        EXPECT_LE(bottom, g.ph) << "page " << p << " runs past the printable height";
        EXPECT_GE(piece->gridY, 0);
    }
    EXPECT_EQ(next - 1, s.lastRow) << "rows left unprinted";
    EXPECT_FALSE(PrintPage(upright, s, s.firstPage - 1).has_value());
    EXPECT_FALSE(PrintPage(upright, s, s.lastPage + 1).has_value());
}

}  // namespace

TEST(PrintGeometry, DerivedValuesAtSixHundredDotsPerInch) {
    // A4 at 600 dpi is 4960 x 7016 dots; YPerCM = 600 x 0.39370078740157477 = 236.2204...
    PageSettings s;  // first-start defaults: margins 2.5 / 3.2 cm, 0.30 cm characters
    PrintGeometry g = ComputeGeometry(s, 600, 600, 4960, 7016);
    EXPECT_NEAR(g.xPerCM, 236.22047244, 1e-8);
    EXPECT_NEAR(g.yPerCM, 236.22047244, 1e-8);
    EXPECT_EQ(g.top, 590);     // 2.5 x 236.22 = 590.55
    EXPECT_EQ(g.bottom, 590);
    EXPECT_EQ(g.left, 755);    // 3.2 x 236.22 = 755.91
    EXPECT_EQ(g.right, 755);
    EXPECT_EQ(g.pw, 4960 - 1510);
    EXPECT_EQ(g.ph, 7016 - 1180);
    EXPECT_EQ(g.fh, 70);       // 0.30 x 236.22 = 70.87
    EXPECT_EQ(g.rh, 118);      // 0.50 x 236.22 = 118.11
    EXPECT_EQ(g.cw, 236);      // 1.00 x 236.22
    EXPECT_EQ(g.g, 118);
    EXPECT_EQ(CheckGeometry(g), "");
}

TEST(PrintGeometry, DefaultHeadingSpacingIsFifteenHundredthsOfACentimetre) {
    PageSettings s;
    ASSERT_EQ(s.rowSpacingIndex, 1);
    ASSERT_DOUBLE_EQ(s.fontSize, 0.30);
    for (int dpi : {300, 600, 1200}) {
        PrintGeometry g = ComputeGeometry(s, dpi, dpi, 4960, 7016);
        // (1 + 1) x 0.25 x 0.30 cm = 0.15 cm
        EXPECT_EQ(g.s, static_cast<int>(0.15 * dpi * kInchesPerCentimetre)) << dpi;
        PageSettings fixed = s;
        fixed.rowSpacingIndex = kFixedRowSpacingIndex;
        fixed.rowSpacing = 0.15;
        EXPECT_EQ(ComputeGeometry(fixed, dpi, dpi, 4960, 7016).s, g.s) << dpi;
    }
    EXPECT_EQ(ComputeGeometry(s, 600, 600, 4960, 7016).s, 35);  // 0.15 x 236.22 = 35.43
    PageSettings twice = s;
    twice.rowSpacingIndex = 7;  // 2.00 times the character height: 0.60 cm
    EXPECT_EQ(ComputeGeometry(twice, 600, 600, 4960, 7016).s, 141);  // 141.73
}

TEST(PrintGeometry, PagesTooSmallForAGridAreRefused) {
    PrintGeometry g = SmallPage();
    EXPECT_EQ(CheckGeometry(g), "");
    g.ph = 89;  // two header rows and part of a row
    EXPECT_EQ(CheckGeometry(g), kPageTooSmallMessage);
    g.ph = 90;
    EXPECT_EQ(CheckGeometry(g), "");
    g.rh = 0;   // a damaged stored grid height
    EXPECT_EQ(CheckGeometry(g), kPageTooSmallMessage);
    g = SmallPage();
    g.ph = -5;
    std::vector<SystemExtent> one{{5, 10}};
    ReportLayout r = LayoutReport(g, one);
    EXPECT_EQ(r.error, kPageTooSmallMessage);
    EXPECT_EQ(r.pageCount, 0);
    // Largest margins and grid height the sheet accepts on A4: 9.7 cm of page
    // for 4 cm rows would repeat headers for ever.
    PageSettings s;
    s.upMargin = s.bottomMargin = 10.0;
    s.gridHeight = 4.0;
    EXPECT_EQ(CheckGeometry(ComputeGeometry(s, 600, 600, 4960, 7016)), kPageTooSmallMessage);
    // Damaged stored values neither overflow nor go negative.
    s.gridHeight = 1e300;
    s.fontSize = -3;
    PrintGeometry d = ComputeGeometry(s, 600, 600, 4960, 7016);
    EXPECT_EQ(d.fh, 0);
    EXPECT_GT(d.rh, 0);
}

TEST(PrintLayout, SystemWithoutRowsTakesHeadingAndGridHeader) {
    PrintGeometry g = SmallPage();
    long long y = 0;
    SystemLayout s = LayoutForPrint(g, y, {5, 0});
    EXPECT_EQ(s.heading, 300);
    EXPECT_EQ(s.firstPage, 1);
    EXPECT_EQ(s.lastPage, 1);
    EXPECT_EQ(s.start, 0);
    EXPECT_EQ(s.end, 360);  // 300 + 2 x 30
    EXPECT_EQ(y, 410);      // and the gap of 50
    auto piece = PrintPage(g, s, 1);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->heading);
    EXPECT_EQ(piece->headingY, 0);
    EXPECT_EQ(piece->gridY, 300);
    EXPECT_EQ((Range{piece->firstRow, piece->lastRow}), (Range{0, 0}));
}

TEST(PrintLayout, SystemStartsOnTheNextPageWhenHeadingAndThreeRowsDoNotFit) {
    PrintGeometry g = SmallPage();
    // H + 3 x RH = 390. At 611 only 389 pixels are left on page 1.
    long long y = 611;
    SystemLayout moved = LayoutForPrint(g, y, {5, 10});
    EXPECT_EQ(moved.firstPage, 2);
    EXPECT_EQ(moved.lastPage, 2);
    EXPECT_EQ(moved.start, 1000);
    EXPECT_EQ(moved.end, 1000 + 300 + 12 * 30);
    EXPECT_EQ(y, 1660 + 50);
    auto top = PrintPage(g, moved, 2);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->headingY, 0);
    EXPECT_EQ(top->gridY, 300);
    EXPECT_EQ((Range{top->firstRow, top->lastRow}), (Range{0, 10}));
    EXPECT_FALSE(PrintPage(g, moved, 1));

    // At 610 exactly 390 are left: it starts there, one row on page 1
    // (k = (1000 - 300 - 610) / 30 = 3, rows 1..k-2), the other nine on page 2.
    y = 610;
    SystemLayout stays = LayoutForPrint(g, y, {5, 10});
    EXPECT_EQ(stays.firstPage, 1);
    EXPECT_EQ(stays.lastPage, 2);
    EXPECT_EQ(stays.start, 610);
    EXPECT_EQ(stays.end, 1000 + 11 * 30);
    auto p1 = PrintPage(g, stays, 1);
    auto p2 = PrintPage(g, stays, 2);
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->headingY, 610);
    EXPECT_EQ(p1->gridY, 910);
    EXPECT_EQ((Range{p1->firstRow, p1->lastRow}), (Range{0, 1}));
    EXPECT_FALSE(p2->heading);
    EXPECT_EQ(p2->gridY, 0);
    EXPECT_EQ((Range{p2->firstRow, p2->lastRow}), (Range{1, 10}));
    ExpectEveryRowOnce(g, stays);
}

TEST(PrintLayout, LongGridOverThreePagesRepeatsItsHeader) {
    PrintGeometry g = SmallPage();
    long long y = 0;
    // Page 1: k = (1000 - 300) / 30 = 23, rows 1..21; page 2: 31 rows, 22..52;
    // page 3 the rest, 53..70, ending at 2000 + (18 + 2) x 30.
    SystemLayout s = LayoutForPrint(g, y, {5, 70});
    EXPECT_EQ(s.firstPage, 1);
    EXPECT_EQ(s.lastPage, 3);
    EXPECT_EQ(s.rowsOnFirstPage, 21);
    EXPECT_EQ(s.rowsPerPage, 31);
    EXPECT_EQ(s.end, 2600);
    const Range expected[] = {{0, 21}, {21, 52}, {52, 70}};
    for (int p = 1; p <= 3; ++p) {
        auto piece = PrintPage(g, s, p);
        ASSERT_TRUE(piece);
        EXPECT_EQ((Range{piece->firstRow, piece->lastRow}), expected[p - 1]) << p;
        EXPECT_EQ(piece->heading, p == 1) << p;
        EXPECT_EQ(piece->gridY, p == 1 ? 300 : 0);
    }
    ExpectEveryRowOnce(g, s);
}

TEST(PrintLayout, UnusedPagePixelsNeverPushRowsOffTheLastPage) {
    // Each continuation page leaves 1050 - 6 x 165 = 60 pixels unused. Counted
    // as a continuous strip, thirty pages would seem to hold 1800 pixels more
    // than they do; the rows must still all be printed, none past a page end.
    PrintGeometry g = SmallPage();
    g.ph = 1050;
    g.rh = 165;
    g.fh = 64;
    g.s = 0;
    long long y = 482;
    SystemLayout s = LayoutForPrint(g, y, {1, 130});
    EXPECT_EQ(s.rowsPerPage, 4);
    EXPECT_EQ(s.rowsOnFirstPage, 1);  // (1050 - 64 - 482) / 165 = 3, minus the header
    EXPECT_EQ(s.lastPage, 1 + 33);    // 129 rows at 4 a page
    EXPECT_EQ(s.end, 1050LL * 33 + 165 * (1 + 2));
    ExpectEveryRowOnce(g, s);
}

TEST(PrintLayout, EveryRowOnceOverManyShapes) {
    for (int ph : {200, 997, 1000, 5836}) {
        for (int rh : {20, 30, 61}) {
            for (int lines : {0, 1, 5}) {
                for (int n : {0, 1, 2, 7, 31, 100, 333}) {
                    for (long long start : {0LL, 1LL, 123LL, 599LL, 999LL, 1500LL}) {
                        PrintGeometry g = SmallPage();
                        g.ph = ph;
                        g.rh = rh;
                        if (!CheckGeometry(g).empty() ||
                            HeadingHeight(g, lines) + 3 * rh > ph)
                            continue;
                        long long y = start;
                        SystemLayout s = LayoutForPrint(g, y, {lines, n});
                        SCOPED_TRACE(testing::Message() << "PH " << ph << " RH " << rh << " L "
                                                        << lines << " N " << n << " Y " << start);
                        ExpectEveryRowOnce(g, s);
                        EXPECT_GE(s.start, start);
                        EXPECT_GE(s.end, s.start + s.heading + 2LL * rh);
                        EXPECT_LE(s.end, static_cast<long long>(ph) * s.lastPage);
                        EXPECT_GT(s.end, static_cast<long long>(ph) * (s.lastPage - 1));
                        EXPECT_EQ(y, s.end + g.g);
                    }
                }
            }
        }
    }
}

TEST(PrintLayout, GridEndingExactlyAtThePageBottomNeedsNoFurtherPage) {
    PrintGeometry g = SmallPage();
    g.fh = 42;  // H = 5 x 62 = 310; 310 + (21 + 2) x 30 = 1000
    long long y = 0;
    SystemLayout s = LayoutForPrint(g, y, {5, 21});
    EXPECT_EQ(s.lastPage, 1);
    EXPECT_EQ(s.end, 1000);
    ExpectEveryRowOnce(g, s);
    y = 0;
    SystemLayout more = LayoutForPrint(g, y, {5, 22});
    EXPECT_EQ(more.lastPage, 2);
    EXPECT_EQ(more.end, 1000 + 3 * 30);
    ExpectEveryRowOnce(g, more);
}

TEST(PrintLayout, HeadingThatCannotFitAPageWithThreeRowsIsRefused) {
    PrintGeometry g = SmallPage();
    g.fh = 150;
    g.s = 40;  // H = 5 x 190 = 950, and three rows make 1040 > 1000
    std::vector<SystemExtent> tall{{1, 5}, {5, 40}};
    ReportLayout r = LayoutReport(g, tall);
    EXPECT_EQ(r.error, kPageTooSmallMessage);
    EXPECT_EQ(r.pageCount, 0);
    EXPECT_TRUE(r.systems.empty());
    // 5 x 182 + 90 = 1000 just fits: the heading and three rows, on page 2
    // behind a first system, then one page per 31 rows.
    g.fh = 142;
    std::vector<SystemExtent> fits{{1, 0}, {5, 40}};
    r = LayoutReport(g, fits);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.systems[1].firstPage, 2);
    EXPECT_EQ(r.systems[1].rowsOnFirstPage, 1);
    EXPECT_EQ(r.systems[1].lastPage, 4);  // 1 + 31 + 8
    ExpectEveryRowOnce(g, r.systems[1]);
}

TEST(PrintLayout, ReportPagesAndPiecesPerPage) {
    PrintGeometry g = SmallPage();
    // A: 0..360 on page 1; B starts at 410, its heading and three rows fit
    // (590 left), k = (1000 - 300 - 410) / 30 = 9: rows 1..7 on page 1, 8..38
    // on page 2, 39..40 on page 3; C starts after B and the gap on page 3.
    std::vector<SystemExtent> list{{5, 0}, {5, 40}, {1, 3}};
    ReportLayout r = LayoutReport(g, list);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.systems.size(), 3u);
    EXPECT_EQ(r.systems[1].start, 410);
    EXPECT_EQ(r.systems[1].lastPage, 3);
    EXPECT_EQ(r.systems[1].end, 2000 + 4 * 30);
    EXPECT_EQ(r.systems[2].start, 2170);
    EXPECT_EQ(r.systems[2].end, 2170 + 60 + 5 * 30);
    EXPECT_EQ(r.pageCount, 3);
    EXPECT_EQ(r.finalY, 2380 + 50);

    auto page1 = PiecesOfPage(g, r, 1);
    ASSERT_EQ(page1.size(), 2u);
    EXPECT_EQ(page1[0].system, 0u);
    EXPECT_EQ(page1[1].system, 1u);
    EXPECT_EQ(page1[1].headingY, 410);
    EXPECT_EQ((Range{page1[1].firstRow, page1[1].lastRow}), (Range{0, 7}));
    auto page2 = PiecesOfPage(g, r, 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ((Range{page2[0].firstRow, page2[0].lastRow}), (Range{7, 38}));
    auto page3 = PiecesOfPage(g, r, 3);
    ASSERT_EQ(page3.size(), 2u);
    EXPECT_EQ((Range{page3[0].firstRow, page3[0].lastRow}), (Range{38, 40}));
    EXPECT_EQ(page3[1].system, 2u);
    EXPECT_EQ(page3[1].headingY, 170);
    EXPECT_TRUE(PiecesOfPage(g, r, 4).empty());
}

TEST(PrintLayout, PageCountIsTheLastPageThatHoldsSomething) {
    PrintGeometry g = SmallPage();
    EXPECT_EQ(LayoutReport(g, {}).pageCount, 0);
    // Ends at 300 + 23 x 30 = 990; the gap reaches onto page 2, which would
    // hold nothing but its header and footer.
    std::vector<SystemExtent> one{{5, 21}};
    ReportLayout r = LayoutReport(g, one);
    EXPECT_EQ(r.systems[0].end, 990);
    EXPECT_EQ(r.finalY, 1040);
    EXPECT_EQ(r.pageCount, 1);
    std::vector<SystemExtent> two{{5, 21}, {1, 0}};
    EXPECT_EQ(LayoutReport(g, two).pageCount, 2);
}

TEST(PrintLayout, AbsurdRowNumberIsRefusedNotOverflowed) {
    PrintGeometry g = SmallPage();
    std::vector<SystemExtent> huge{{5, 2000000000}};
    ReportLayout r = LayoutReport(g, huge);
    EXPECT_EQ(r.error, kTooManyPagesMessage);
    EXPECT_EQ(r.pageCount, 0);
}

// Figures (drawings, profiles) follow their table on the strip like a block:
// on the same page when they fit the room left, else at the top of the next
// page, and the next system follows them in the same way. SmallPage: PH 1000,
// gap 50; a system of 5 heading lines and 3 rows takes 300 + 5 x 30 = 450.
TEST(PrintLayout, FiguresFollowTheirTablesOnTheStrip) {
    const PrintGeometry g = SmallPage();
    struct Case {
        const char* what;
        std::vector<SystemExtent> systems;
        std::vector<FigurePlace> drawings;  // per system
        std::vector<int> firstPages;
        int pages;
    };
    const std::vector<Case> cases = {
        {"no figures: both tables share page 1", {{5, 3}, {5, 3}}, {{}, {}}, {1, 1}, 1},
        // Table 0..450, drawing 500..800, the next table at 850 does not
        // leave room for its heading and three rows: page 2.
        {"a drawing that fits shares its table's page",
         {{5, 3, 300}, {5, 3}}, {{1, 500, 300}, {}}, {1, 2}, 2},
        {"the next system continues below the drawing",
         {{5, 3, 100}, {1, 3}}, {{1, 500, 100}, {}}, {1, 1}, 1},
        // 500 + 600 > 1000: the drawing starts page 2, the next table follows it.
        {"a drawing too tall for the room left starts the next page",
         {{5, 3, 600}, {1, 3}}, {{2, 0, 600}, {}}, {1, 2}, 2},
        {"a page-high drawing fills a page of its own",
         {{5, 3, 1000}, {5, 3}}, {{2, 0, 1000}, {}}, {1, 3}, 3},
        {"a drawing after the last system ends the report",
         {{5, 3}, {5, 3, 700}}, {{}, {2, 0, 700}}, {1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReportLayout r = LayoutReport(g, c.systems);
        ASSERT_EQ(r.error, "");
        ASSERT_EQ(r.systems.size(), c.systems.size());
        for (size_t i = 0; i < c.systems.size(); ++i) {
            EXPECT_EQ(r.systems[i].firstPage, c.firstPages[i]) << i;
            EXPECT_EQ(r.systems[i].drawing.page, c.drawings[i].page) << i;
            EXPECT_EQ(r.systems[i].drawing.top, c.drawings[i].top) << i;
            EXPECT_EQ(r.systems[i].drawing.height, c.drawings[i].height) << i;
        }
        EXPECT_EQ(r.pageCount, c.pages);
    }
}

TEST(PrintLayout, ProfileFollowsTheDrawing) {
    const PrintGeometry g = SmallPage();
    // Table 0..450, drawing 500..700, profile 750..950, next table page 2.
    const std::vector<SystemExtent> systems{{5, 3, 200, 200}, {5, 3, 0, 400}};
    const ReportLayout r = LayoutReport(g, systems);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.systems[0].drawing.page, 1);
    EXPECT_EQ(r.systems[0].profile.page, 1);
    EXPECT_EQ(r.systems[0].profile.top, 750);
    EXPECT_EQ(r.systems[1].firstPage, 2);
    EXPECT_EQ(r.systems[1].drawing.page, 0);
    EXPECT_EQ(r.systems[1].profile.page, 2);
    EXPECT_EQ(r.systems[1].profile.top, 500);
    EXPECT_EQ(r.pageCount, 2);
}

// A turned system takes turned pages of its own (PW and PH change places);
// what comes before and after it stays on upright pages.
TEST(PrintLayout, TurnedSystemTakesPagesOfItsOwn) {
    const PrintGeometry g = SmallPage();
    const PrintGeometry t = TurnedGeometry(g);
    EXPECT_EQ(t.pw, 1000);
    EXPECT_EQ(t.ph, 800);
    SystemExtent wide{5, 40};
    wide.turned = true;
    const std::vector<SystemExtent> systems{{5, 3}, wide, {5, 3}};
    const ReportLayout r = LayoutReport(g, systems);
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.systems[0].turned);
    EXPECT_TRUE(r.systems[1].turned);
    // On the turned page: 300 + 30 x (2 + rows) <= 800 holds 14 rows; then
    // 800 / 30 - 2 = 24 per page: 14 + 24 + 2 rows on pages 2..4.
    EXPECT_EQ(r.systems[1].firstPage, 2);
    EXPECT_EQ(r.systems[1].lastPage, 4);
    EXPECT_EQ(r.systems[1].rowsOnFirstPage, 14);
    EXPECT_EQ(r.systems[2].firstPage, 5);
    EXPECT_EQ(r.systems[2].start, 4LL * g.ph);
    EXPECT_EQ(r.pageCount, 5);
    EXPECT_FALSE(PageIsTurned(r, 1));
    EXPECT_TRUE(PageIsTurned(r, 2));
    EXPECT_TRUE(PageIsTurned(r, 4));
    EXPECT_FALSE(PageIsTurned(r, 5));
    const auto first = PiecesOfPage(g, r, 2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].turned);
    EXPECT_EQ(first[0].headingY, 0);
    ExpectEveryRowOnce(g, r.systems[1]);
    // A turned system first in the list starts on page 1.
    const std::vector<SystemExtent> alone{wide};
    EXPECT_EQ(LayoutReport(g, alone).systems[0].firstPage, 1);
}

TEST(PrintLayout, FigureIsFittedToTheWidthAndThePage) {
    const PrintGeometry g = SmallPage();  // PW 800, PH 1000
    struct Case {
        double w, h;
        int title;
        int height;
        double scale;
    };
    const Case cases[] = {
        {400, 300, 80, 380, 1.0},     // natural size
        {1600, 400, 80, 280, 0.5},    // narrowed to 800: 200 high
        {400, 1840, 80, 1000, 0.5},   // taller than a page: (1000 - 80) / 1840
        {0, 100, 80, 0, 1.0},         // nothing to draw
    };
    for (const Case& c : cases) {
        const FigureFit f = FitFigure(g, c.w, c.h, c.title);
        EXPECT_EQ(f.height, c.height) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(f.scale, c.scale) << c.w << " x " << c.h;
    }
}

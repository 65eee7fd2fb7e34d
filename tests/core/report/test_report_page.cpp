#include <gtest/gtest.h>

#include <algorithm>

#include "report/report_page.h"

using namespace vexal;

namespace {

// 100 pixels per centimetre keep the header and footer arithmetic readable.
PrintGeometry Geometry() {
    PrintGeometry g;
    g.xPerCM = g.yPerCM = 100;
    g.pw = 800;
    g.ph = 1000;
    g.fh = 40;
    g.s = 20;
    g.rh = 30;
    g.cw = 100;
    g.g = 50;
    return g;
}

SegmentRow Row(int number, const char* a, const char* b) {
    SegmentRow r;
    r.row = number;
    r.cells.Set(1, a);
    r.cells.Set(2, b);
    return r;
}

ReportSystem System(int lastRow) {
    ReportSystem s;
    s.lines = {{{"系统名称:一号楼", 0}},
               {{"用水定额:300", 0}, {"用水人数:3.5", 12}},
               {{"a", 0}},
               {{"b", 0}},
               {{"c", 0}}};
    s.captions = {"前编\n号", "后编\n号", "流量"};
    s.columnCount = 4;
    for (int r = 1; r <= lastRow; r += 2) s.rows.push_back(Row(r, "N1", "N2"));
    s.lastRow = lastRow;
    return s;
}

std::vector<DrawOp> Texts(const std::vector<DrawOp>& ops) {
    std::vector<DrawOp> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::Text) out.push_back(op);
    return out;
}

const DrawOp* FindText(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const auto& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

}  // namespace

TEST(ReportPage, HeadingLinesAndItemOffsets) {
    PrintGeometry g = Geometry();
    std::vector<DrawOp> ops;
    DrawHeading(g, System(0), 100, ops);
    ASSERT_EQ(ops.size(), 6u);
    const DrawOp* name = FindText(ops, "系统名称:一号楼");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x1, 0);
    EXPECT_EQ(name->y1, 100);
    EXPECT_EQ(name->x2, 800);  // the printable width, narrower than 60 FH
    EXPECT_EQ(FindText(ops, "用水定额:300")->x2, 12 * 40);  // up to the next item
    EXPECT_EQ(name->y2, 141);  // FH + 1 high
    EXPECT_EQ(name->align, HAlign::Left);
    EXPECT_TRUE(name->vcenter && name->singleLine);
    const DrawOp* people = FindText(ops, "用水人数:3.5");
    ASSERT_TRUE(people);
    EXPECT_EQ(people->x1, 12 * 40);
    EXPECT_EQ(people->y1, 100 + 61);  // lines FH + S + 1 apart
    EXPECT_EQ(FindText(ops, "c")->y1, 100 + 4 * 61);
}

TEST(ReportPage, GridLinesCaptionsAndCells) {
    PrintGeometry g = Geometry();
    std::vector<DrawOp> ops;
    DrawGrid(g, System(9), 200, 4, 9, ops);  // rows 5..9: B = 9 - 4 + 2 = 7
    std::vector<DrawOp> vertical, horizontal;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Kind::Line) continue;
        (op.x1 == op.x2 ? vertical : horizontal).push_back(op);
    }
    ASSERT_EQ(vertical.size(), 4u);  // n lines for the n - 1 printed columns
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(vertical[j].x1, j * 100);
        EXPECT_EQ(vertical[j].y1, 200);
        EXPECT_EQ(vertical[j].y2, 200 + 7 * 30);
    }
    ASSERT_EQ(horizontal.size(), 7u);  // i = 0, 2, 3 .. 7: the header is two rows high
    EXPECT_EQ(horizontal[0].y1, 200);
    EXPECT_EQ(horizontal[1].y1, 260);
    EXPECT_EQ(horizontal.back().y1, 410);
    EXPECT_EQ(horizontal[0].x2, 300);

    const DrawOp* caption = FindText(ops, "后编\n号");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x1, 100);
    EXPECT_EQ(caption->x2, 200);
    EXPECT_EQ(caption->y1, 212);  // 0.4 x RH below the top
    EXPECT_EQ(caption->y2, 260);
    EXPECT_EQ(caption->align, HAlign::Center);
    EXPECT_FALSE(caption->singleLine);

    // Stored rows 5, 7, 9 fall in the range, row 3 does not; row 5 is the
    // first band below the header.
    auto texts = Texts(ops);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const DrawOp& op) { return op.text == "N1"; }),
              3);
    const DrawOp* cell = FindText(ops, "N1");
    EXPECT_EQ(cell->y1, 200 + (5 - 4 + 1) * 30);
    EXPECT_EQ(cell->y2, cell->y1 + 30);
    EXPECT_EQ(cell->x1, 0);
    EXPECT_TRUE(cell->vcenter && cell->singleLine);
    EXPECT_EQ(cell->align, HAlign::Center);
}

TEST(ReportPage, HeaderAboveThePrintableArea) {
    PrintGeometry g = Geometry();
    PageSettings s;  // header 1.5 cm from the edge, top margin 2.5 cm
    std::vector<DrawOp> ops;
    DrawPageHeader(g, s, "办公楼", ops);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "办公楼");
    EXPECT_EQ(ops[0].y1, -100);  // (1.5 - 2.5) x 100
    EXPECT_EQ(ops[0].y2, -59);
    EXPECT_EQ(ops[0].x2, 800);
    EXPECT_EQ(ops[0].align, HAlign::Center);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[1].y1, -52);   // d + 1.2 x FH
}

TEST(ReportPage, FooterContentFourOnPageTwoOfThree) {
    PrintGeometry g = Geometry();
    PageSettings s;  // footer 1.7 cm from the edge, content 4, form 1
    std::vector<ReportSystem> systems{System(70)};
    ReportLayout layout = LayoutReport(g, std::vector<SystemExtent>{systems[0].Extent(g)});
    ASSERT_EQ(layout.pageCount, 3);
    PageDecor decor{"办公楼", "2024-05-06"};
    auto ops = DrawReportPage(g, s, layout, systems, decor, 2);
    const DrawOp* page = FindText(ops, "3-2");
    const DrawOp* date = FindText(ops, "2024-05-06");
    ASSERT_TRUE(page && date);
    EXPECT_EQ(page->align, HAlign::Center);
    EXPECT_EQ(date->align, HAlign::Right);
    // Rule at PH + (2.5 - 1.7) x 100 = 1080; text from + 0.3 FH to + 1.3 FH + 1.
    EXPECT_EQ(page->y1, 1092);
    EXPECT_EQ(page->y2, 1133);
    EXPECT_TRUE(FindText(ops, "办公楼"));
    EXPECT_FALSE(FindText(ops, "系统名称:一号楼")) << "the heading is on page 1 only";
    EXPECT_TRUE(FindText(ops, "前编\n号")) << "the grid header is repeated";

    s.headerCheck = 0;
    s.fooderCheck = 0;
    ops = DrawReportPage(g, s, layout, systems, decor, 2);
    EXPECT_FALSE(FindText(ops, "3-2"));
    EXPECT_FALSE(FindText(ops, "办公楼"));
    EXPECT_TRUE(DrawReportPage(g, s, layout, systems, decor, 4).empty());
}

TEST(ReportPage, EveryStoredRowIsDrawnOnceAcrossThePages) {
    PrintGeometry g = Geometry();
    PageSettings s;
    std::vector<ReportSystem> systems{System(5), System(200), System(0)};
    std::vector<SystemExtent> extents;
    for (const auto& sys : systems) extents.push_back(sys.Extent(g));
    ReportLayout layout = LayoutReport(g, extents);
    ASSERT_EQ(layout.error, "");
    int n1 = 0;
    for (int p = 1; p <= layout.pageCount; ++p)
        for (const auto& op : DrawReportPage(g, s, layout, systems, {}, p)) {
            if (op.text == "N1") ++n1;
            if (op.kind == DrawOp::Kind::Text && op.y1 >= 0 && op.y1 < g.ph) {
                EXPECT_LE(op.y2, g.ph) << "page " << p << " " << op.text;
            }
        }
    EXPECT_EQ(n1, 3 + 100);  // odd rows of 5 and of 200
}

// Geometry(): PW 800, CW 100, FH 40, padding FH / 4 = 10, 7 pt = 24.8
// pixels. A caption "列" needs 25 + 2 x 10 = 45, a column of "N1" cells
// 1.2 x 40 + 20 = 68.
TEST(ReportPage, GridWiderThanThePrintableWidthIsNarrowedToIt) {
    PrintGeometry g = Geometry();
    ReportSystem wide = System(3);
    wide.captions.assign(16, "列");  // 16 printed columns of 1 cm: 1600 > 800
    wide.columnCount = 17;
    // 2 x 68 + 14 x 45 = 766 fits: the number columns keep 68, the others
    // share (800 - 136) / 14 = 47.
    EXPECT_FALSE(NeedsTurnedPage(g, wide));
    std::vector<int> expected(16, 47);
    expected[0] = expected[1] = 68;
    EXPECT_EQ(GridColumnWidths(g, wide), expected);
    EXPECT_EQ(GridColumnWidths(g, System(3)), std::vector<int>(3, 100)) << "a grid that fits keeps its width";

    PageSettings s;
    std::vector<ReportSystem> systems{wide};
    ReportLayout layout = LayoutReport(g, std::vector<SystemExtent>{wide.Extent(g)});
    int right = 0;
    for (const auto& op : DrawReportPage(g, s, layout, systems, {}, 1))
        if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2) right = std::max(right, op.x1);
    EXPECT_EQ(right, 2 * 68 + 14 * 47) << "the grid's last vertical line";
}

// Two more columns need 856 > 800: the grid is printed on a turned page,
// 1000 wide, where it is narrowed the same way.
TEST(ReportPage, GridTooWideForReadableCellsGoesOnATurnedPage) {
    PrintGeometry g = Geometry();
    ReportSystem wide = System(3);
    wide.captions.assign(18, "列");
    wide.columnCount = 19;
    EXPECT_TRUE(NeedsTurnedPage(g, wide));
    EXPECT_TRUE(wide.Extent(g).turned);
    const PrintGeometry t = TurnedGeometry(g);
    EXPECT_FALSE(NeedsTurnedPage(t, wide)) << "a turned page is never turned again";
    std::vector<int> expected(18, (1000 - 136) / 16);
    expected[0] = expected[1] = 68;
    EXPECT_EQ(GridColumnWidths(t, wide), expected);

    std::vector<ReportSystem> systems{System(3), wide};
    std::vector<SystemExtent> extents{systems[0].Extent(g), systems[1].Extent(g)};
    ReportLayout layout = LayoutReport(g, extents);
    ASSERT_EQ(layout.error, "");
    ASSERT_EQ(layout.pageCount, 2);
    EXPECT_TRUE(PageIsTurned(layout, 2));
    std::vector<DrawOp> body;
    DrawReportBody(g, layout, systems, 2, body);
    int right = 0;
    for (const auto& op : body)
        if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2) right = std::max(right, op.x1);
    EXPECT_EQ(right, 1000) << "the grid spans the turned page's width";
    EXPECT_TRUE(FindText(body, "系统名称:一号楼"));
}

// A4 at the default margins at 600 dpi: 14.6 cm (3450 pixels) for an
// 18-column result grid of 1 cm columns. A caption "流量" / "(l/s)" needs
// 3 x 58.3 (7 pt) + 2 x 17 = 209 pixels, "最大一个流量" / "(l/s)"
// 6 x 58.3 + 34 = 384: 18 such columns need 3937 and do not fit, so the grid
// goes on a turned page, 5836 pixels wide, at the settings' width (236) and
// 384 for the long caption.
TEST(ReportPage, CaptionsKeepAReadableSize) {
    PageSettings s;
    const PrintGeometry g = ComputeGeometry(s, 600, 600, 4960, 7016);
    ASSERT_EQ(g.pw, 3450);
    ASSERT_EQ(g.cw, 236);
    ASSERT_EQ(g.rh, 118);
    ASSERT_EQ(CellPadding(g), 17);
    ASSERT_NEAR(MinCaptionPixels(g), 58.3, 0.05);
    ReportSystem wide = System(3);
    wide.captions.assign(18, "流量\n(l/s)");
    wide.captions[4] = "最大一个流量\n(l/s)";
    wide.columnCount = 19;
    EXPECT_TRUE(NeedsTurnedPage(g, wide));
    const PrintGeometry t = TurnedGeometry(g);
    ASSERT_EQ(t.pw, 5836);
    std::vector<int> expected(18, 236);
    expected[4] = 384;
    EXPECT_EQ(GridColumnWidths(t, wide), expected);
    // Fifteen such columns need 14 x 209 + 384 = 3310 and are narrowed
    // upright: the long one keeps 384, the others share (3450 - 384) / 14 = 219.
    wide.captions.resize(15);
    wide.columnCount = 16;
    EXPECT_FALSE(NeedsTurnedPage(g, wide));
    expected.assign(15, 219);
    expected[4] = 384;
    EXPECT_EQ(GridColumnWidths(g, wide), expected);
}

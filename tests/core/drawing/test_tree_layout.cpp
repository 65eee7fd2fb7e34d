// The tree drawing's layout against what a reader relies on: nothing drawn
// over anything else, each segment once from its node to its node, the
// source on the left, runs (the main line above all) straight, branches in
// grid order; and what is no tree goes to the general layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "drawing/drawing_sheet.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "drawing/tree_layout.h"
#include "random_networks.h"

using namespace vexal;

namespace {

struct Row {
    int row;
    const char* front;
    const char* back;
};

RowList Rows(const std::vector<Row>& rows) {
    RowList list;
    for (const Row& r : rows) {
        SegmentRow s;
        s.row = r.row;
        s.cells.Set(1, r.front);
        s.cells.Set(2, r.back);
        list.push_back(s);
    }
    return list;
}

RowList RandomTree(uint32_t seed, int segments) {
    test::TreeShape shape;
    shape.segments = segments;
    return test::RandomTreeRows(seed, shape, test::SupplyCells);
}

// Every segment labelled as a result would be, so labels take room.
NetworkGraph Labelled(NetworkGraph g) {
    for (auto& e : g.edges) e.label = "DN" + std::to_string(15 + e.row % 90) + " 1." + std::to_string(e.row) + " l/s";
    return g;
}

struct Rect {
    double left, top, right, bottom;
    bool Overlaps(const Rect& o) const {
        // A hair of tolerance: boxes laid edge to edge do not overlap.
        return left < o.right - 0.01 && o.left < right - 0.01 && top < o.bottom - 0.01 && o.top < bottom - 0.01;
    }
};

Rect Around(LayoutPoint centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2};
}

// A node's box: its dot and its name (the name's size as the layout takes it
// from the label's width estimate, at least the dot).
std::vector<Rect> NodeBoxes(const NetworkGraph& g, const NetworkLayout& l) {
    std::vector<Rect> boxes;
    for (size_t v = 0; v < g.nodes.size(); ++v) {
        const double w = TextWidth(g.nodes[v].label, 10), h = g.nodes[v].label.empty() ? 0 : 13;
        boxes.push_back(Around(l.nodes[v].label, w, h));
        boxes.push_back(Around(l.nodes[v].centre, 6, 6));
    }
    return boxes;
}

bool Near(LayoutPoint a, LayoutPoint b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

// What holds of every tree's layout; `quadratic` adds the checks of every
// pair of boxes, for the smaller trees.
void ExpectReadableTree(const NetworkGraph& g, const NetworkLayout& l, bool quadratic) {
    ASSERT_EQ(l.nodes.size(), g.nodes.size());
    ASSERT_EQ(l.edges.size(), g.edges.size());
    for (const NodePlace& n : l.nodes) {
        EXPECT_TRUE(n.centre.x > 0 && n.centre.x < l.width && n.centre.y > 0 && n.centre.y < l.height)
            << n.centre.x << "," << n.centre.y << " outside " << l.width << "x" << l.height;
    }
    for (size_t i = 0; i < g.edges.size(); ++i) {
        const GraphEdge& e = g.edges[i];
        const EdgePlace& p = l.edges[i];
        const LayoutPoint from = l.nodes[static_cast<size_t>(e.from)].centre, to = l.nodes[static_cast<size_t>(e.to)].centre;
        // Drawn once, from the node towards the source to the far one.
        ASSERT_GE(p.curve.size(), 4u) << "row " << e.row;
        EXPECT_EQ(p.curve.size() % 3, 1u) << "row " << e.row;
        EXPECT_TRUE(Near(p.curve.front(), to) && Near(p.curve.back(), from)) << "row " << e.row;
        if (e.state != EdgeState::Main && e.state != EdgeState::Branch) continue;
        // The source side on the left, the run straight into its far node.
        EXPECT_LT(to.x, from.x) << "row " << e.row;
        EXPECT_DOUBLE_EQ(p.curve[p.curve.size() - 2].y, from.y) << "row " << e.row;
        if (e.state == EdgeState::Main) {
            EXPECT_DOUBLE_EQ(from.y, to.y) << "main line bends at row " << e.row;
        }
        if (e.upstream >= 0) {
            const LayoutPoint further = l.nodes[static_cast<size_t>(g.edges[static_cast<size_t>(e.upstream)].from)].centre;
            EXPECT_DOUBLE_EQ(further.y, from.y) << "the run bends after row " << e.row;
        }
        if (p.hasLabel) {
            // Over its own line, clear of it.
            EXPECT_LE(p.label.y + p.labelSize.y / 2, from.y - kLabelGap + 1e-9) << "row " << e.row;
        }
    }
    // Branches in grid order, top to bottom.
    std::vector<int> lastChild(g.nodes.size(), -1);
    for (size_t i = 0; i < g.edges.size(); ++i) {
        const GraphEdge& e = g.edges[i];
        if (e.state != EdgeState::Main && e.state != EdgeState::Branch) continue;
        int& last = lastChild[static_cast<size_t>(e.to)];
        if (last >= 0) {
            EXPECT_LT(l.nodes[static_cast<size_t>(last)].centre.y, l.nodes[static_cast<size_t>(e.from)].centre.y)
                << "row " << e.row << " above the branch before it";
        }
        last = e.from;
    }
    if (!quadratic) return;
    // No box over another: nodes, names and segment labels.
    std::vector<Rect> boxes = NodeBoxes(g, l);
    for (const EdgePlace& p : l.edges)
        if (p.hasLabel) boxes.push_back(Around(p.label, p.labelSize.x, p.labelSize.y));
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].Overlaps(boxes[b])) {
                ADD_FAILURE() << "boxes " << a << " and " << b << " overlap at " << boxes[a].left << "," << boxes[a].top;
                return;
            }
    // No segment runs through a node it does not end at.
    for (size_t i = 0; i < g.edges.size(); ++i) {
        const EdgePlace& p = l.edges[i];
        for (size_t v = 0; v < g.nodes.size(); ++v) {
            if (static_cast<int>(v) == g.edges[i].from || static_cast<int>(v) == g.edges[i].to) continue;
            const LayoutPoint c = l.nodes[v].centre;
            for (size_t k = 0; k + 1 < p.curve.size(); ++k) {
                const LayoutPoint a = p.curve[k], b = p.curve[k + 1];
                const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
                const double t = len > 0 ? std::clamp(((c.x - a.x) * dx + (c.y - a.y) * dy) / len, 0.0, 1.0) : 0;
                const double d = std::hypot(a.x + t * dx - c.x, a.y + t * dy - c.y);
                if (d < 3) {
                    ADD_FAILURE() << "row " << g.edges[i].row << " runs through node " << g.nodes[v].name << " at "
                                  << c.x << "," << c.y << " on its piece " << a.x << "," << a.y << " - " << b.x << ","
                                  << b.y;
                    return;
                }
            }
        }
    }
}

}  // namespace

TEST(TreeLayout, TreesOfEveryShapeAreReadable) {
    const struct {
        const char* name;
        RowList rows;
    } cases[] = {
        {"one segment", Rows({{1, "1", "S"}})},
        {"a chain", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "4"}, {4, "4", "S"}})},
        // Two branches into one node after the main line's own run, and a
        // run that starts at a node others join (no segment further out).
        {"a fork", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "S"}, {4, "A", "2"}, {5, "B", "2"},
                         {6, "C1", "C"}, {7, "C", "3"}, {8, "D", "C"}})},
        // Every main-line node takes two long branches, each with branches
        // of its own: subtrees must be pushed apart at every depth.
        {"a comb", Rows({{1, "1", "2"},   {2, "2", "3"},   {3, "3", "4"},   {4, "4", "S"},   {5, "a1", "a2"},
                         {6, "a2", "a3"}, {7, "a3", "3"},  {8, "b1", "b2"}, {9, "b2", "3"},  {10, "c1", "c2"},
                         {11, "c2", "2"}, {12, "d1", "a2"}, {13, "e1", "b2"}, {14, "e2", "b2"}, {15, "f", "4"}})},
        {"random, 60 segments", RandomTree(7, 60)},
        {"random, 400 segments", RandomTree(2000, 400)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkGraph g = Labelled(BuildNetworkGraph(c.rows));
        for (const auto& e : g.edges) ASSERT_TRUE(e.state == EdgeState::Main || e.state == EdgeState::Branch) << e.row;
        NetworkLayout layout;
        ASSERT_TRUE(LayoutTree(g, layout));
        ExpectReadableTree(g, layout, true);
    }
}

TEST(TreeLayout, MainLineRunsLevelFromTheSourceOnTheLeft) {
    // 1-2-3-S with a branch A-2: the main line on one level, left to right
    // from S; the branch turns off at 2 and runs level into A.
    const NetworkGraph g = BuildNetworkGraph(Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "S"}, {4, "A", "2"}}));
    NetworkLayout l;
    ASSERT_TRUE(LayoutTree(g, l));
    auto at = [&](const char* n) { return l.nodes[static_cast<size_t>(g.NodeIndex(n))].centre; };
    EXPECT_LT(at("S").x, at("3").x);
    EXPECT_LT(at("3").x, at("2").x);
    EXPECT_LT(at("2").x, at("1").x);
    EXPECT_EQ(at("S").y, at("1").y);
    EXPECT_GT(at("A").y, at("1").y);  // after the main line in the grid: below it
    EXPECT_EQ(at("A").x, at("1").x);  // one segment from 2, as 1 is
    // The branch: a turn from 2 and a level run into A, two straight pieces.
    const EdgePlace& branch = l.edges[static_cast<size_t>(g.EdgeOfRow(4))];
    ASSERT_EQ(branch.curve.size(), 7u);
    EXPECT_EQ(branch.curve[3].y, at("A").y);
    EXPECT_GT(branch.curve[3].x, at("2").x);
}

TEST(TreeLayout, WhatJoinsNothingIsFramedApartBelowTheTree) {
    // Main line 1-2-S; X-Q ends at a node no row starts from; C-D-C closes
    // on itself; E-2 is refused (2 already has its way out) and drawn
    // straight from 2 into E.
    const NetworkGraph g = BuildNetworkGraph(Rows(
        {{1, "1", "2"}, {2, "2", "S"}, {5, "A", "2"}, {9, "x", "q"}, {12, "c", "d"}, {13, "d", "c"}, {15, "2", "E"}}));
    NetworkLayout l;
    ASSERT_TRUE(LayoutTree(g, l));
    ExpectReadableTree(g, l, true);
    ASSERT_GT(l.orphanBottomRight.x, l.orphanTopLeft.x);
    for (size_t v = 0; v < g.nodes.size(); ++v) {
        const LayoutPoint c = l.nodes[v].centre;
        const bool inside = c.x > l.orphanTopLeft.x && c.x < l.orphanBottomRight.x && c.y > l.orphanTopLeft.y &&
                            c.y < l.orphanBottomRight.y;
        EXPECT_EQ(inside, g.nodes[v].orphan) << g.nodes[v].name;
        if (!g.nodes[v].orphan) {
            EXPECT_LT(c.y, l.orphanTopLeft.y) << g.nodes[v].name;
        }
    }
    EXPECT_LE(l.orphanBottomRight.y, l.height);
}

TEST(TreeLayout, TwentyThousandSegmentsAreLaidOut) {
    RowList rows = RandomTree(20000, static_cast<int>(kMostDrawnSegments));
    const NetworkGraph g = BuildNetworkGraph(rows);
    ASSERT_EQ(g.edges.size(), kMostDrawnSegments);
    NetworkLayout l;
    std::string error;
    ASSERT_TRUE(LayoutNetworkGraph(g, l, error)) << error;
    ExpectReadableTree(g, l, false);
}

TEST(TreeLayout, WhatIsNoTreeGoesToTheGeneralLayout) {
    // A looped network's graph: its pipes in both ways round a ring from the
    // supply node, every pipe linked.
    auto ring = [](size_t pipes) {
        NetworkGraph g;
        for (size_t i = 0; i < pipes; ++i) g.nodes.push_back({std::to_string(i), std::to_string(i)});
        for (size_t i = 0; i < pipes; ++i) {
            GraphEdge e;
            e.from = static_cast<int>((i + 1) % pipes);
            e.to = static_cast<int>(i);
            e.row = static_cast<int>(i + 1);
            g.edges.push_back(e);
        }
        g.source = 0;
        g.nodes[0].source = true;
        return g;
    };
    // Two ways out of one node, as a grid of sprinkler branches has.
    NetworkGraph twoWays = BuildNetworkGraph(Rows({{1, "1", "2"}, {2, "2", "S"}, {3, "A", "2"}}));
    GraphEdge second;
    second.from = twoWays.NodeIndex("1");
    second.to = twoWays.NodeIndex("A");
    second.row = 4;
    twoWays.edges.push_back(second);
    for (const NetworkGraph& g : {ring(6), twoWays}) {
        NetworkLayout l;
        EXPECT_FALSE(LayoutTree(g, l));
        std::string error;
        ASSERT_TRUE(LayoutNetworkGraph(g, l, error)) << error;
        EXPECT_EQ(l.edges.size(), g.edges.size());
    }
    // The general layout keeps its own, smaller limit, with the same message.
    NetworkLayout l;
    std::string error;
    EXPECT_FALSE(LayoutNetworkGraph(ring(kMostGeneralDrawnSegments + 1), l, error));
    EXPECT_EQ(error, kTooLargeForGeneralDrawingMessage);
}

TEST(TreeLayout, TreesBeyondTheGeneralLimitAreRenderedWhereTheyAreLaidOut) {
    // A chain longer than Graphviz would lay out: rendered all the same, at
    // the tree layout's places.
    std::vector<std::string> names;
    for (size_t i = 0; i <= kMostGeneralDrawnSegments + 1; ++i) names.push_back("N" + std::to_string(i));
    RowList rows;
    for (size_t i = 0; i <= kMostGeneralDrawnSegments; ++i) {
        SegmentRow s;
        s.row = static_cast<int>(i + 1);
        s.cells.Set(1, names[i + 1]);
        s.cells.Set(2, names[i]);
        rows.push_back(s);
    }
    std::reverse(rows.begin(), rows.end());  // from the far end, as runs are typed
    for (size_t i = 0; i < rows.size(); ++i) rows[i].row = static_cast<int>(i + 1);
    const NetworkGraph g = BuildNetworkGraph(rows);
    ASSERT_EQ(g.edges.size(), kMostGeneralDrawnSegments + 1);
    NetworkLayout l;
    ASSERT_TRUE(LayoutTree(g, l));
    std::string svg, error;
    ASSERT_TRUE(RenderNetworkGraph(g, "svg", svg, error)) << error;
    // The far end's name beside its node as the layout put it (Graphviz
    // moves the whole drawing to its own origin).
    const NodePlace& far = l.nodes[static_cast<size_t>(g.NodeIndex(names.back()))];
    const size_t at = svg.find(">" + names.back() + "</text>");
    ASSERT_NE(at, std::string::npos);
    const size_t ellipse = svg.rfind("<ellipse", at), text = svg.rfind("<text", at);
    ASSERT_TRUE(ellipse != std::string::npos && text != std::string::npos);
    auto number = [&](size_t from, const char* name) {
        const size_t p = svg.find(name, from);
        return p == std::string::npos ? 0.0 : std::stod(svg.substr(p + std::strlen(name)));
    };
    EXPECT_NEAR(number(text, " x=\"") - number(ellipse, " cx=\""), far.label.x - far.centre.x, 0.1);
    // Graphviz counts y upwards.
    EXPECT_NEAR(number(text, " y=\"") - number(ellipse, " cy=\""), far.label.y - far.centre.y, 4.0);
}

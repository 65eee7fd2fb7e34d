// The drawing's graph against the table it is drawn from: nodes, edges, what
// is linked and how, and the critical path of result systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../families/compute_fixture.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "project/family_table.h"
#include "text/number_reading.h"

using namespace vexal;
using namespace vexal::test;

namespace {

RowList Rows(const std::vector<R>& rows) {
    RowList list;
    for (const R& r : rows) {
        SegmentRow s;
        s.row = r.row;
        for (size_t c = 0; c < r.cells.size(); ++c) s.cells.Set(c + 1, r.cells[c]);
        list.push_back(s);
    }
    return list;
}

std::string EdgeName(const NetworkGraph& g, const GraphEdge& e) {
    return g.nodes[static_cast<size_t>(e.from)].name + "-" + g.nodes[static_cast<size_t>(e.to)].name;
}

std::map<int, std::pair<std::string, EdgeState>> EdgesByRow(const NetworkGraph& g) {
    std::map<int, std::pair<std::string, EdgeState>> m;
    for (const auto& e : g.edges) m[e.row] = {EdgeName(g, e), e.state};
    return m;
}

std::vector<std::string> Orphans(const NetworkGraph& g) {
    std::vector<std::string> v;
    for (const auto& n : g.nodes)
        if (n.orphan) v.push_back(n.name);
    std::sort(v.begin(), v.end());
    return v;
}

// Main line 1-2-3-S; three pipes meet at node 2 (the main line's own run and
// two branches); X-Q ends at a node no row starts from; C-D-C closes on itself.
const std::vector<R> kTangled = {
    {1, {"1", "2"}}, {2, {"2", "3"}},  {3, {"3", "s"}},  {5, {"a", "2"}},
    {7, {"b", "2"}}, {9, {"x", "q"}},  {12, {"c", "d"}}, {13, {"d", "c"}},
};

}  // namespace

TEST(NetworkGraph, MatchesATangledTable) {
    NetworkGraph g = BuildNetworkGraph(Rows(kTangled));
    ASSERT_EQ(g.nodes.size(), 10u);  // 1 2 3 S A B X Q C D, names as compared: upper-cased
    ASSERT_GE(g.source, 0);
    EXPECT_EQ(g.nodes[static_cast<size_t>(g.source)].name, "S");
    using S = EdgeState;
    std::map<int, std::pair<std::string, EdgeState>> expected = {
        {1, {"1-2", S::Main}},      {2, {"2-3", S::Main}},      {3, {"3-S", S::Main}},
        {5, {"A-2", S::Branch}},    {7, {"B-2", S::Branch}},    {9, {"X-Q", S::Unlinked}},
        {12, {"C-D", S::Unlinked}}, {13, {"D-C", S::Unlinked}},
    };
    EXPECT_EQ(EdgesByRow(g), expected);
    EXPECT_EQ(Orphans(g), (std::vector<std::string>{"C", "D", "Q", "X"}));
    // Each segment left out says why, in the calculation's words.
    EXPECT_NE(g.edges[static_cast<size_t>(g.EdgeOfRow(9))].problem.find("未找到 Q"), std::string::npos);
    EXPECT_NE(g.edges[static_cast<size_t>(g.EdgeOfRow(12))].problem.find("构成环路"), std::string::npos);
    EXPECT_TRUE(g.CriticalRows().empty());  // raw data has no critical path
}

TEST(NetworkGraph, ARingThroughTheSourceShowsTheSegmentThatClosesIt) {
    // Row 5 continues the main line 1-2-3-S back to node 1, as the calculation
    // reads the table: the main line's end (node 1) is left by row 1, which
    // is drawn refused with the calculation's message.
    NetworkGraph g = BuildNetworkGraph(Rows({{1, {"1", "2"}}, {2, {"2", "3"}}, {3, {"3", "S"}}, {5, {"S", "1"}}}));
    EXPECT_EQ(g.nodes[static_cast<size_t>(g.source)].name, "1");
    const GraphEdge& closing = g.edges[static_cast<size_t>(g.EdgeOfRow(1))];
    EXPECT_EQ(closing.state, EdgeState::Refused);
    EXPECT_EQ(closing.problem, "第 5 行: 系统中节点 1 构成环路！");
    for (int row : {2, 3, 5}) EXPECT_EQ(g.edges[static_cast<size_t>(g.EdgeOfRow(row))].state, EdgeState::Main);
    EXPECT_TRUE(Orphans(g).empty());
}

TEST(NetworkGraph, RefusedRowsAreDrawnButNotLinked) {
    // Row 4 is a second way out of node 2; row 6 has no 后编号 and is no edge.
    NetworkGraph g = BuildNetworkGraph(Rows({{1, {"1", "2"}}, {2, {"2", "3"}}, {4, {"2", "9"}}, {6, {"7", ""}}}));
    EXPECT_EQ(g.edges.size(), 3u);
    const GraphEdge& refused = g.edges[static_cast<size_t>(g.EdgeOfRow(4))];
    EXPECT_EQ(refused.state, EdgeState::Refused);
    EXPECT_NE(refused.problem.find("已是第 2 行的前编号"), std::string::npos);
    EXPECT_EQ(Orphans(g), (std::vector<std::string>{"9"}));
    EXPECT_EQ(g.NodeIndex("7"), -1);
}

TEST(NetworkGraph, SupplyResultMarksTheRunThatSetsTheSourcePressure) {
    // A long run on one side of node 3 and a short one on the other: the
    // long one needs more pressure at the source whatever it carries.
    auto d = MakeSystemOf<CGS3ManageData>({{1, {"1", "2", "2.0", "30"}},
                                           {2, {"2", "3", "2.0", "30"}},
                                           {3, {"3", "4", "", "5"}},
                                           {5, {"5", "3", "4.0", "2"}}},
                                          "PPR(1.6MPa)");
    ASSERT_EQ(RunCompute(*d), "");
    auto result = CreateData(CGS3ManageData::kBase + 1);
    d->CopyResult(*result);
    result->m_nManageType = CGS3ManageData::kBase + 1;
    NetworkGraph g = SystemGraph(*result);
    ASSERT_EQ(g.CriticalRows().size(), 3u);
    std::vector<std::string> path;
    for (int row : g.CriticalRows()) path.push_back(EdgeName(g, g.edges[static_cast<size_t>(g.EdgeOfRow(row))]));
    EXPECT_EQ(path, (std::vector<std::string>{"1-2", "2-3", "3-4"}));
    // By hand from the result: the source pressure is the far end's pressure
    // plus the losses along the marked path, and the other run arrives lower.
    const auto captions = result->Captions(result->m_nManageType);
    auto col = [&](const char* start) {
        for (size_t i = 0; i < captions.size(); ++i)
            if (captions[i].rfind(start, 0) == 0) return i + 1;
        return size_t{0};
    };
    const size_t loss = col("水损"), far = col("前压"), near = col("后压");
    const SegmentRow& end = ResultOf(*result, "1", "2");
    double sum = CheckedNumber(end.cells[far]);
    for (auto [f, b] : {std::pair{"1", "2"}, {"2", "3"}, {"3", "4"}}) sum += CheckedNumber(ResultOf(*result, f, b).cells[loss]);
    EXPECT_NEAR(sum, CheckedNumber(ResultOf(*result, "3", "4").cells[near]), 0.0015);
    EXPECT_GT(CheckedNumber(ResultOf(*result, "2", "3").cells[near]),
              CheckedNumber(ResultOf(*result, "5", "3").cells[near]));
    // Each segment shows its DN and flow.
    const GraphEdge& e = g.edges[static_cast<size_t>(g.EdgeOfRow(ResultOf(*result, "3", "4").row))];
    EXPECT_EQ(e.label, "DN" + std::string(ResultOf(*result, "3", "4").cells[col("管径")]) + " " +
                           std::string(ResultOf(*result, "3", "4").cells[col("流量")]) + " l/s");  // the unit as the flow column names it
}

TEST(NetworkGraph, SewageResultMarksTheLongestFlowPath) {
    // Sewage results carry no lengths: the longest path counts segments.
    // Main line 1-2-3-O (3 segments), a branch A-B-C-D-2 of four joins at 2.
    CPSManageData d;
    d.m_nManageType = CPSManageData::kBase + 1;
    d.m_resultRows = Rows({{1, {"1", "2", "1", "0.5", "50"}},
                           {2, {"2", "3", "5", "1.5", "100"}},
                           {3, {"3", "O", "5", "1.5", "100"}},
                           {5, {"A", "B", "1", "0.5", "50"}},
                           {6, {"B", "C", "1", "0.5", "50"}},
                           {7, {"C", "D", "1", "0.5", "50"}},
                           {8, {"D", "2", "4", "1.2", "75"}}});
    NetworkGraph g = SystemGraph(d);
    EXPECT_EQ(g.CriticalRows(), (std::vector<int>{5, 6, 7, 8, 2, 3}));
    EXPECT_TRUE(g.nodes[static_cast<size_t>(g.NodeIndex("A"))].critical);
    EXPECT_FALSE(g.nodes[static_cast<size_t>(g.NodeIndex("1"))].critical);
    EXPECT_EQ(g.edges[static_cast<size_t>(g.EdgeOfRow(2))].label, "DN100 1.5 l/s");
}

TEST(NetworkLayout, PlacesEveryNodeAndEdgeAndSvgIsWellFormed) {
    NetworkGraph g = BuildNetworkGraph(Rows(kTangled));
    NetworkLayout layout;
    std::string error;
    ASSERT_TRUE(LayoutNetworkGraph(g, layout, error)) << error;
    ASSERT_EQ(layout.nodes.size(), g.nodes.size());
    ASSERT_EQ(layout.edges.size(), g.edges.size());
    for (const auto& e : layout.edges) EXPECT_GE(e.curve.size(), 4u);
    for (const auto& n : layout.nodes) {
        EXPECT_GE(n.centre.x, 0);
        EXPECT_LE(n.centre.x, layout.width);
        EXPECT_GE(n.centre.y, 0);
        EXPECT_LE(n.centre.y, layout.height);
    }
    // The source sits left of every other main-line node.
    const double sx = layout.nodes[static_cast<size_t>(g.source)].centre.x;
    for (const char* name : {"1", "2", "3"}) EXPECT_LT(sx, layout.nodes[static_cast<size_t>(g.NodeIndex(name))].centre.x);
    // The orphans lie inside their own frame.
    EXPECT_GT(layout.orphanBottomRight.x, layout.orphanTopLeft.x);
    const auto& x = layout.nodes[static_cast<size_t>(g.NodeIndex("X"))].centre;
    EXPECT_TRUE(x.x >= layout.orphanTopLeft.x && x.x <= layout.orphanBottomRight.x);

    std::string svg;
    ASSERT_TRUE(RenderNetworkGraph(g, "svg", svg, error)) << error;
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(kOrphanCaption), std::string::npos);
    EXPECT_FALSE(RenderNetworkGraph(g, "bmp", svg, error));
}

TEST(NetworkLayout, NetworksBeyondTheLimitAreRefusedWithAMessage) {
    // A chain one segment longer than is drawn.
    NetworkGraph g;
    for (size_t i = 0; i <= kMostDrawnSegments + 1; ++i) {
        GraphNode n;
        n.name = std::to_string(i);
        g.nodes.push_back(n);
    }
    for (size_t i = 0; i <= kMostDrawnSegments; ++i) {
        GraphEdge e;
        e.from = static_cast<int>(i + 1);
        e.to = static_cast<int>(i);
        e.row = static_cast<int>(i + 1);
        g.edges.push_back(e);
    }
    NetworkLayout layout;
    std::string error, svg;
    EXPECT_FALSE(LayoutNetworkGraph(g, layout, error));
    EXPECT_EQ(error, kTooLargeToDrawMessage);
    EXPECT_FALSE(RenderNetworkGraph(g, "svg", svg, error));
    EXPECT_TRUE(svg.empty());
}

// A segment's label sits beside its line: moved up (or down, on the side it
// is on) until its box keeps kLabelGap from the line.
TEST(NetworkLayout, LabelsSitBesideTheirLineNotOnIt) {
    const std::vector<LayoutPoint> line{{0, 100}, {66, 100}, {133, 100}, {200, 100}};
    // 40 x 12 centred 2 above the line: its box reaches 6 + 3 (gap) below its
    // centre, 7 past the line, so it moves up by 7 to y = 91.
    LayoutPoint moved = LabelClearOfLine({100, 98}, {40, 12}, line);
    EXPECT_DOUBLE_EQ(moved.x, 100);
    EXPECT_DOUBLE_EQ(moved.y, 91);
    // Below the line it moves down; clear of it, it stays.
    EXPECT_DOUBLE_EQ(LabelClearOfLine({100, 104}, {40, 12}, line).y, 109);
    EXPECT_DOUBLE_EQ(LabelClearOfLine({100, 80}, {40, 12}, line).y, 80);
    // Beyond the line's ends nothing is in the way.
    EXPECT_DOUBLE_EQ(LabelClearOfLine({300, 100}, {40, 12}, line).y, 100);

    // Laid out by dot: no edge's label box comes nearer its curve than the gap.
    NetworkGraph g = BuildNetworkGraph(Rows(kTangled));
    for (auto& e : g.edges) e.label = "DN100 14.74 l/s";
    NetworkLayout layout;
    std::string error;
    ASSERT_TRUE(LayoutNetworkGraph(g, layout, error)) << error;
    for (size_t i = 0; i < layout.edges.size(); ++i) {
        const EdgePlace& e = layout.edges[i];
        ASSERT_TRUE(e.hasLabel) << i;
        EXPECT_GT(e.labelSize.x, 0);
        const double halfWidth = e.labelSize.x / 2 + kLabelGap - 0.01, halfHeight = e.labelSize.y / 2 + kLabelGap - 0.01;
        for (size_t k = 1; k + 2 < e.curve.size(); k += 3)
            for (int step = 0; step <= 8; ++step) {
                const double t = step / 8.0, u = 1 - t;
                const LayoutPoint& p0 = e.curve[k - 1];
                const double x = u * u * u * p0.x + 3 * u * u * t * e.curve[k].x + 3 * u * t * t * e.curve[k + 1].x +
                                 t * t * t * e.curve[k + 2].x;
                const double y = u * u * u * p0.y + 3 * u * u * t * e.curve[k].y + 3 * u * t * t * e.curve[k + 1].y +
                                 t * t * t * e.curve[k + 2].y;
                EXPECT_FALSE(std::abs(x - e.label.x) < halfWidth && std::abs(y - e.label.y) < halfHeight)
                    << "edge " << i << " label at " << e.label.x << "," << e.label.y << " over its line at " << x << "," << y;
            }
    }
}

TEST(NetworkGraph, NodesAreDrawnAsFirstTypedAndComparedInUpperCase) {
    // "x" and "X" are one node, drawn as it was first typed; the name the
    // calculation compares stays upper-cased.
    NetworkGraph g = BuildNetworkGraph(Rows({{1, {"a\"b", "x"}}, {2, {"X", "Src"}}, {3, {"q1", "A\"B"}}}));
    ASSERT_EQ(g.nodes.size(), 4u);
    const struct {
        const char* name;
        const char* label;
    } expected[] = {{"A\"B", "a\"b"}, {"X", "x"}, {"SRC", "Src"}, {"Q1", "q1"}};
    for (const auto& e : expected) {
        const int n = g.NodeIndex(e.name);
        ASSERT_GE(n, 0) << e.name;
        EXPECT_EQ(g.nodes[static_cast<size_t>(n)].label, e.label);
    }
    EXPECT_EQ(g.nodes[static_cast<size_t>(g.source)].label, "Src");
    EXPECT_EQ(g.edges[static_cast<size_t>(g.EdgeOfRow(3))].state, EdgeState::Branch);
}

TEST(NetworkLayout, LabelsReachTheDrawingExactlyAsTyped) {
    // Graphviz would draw "\N" as the node's own id, "\G" as the graph's name
    // and "\n" as a line end.
    NetworkGraph g = BuildNetworkGraph(Rows({{1, {"\\N{x}", "\\G"}}, {2, {"\\G", "a\\nb"}}, {4, {"\\E", "\\T"}}}));
    g.edges[0].label = "\\L\\H 1";
    std::string svg, error;
    ASSERT_TRUE(RenderNetworkGraph(g, "svg", svg, error)) << error;
    for (const char* text : {">\\N{x}<", ">\\G<", ">a\\nb<", ">\\L\\H 1<", ">\\E<", ">\\T<"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    for (const char* expanded : {">n0{x}<", ">network</text>", ">a<"})
        EXPECT_EQ(svg.find(expanded), std::string::npos) << expanded;
    // The tooltip of the unlinked run names its node with its backslash (and
    // an invisible word joiner after it), not as the node's id.
    EXPECT_NE(svg.find("未找到 \\\xE2\x81\xA0T 接入"), std::string::npos);
    EXPECT_EQ(svg.find("未找到 n"), std::string::npos);
}

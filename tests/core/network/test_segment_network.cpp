/*
 * Tests SegmentNetwork through a minimal kind, LoadKind, whose hooks are plain enough that the
 * network's own checks and walk can be seen in the results. Build must refuse each malformed row
 * set with one exact message. ListChains must order segments into runs, with the main run first.
 * Accumulate must sum loads downstream and hand each segment the largest far-end value arriving at
 * its front. The last test feeds a 100,000-segment chain plus one branch through Build, Accumulate
 * and ListChains.
 */
#include <gtest/gtest.h>

#include "network/segment_network.h"

using namespace vexal;

namespace {

// A minimal kind: the load is column 3; the value passed downstream is the
// far-end value plus the segment's own load, so sums and maxima are visible.
struct LoadKind {
    // Per-segment state: own is the row's load, load is own plus every upstream load, far is the
    // value Compute received, and computed records that Compute ran.
    struct Values {
        double own = 0, load = 0, far = 0;
        bool computed = false;
    };
    using Node = SegmentNode<Values>;
    // Rejects a negative load with a message that uses the segment's row number. This is the
    // kind-specific check in the BuildOutcomes cases.
    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        node.v.own = ReadDouble(row.cells[3]);
        if (node.v.own < 0) {
            error = Format("第 %d 行: 负荷不能小于零!", node.row);
            return false;
        }
        return true;
    }
    // Begin seeds the accumulated load with the segment's own, and Merge adds each incoming
    // segment's total, so loads sum along every path into a junction.
    void Begin(Node& s) { s.v.load = s.v.own; }
    void Merge(Node& s, const Node& in) { s.v.load += in.v.load; }
    // End segments start from 100, so every far value below is 100 plus the loads along some path.
    double StartValue(const Node&) const { return 100; }
    // Returns an error only for a segment whose own load is exactly zero. An empty string means no
    // error.
    std::string EndError(const Node& s) const {
        return s.v.own == 0 ? Format("第 %d 行: 支管末端当量不能为零!", s.row) : std::string();
    }
    // Returns far + own, so the value passed downstream grows by each segment's load, e.g. 132 + 4
    // = 136 at the root below.
    double Compute(Node& s, double far) {
        s.v.far = far;
        s.v.computed = true;
        return far + s.v.own;
    }
};

struct R {
    int row;
    const char* front;
    const char* back;
    // Defaults to "1" so most cases need not give a load.
    const char* load = "1";
};

// Puts front in cell 1, back in cell 2 and load in cell 3, matching what Fill reads.
RowList Rows(std::initializer_list<R> list) {
    RowList rows;
    for (const R& r : list) {
        SegmentRow s;
        s.row = r.row;
        s.cells.Set(1, r.front);
        s.cells.Set(2, r.back);
        s.cells.Set(3, r.load);
        rows.push_back(s);
    }
    return rows;
}

// "front-back" of each listed segment, with "" for the empty row between runs.
std::vector<std::string> Listing(const SegmentNetwork<LoadKind>& net) {
    std::vector<std::string> out;
    // Each run is a list of node indices. An empty string is inserted before every run after the
    // first.
    auto runs = net.ListChains();
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r) out.push_back("");
        for (int s : runs[r]) out.push_back(net.Nodes()[s].front.str() + "-" + net.Nodes()[s].back.str());
    }
    return out;
}

}  // namespace

TEST(SegmentNetwork, BuildOutcomes) {
    struct Case {
        const char* what;
        RowList rows;
        std::string error;
    };
    // Each case must make Build fail with exactly this message. The upper-casing case also carries
    // a load of -1 yet reports the name clash, so the common checks come before Fill.
    const Case cases[] = {
        {"no rows", {}, "请输入数据,再进行计算!"},
        {"only blank rows", Rows({{1, "", "", ""}, {2, "", "", ""}}), "请输入数据,再进行计算!"},
        {"empty front", Rows({{1, "1", "2"}, {3, "", "4"}}), "第 3 行: 前编号不能为空!"},
        {"comma in front", Rows({{1, "1,2", "2"}}), "第 1 行: 前编号字串不能有逗号(,)!"},
        {"empty back", Rows({{2, "1", ""}}), "第 2 行: 后编号不能为空!"},
        {"comma in back", Rows({{1, "1", "2,"}}), "第 1 行: 后编号字串不能有逗号(,)!"},
        {"same after upper-casing", Rows({{4, "a1", "A1", "-1"}}), "第 4 行: 前后编号字串不能相同!"},
        {"kind check after the common ones", Rows({{1, "1", "2", "-1"}}), "第 1 行: 负荷不能小于零!"},
        {"run joins nowhere", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "5", "6"}, {4, "6", "9"}}),
         "第 4 行: 系统中前编号未找到 9 接入节点！"},
        {"branch entered before the main line",
         Rows({{1, "5", "6"}, {2, "6", "2"}, {3, "1", "2"}, {4, "2", "3"}}),
         "第 4 行: 系统中前编号未找到 3 接入节点！"},
        {"fourth pipe into one node",
         Rows({{1, "1", "2"}, {2, "2", "3"}, {4, "7", "2"}, {6, "8", "2"}, {8, "9", "10"}, {9, "10", "2"}}),
         "第 9 行: 系统中节点 2 不能超过三个支管接入！"},
        {"interrupted run cannot continue later",
         Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "5", "6"}, {4, "7", "8"}, {5, "6", "2"}}),
         "第 3 行: 系统中前编号未找到 6 接入节点！"},
        {"1 and 01 are different nodes", Rows({{1, "1", "2"}, {2, "5", "01"}}),
         "第 2 行: 系统中前编号未找到 01 接入节点！"},
        // A node of a tree has one way out; a second segment leaving it forks the flow.
        {"fork after the main line", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "2", "4", "50"}}),
         "第 3 行: 系统中节点 2 已是第 2 行的前编号, 不能有两个出流管段！"},
        {"fork at the far end", Rows({{1, "1", "2"}, {2, "1", "5"}}),
         "第 2 行: 系统中节点 1 已是第 1 行的前编号, 不能有两个出流管段！"},
        {"the same row twice", Rows({{1, "1", "2"}, {3, "1", "2"}}),
         "第 3 行: 系统中节点 1 已是第 1 行的前编号, 不能有两个出流管段！"},
        {"fork by a branch", Rows({{1, "1", "2"}, {2, "2", "3"}, {4, "7", "2"}, {5, "7", "1"}}),
         "第 5 行: 系统中节点 7 已是第 4 行的前编号, 不能有两个出流管段！"},
        {"two-segment loop", Rows({{1, "1", "2"}, {2, "2", "1"}}), "第 2 行: 系统中节点 1 构成环路！"},
        {"three-segment loop", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "1"}}),
         "第 3 行: 系统中节点 1 构成环路！"},
        {"run passes a node twice", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "2"}, {4, "2", "4"}}),
         "第 3 行: 系统中节点 2 构成环路！"},
        {"branch joins its own run",
         Rows({{1, "1", "2"}, {2, "2", "3"}, {4, "5", "6"}, {5, "6", "7"}, {6, "7", "5"}}),
         "第 6 行: 系统中节点 5 构成环路！"},
        {"outlet flows on into a branch", Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "7", "1"}, {4, "3", "7"}}),
         "第 2 行: 系统中节点 3 构成环路！"},
    };
    for (const auto& c : cases) {
        // A fresh kind and network for each case, so no state carries between cases.
        LoadKind kind;
        SegmentNetwork<LoadKind> net(kind);
        EXPECT_FALSE(net.Build(c.rows)) << c.what;
        EXPECT_EQ(net.Error(), c.error) << c.what;
    }
}

TEST(SegmentNetwork, OneRunListsInOrder) {
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    ASSERT_TRUE(net.Build(Rows({{1, "1", "2"}, {2, "2", "3"}, {3, "3", "4"}}))) << net.Error();
    // The root is the last segment of the single run, 3-4, whose front is "3".
    EXPECT_EQ(net.Nodes()[net.Root()].front, "3");
    EXPECT_EQ(Listing(net), (std::vector<std::string>{"1-2", "2-3", "3-4"}));
    EXPECT_EQ(ResultRowNumbers(net.ListChains()), (std::vector<int>{1, 2, 3}));
}

TEST(SegmentNetwork, BranchJoinsAndListsAfterAnEmptyRow) {
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    // Lower-case names, a blank grid row between the runs.
    ASSERT_TRUE(net.Build(Rows({{1, "a1", "2"}, {2, "2", "3"}, {3, "", "", ""}, {4, "5", "6"}, {5, "6", "2"}})));
    const auto& root = net.Nodes()[net.Root()];
    EXPECT_EQ(root.front, "2");
    ASSERT_NE(root.branch1, kNoSegment);
    EXPECT_EQ(net.Nodes()[root.branch1].row, 5);
    // Names come back upper-cased ("A1"), and the blank row is left out of the listing.
    EXPECT_EQ(Listing(net), (std::vector<std::string>{"A1-2", "2-3", "", "5-6", "6-2"}));
    EXPECT_EQ(ResultRowNumbers(net.ListChains()), (std::vector<int>{1, 2, 4, 5}));
    // The blank row takes no node index, so index 3 is 6-2 and index 2 is 5-6.
    EXPECT_EQ(net.Nodes()[3].upstream, 2) << "6-2 continues 5-6";
}

TEST(SegmentNetwork, AccumulateSumsLoadsAndPassesTheLargestValue) {
    // Main line 1-2-3-4; branch 5-6-2 (two segments) and branch 7-3.
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    ASSERT_TRUE(net.Build(Rows({{1, "1", "2", "1"}, {2, "2", "3", "2"}, {3, "3", "4", "4"},
                                {5, "5", "6", "8"}, {6, "6", "2", "16"}, {8, "7", "3", "32"}})));
    double root = net.Accumulate();
    EXPECT_EQ(net.Error(), "");
    const auto& n = net.Nodes();
    // Segment 2-3 sums its own 2, 1-2's 1 and the branch's 8 + 16, giving 27. Segment 3-4 then
    // adds 27 and 7-3's 32 to its own 4.
    EXPECT_DOUBLE_EQ(n[1].v.load, 2 + 1 + 8 + 16);          // 2-3 gets 1-2 and the 5-6-2 run
    EXPECT_DOUBLE_EQ(n[2].v.load, 4 + 27 + 32);              // 3-4 gets 2-3 and 7-3
    // Far-end values: end segments start at 100; a junction takes the largest incoming.
    EXPECT_DOUBLE_EQ(n[1].v.far, std::max(100.0 + 1, 100.0 + 8 + 16));
    // At node 3, 2-3 gives 124 + 2 = 126 and 7-3 gives 100 + 32 = 132, so 3-4 receives 132 and
    // returns 136.
    EXPECT_DOUBLE_EQ(n[2].v.far, std::max(124.0 + 2, 100.0 + 32));
    EXPECT_DOUBLE_EQ(root, 132 + 4);
    EXPECT_EQ(Listing(net), (std::vector<std::string>{"1-2", "2-3", "3-4", "", "5-6", "6-2", "", "7-3"}));
}

TEST(SegmentNetwork, ZeroLoadAtAnEndIsReportedAfterTheWholeWalk) {
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    ASSERT_TRUE(net.Build(Rows({{1, "1", "2", ""}, {2, "2", "3"}, {4, "5", "2", "0"}, {5, "7", "2", "1"}})));
    net.Accumulate();
    EXPECT_EQ(net.Error(), "第 4 行: 支管末端当量不能为零!") << "the last such segment visited";
    // Index 3 is row 5 (7-2), which is still computed after row 4 was refused.
    EXPECT_TRUE(net.Nodes()[3].v.computed) << "the walk went on after the first refusal";
}

TEST(SegmentNetwork, RunJoiningTheFirstSegmentOfAnotherRunIsIncluded) {
    // 9-1 joins 1-2, which has no upstream: its load must not be lost.
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    ASSERT_TRUE(net.Build(Rows({{1, "1", "2", "1"}, {2, "2", "3", "1"}, {3, "9", "1", "5"}})));
    net.Accumulate();
    EXPECT_EQ(net.Error(), "");
    // Segment 2-3 holds its own 1, 1-2's 1 and 9-1's 5, giving 7.
    EXPECT_DOUBLE_EQ(net.Nodes()[1].v.load, 7);
    EXPECT_EQ(Listing(net), (std::vector<std::string>{"1-2", "2-3", "", "9-1"}));
}

TEST(SegmentNetwork, LongChainsDoNotOverflowTheStack) {
    const int n = 100000;
    RowList rows;
    // Segment i runs from node i to node i + 1, each with load 1.
    for (int i = 1; i <= n; ++i) {
        SegmentRow r;
        r.row = i;
        r.cells.Set(1, std::to_string(i));
        r.cells.Set(2, std::to_string(i + 1));
        r.cells.Set(3, "1");
        rows.push_back(std::move(r));
    }
    // A branch joining the far end of the chain.
    SegmentRow b;
    b.row = n + 2;
    b.cells.Set(1, "X");
    // Branch X-2 joins at node 2. Both it and 1-2 hand 101 to 2-3, so the root value stays 100 + n
    // while the total load becomes n + 1.
    b.cells.Set(2, "2");
    b.cells.Set(3, "1");
    rows.push_back(b);
    LoadKind kind;
    SegmentNetwork<LoadKind> net(kind);
    ASSERT_TRUE(net.Build(rows)) << net.Error();
    EXPECT_DOUBLE_EQ(net.Accumulate(), 100.0 + n);
    EXPECT_DOUBLE_EQ(net.Nodes()[net.Root()].v.load, n + 1);
    auto runs = net.ListChains();
    // Exactly two runs: the chain of n segments, then the single-segment branch.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), static_cast<size_t>(n));
}

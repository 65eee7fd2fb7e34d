#include "drawing/network_graph.h"

#include <unordered_map>

#include "project/problem_sink.h"
#include "drawing/drawing_families.h"
#include "network/segment_network.h"
#include "project/manage_data.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Links only: the drawing reads no values while building.
struct TopologyKind {
    struct Values {};
    bool Fill(const SegmentRow&, SegmentNode<Values>&, std::string&) { return true; }
};

using TopologyNetwork = SegmentNetwork<TopologyKind>;

// Column (1-based) whose caption starts with `start`; 0 when none does.
int ColumnOf(const std::vector<std::string>& captions, std::string_view start) {
    for (size_t i = 0; i < captions.size(); ++i)
        if (std::string_view(captions[i]).substr(0, start.size()) == start) return static_cast<int>(i) + 1;
    return 0;
}

// A result cell as a number; 0 for a blank or unusable one.
double CellValue(const SegmentRow& r, int column) {
    if (column <= 0) return 0;
    return CheckedNumber(r.cells[static_cast<size_t>(column)]);
}

// Segments of the tree from the root, each after the segment it feeds.
std::vector<int> TreeOrder(const TopologyNetwork& net) {
    std::vector<int> order;
    if (net.Root() == kNoSegment) return order;
    order.push_back(net.Root());
    for (size_t k = 0; k < order.size(); ++k) {
        int in[3], count;
        net.Incoming(net.Nodes()[static_cast<size_t>(order[k])], in, count);
        for (int c = 0; c < count; ++c) order.push_back(in[c]);
    }
    return order;
}

// The critical path as segment indexes from the root outwards. `weight` of a
// segment is what the rule maximises: the near-end pressure (pressure rule,
// chosen step by step) or the length (gravity rule, summed to the far end).
std::vector<int> CriticalPath(const TopologyNetwork& net, const std::vector<int>& order, CriticalRule rule,
                              const std::vector<double>& weight) {
    const auto& nodes = net.Nodes();
    std::vector<double> best(nodes.size(), 0);  // what choosing a segment is worth
    if (rule == CriticalRule::Pressure) {
        best = weight;
    } else {
        for (size_t k = order.size(); k-- > 0;) {
            const int s = order[k];
            int in[3], count;
            net.Incoming(nodes[static_cast<size_t>(s)], in, count);
            double far = 0;
            for (int c = 0; c < count; ++c) far = std::max(far, best[static_cast<size_t>(in[c])]);
            best[static_cast<size_t>(s)] = weight[static_cast<size_t>(s)] + far;
        }
    }
    std::vector<int> path;
    for (int s = net.Root(); s != kNoSegment && path.size() < nodes.size();) {
        path.push_back(s);
        int in[3], count;
        net.Incoming(nodes[static_cast<size_t>(s)], in, count);
        int next = kNoSegment;
        // On a tie the later incoming segment wins, as in the calculation's walk.
        for (int c = 0; c < count; ++c)
            if (next == kNoSegment || best[static_cast<size_t>(in[c])] >= best[static_cast<size_t>(next)]) next = in[c];
        s = next;
    }
    return path;
}

struct Built {
    NetworkGraph graph;
    TopologyNetwork* net = nullptr;
    std::vector<int> order;
    std::unordered_map<int, int> edgeOfSegment;
};

}  // namespace

int NetworkGraph::NodeIndex(const std::string& name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

int NetworkGraph::EdgeOfRow(int row) const {
    for (size_t i = 0; i < edges.size(); ++i)
        if (edges[i].row == row) return static_cast<int>(i);
    return -1;
}

std::vector<int> NetworkGraph::CriticalRows() const {
    // Critical edges form one path; walk it from the far end to the source.
    std::vector<int> rows;
    std::vector<int> intoNode(nodes.size(), -1);  // critical edge arriving at a node
    std::vector<bool> leaves(nodes.size(), false);
    for (size_t e = 0; e < edges.size(); ++e) {
        if (!edges[e].critical) continue;
        intoNode[static_cast<size_t>(edges[e].to)] = static_cast<int>(e);
        leaves[static_cast<size_t>(edges[e].from)] = true;
    }
    int start = -1;
    for (size_t e = 0; e < edges.size(); ++e)
        if (edges[e].critical && intoNode[static_cast<size_t>(edges[e].from)] < 0) start = static_cast<int>(e);
    for (int e = start; e >= 0 && rows.size() < edges.size();) {
        rows.push_back(edges[static_cast<size_t>(e)].row);
        const int next = edges[static_cast<size_t>(e)].to;
        e = -1;
        for (size_t k = 0; k < edges.size(); ++k)
            if (edges[k].critical && edges[k].from == next) e = static_cast<int>(k);
    }
    return rows;
}

namespace {

NetworkGraph BuildGraph(const RowList& rows, TopologyNetwork& net, std::unordered_map<int, int>& edgeOfSegment) {
    NetworkGraph g;
    ProblemSink sink;
    {
        CollectProblems collecting(sink);
        net.Build(rows);
    }
    std::unordered_map<std::string, int> index;
    // A node is known by its upper-cased name and drawn as first typed.
    auto nodeOf = [&](std::string_view typed) {
        std::string name = UpperAscii(typed);
        auto [it, fresh] = index.try_emplace(name, static_cast<int>(g.nodes.size()));
        if (fresh) g.nodes.push_back({std::move(name), std::string(typed)});
        return it->second;
    };
    // Problems by row, so each drawn segment can say why it is not linked.
    std::unordered_map<int, std::string> problemOfRow;
    for (const Problem& p : sink.Problems()) problemOfRow.try_emplace(p.row, p.message);

    const auto& segs = net.Nodes();
    std::unordered_map<int, int> segmentOfRow;
    for (size_t s = 0; s < segs.size(); ++s) segmentOfRow[segs[s].row] = static_cast<int>(s);
    std::vector<char> linked(segs.size(), 0), main(segs.size(), 0);
    for (int s : TreeOrder(net)) linked[static_cast<size_t>(s)] = 1;
    for (int s = net.Root(); s != kNoSegment; s = segs[static_cast<size_t>(s)].upstream) main[static_cast<size_t>(s)] = 1;
    std::vector<int> edgeOf(segs.size(), -1);  // edge index of each segment

    for (const SegmentRow& r : rows) {
        if (r.cells[1].empty() || r.cells[2].empty()) continue;  // nothing to draw between
        GraphEdge e;
        e.from = nodeOf(r.cells[1]);
        e.to = nodeOf(r.cells[2]);
        e.row = r.row;
        auto seg = segmentOfRow.find(r.row);
        if (seg == segmentOfRow.end()) {
            e.state = EdgeState::Refused;
        } else {
            const size_t s = static_cast<size_t>(seg->second);
            e.state = main[s] ? EdgeState::Main : linked[s] ? EdgeState::Branch : EdgeState::Unlinked;
            edgeOfSegment[seg->second] = edgeOf[s] = static_cast<int>(g.edges.size());
            // A run's rows come in grid order: the segment further out is drawn already.
            if (const int up = segs[s].upstream; up != kNoSegment) e.upstream = edgeOf[static_cast<size_t>(up)];
        }
        if (e.state != EdgeState::Main && e.state != EdgeState::Branch) {
            auto p = problemOfRow.find(r.row);
            if (p != problemOfRow.end()) e.problem = p->second;
        }
        g.edges.push_back(std::move(e));
    }
    // A run that joins nothing carries its "未找到" message on its last
    // segment; the rest of the run says the same.
    std::vector<int> down(segs.size(), kNoSegment);
    for (size_t k = 0; k < segs.size(); ++k)
        if (segs[k].upstream != kNoSegment) down[static_cast<size_t>(segs[k].upstream)] = static_cast<int>(k);
    for (auto& e : g.edges) {
        if (e.state != EdgeState::Unlinked || !e.problem.empty()) continue;
        int s = segmentOfRow[e.row];
        for (size_t steps = 0; down[static_cast<size_t>(s)] != kNoSegment && steps < segs.size(); ++steps)
            s = down[static_cast<size_t>(s)];
        auto p = problemOfRow.find(segs[static_cast<size_t>(s)].row);
        if (p != problemOfRow.end()) e.problem = p->second;
    }
    if (net.Root() != kNoSegment) {
        // Nothing may leave the source: a segment that does closes the
        // network on itself, which the build reports on the main line's end.
        const auto& root = segs[static_cast<size_t>(net.Root())];
        auto loop = problemOfRow.find(root.row);
        for (auto& e : g.edges)
            if (g.nodes[static_cast<size_t>(e.from)].name == root.back) {
                e.state = EdgeState::Refused;
                if (loop != problemOfRow.end()) e.problem = loop->second;
            }
    }
    std::vector<char> touched(g.nodes.size(), 0);
    for (const auto& e : g.edges)
        if (e.state == EdgeState::Main || e.state == EdgeState::Branch)
            touched[static_cast<size_t>(e.from)] = touched[static_cast<size_t>(e.to)] = 1;
    for (size_t n = 0; n < g.nodes.size(); ++n) g.nodes[n].orphan = !touched[n];
    if (net.Root() != kNoSegment) {
        g.source = index[segs[static_cast<size_t>(net.Root())].back.str()];
        g.nodes[static_cast<size_t>(g.source)].source = true;
    }
    return g;
}

}  // namespace

namespace {

// A system whose rows are pipes of a looped network, not runs of a tree;
// its supply node's name (upper-cased) in `supply`.
bool IsLoopNetwork(const CManageData& system, std::string& supply) {
    const int type = system.FindKey("NetType"), node = system.FindKey("SupplyNode");
    if (type < 0 || node < 0 || system.GetKeyText(static_cast<size_t>(type)) != "1") return false;
    supply = UpperAscii(system.GetKeyText(static_cast<size_t>(node)));
    return true;
}

// Every row with two node names is a pipe; nothing is refused or critical
// (a loop has no single path from the supply).
NetworkGraph LoopGraph(const RowList& rows, const std::string& supply) {
    NetworkGraph g;
    std::unordered_map<std::string, int> index;
    // Compared upper-cased, drawn as first typed, as in a tree.
    auto nodeOf = [&](std::string_view typed) {
        const std::string name = UpperAscii(typed);
        auto [it, fresh] = index.try_emplace(name, static_cast<int>(g.nodes.size()));
        if (fresh) {
            GraphNode n;
            n.name = name;
            n.label = std::string(typed);
            g.nodes.push_back(std::move(n));
        }
        return it->second;
    };
    for (const SegmentRow& r : rows) {
        if (r.cells[1].empty() || r.cells[2].empty()) continue;
        GraphEdge e;
        e.from = nodeOf(r.cells[1]);
        e.to = nodeOf(r.cells[2]);
        e.row = r.row;
        g.edges.push_back(std::move(e));
    }
    auto s = index.find(supply);
    if (s != index.end()) {
        g.source = s->second;
        g.nodes[static_cast<size_t>(g.source)].source = true;
    }
    return g;
}

}  // namespace

NetworkGraph BuildNetworkGraph(const RowList& rows) {
    TopologyKind kind;
    TopologyNetwork net(kind);
    std::unordered_map<int, int> edgeOfSegment;
    return BuildGraph(rows, net, edgeOfSegment);
}

NetworkGraph SystemGraph(const CManageData& system) {
    const RowList& rows = system.Rows();
    TopologyKind kind;
    TopologyNetwork net(kind);
    std::unordered_map<int, int> edgeOfSegment;
    std::string supply;
    const bool loop = IsLoopNetwork(system, supply);
    NetworkGraph g = loop ? LoopGraph(rows, supply) : BuildGraph(rows, net, edgeOfSegment);
    const bool result = !UsesInputRows(system.GetRole());
    if (!result) {
        for (auto& e : g.edges) e.label = Format("第%d行", e.row);
        return g;
    }
    const std::vector<std::string> captions = system.Captions(system.m_nManageType);
    const int dn = ColumnOf(captions, kDnCaption);
    const int flow = ColumnOf(captions, kFlowCaption);
    std::unordered_map<int, const SegmentRow*> rowOf;
    for (const SegmentRow& r : rows) rowOf[r.row] = &r;
    // The flow's unit is the one its caption names: "流量\n(kg/min)" -> "kg/min".
    std::string unit;
    if (flow) {
        const std::string& caption = captions[static_cast<size_t>(flow - 1)];
        const size_t open = caption.find('('), close = caption.rfind(')');
        if (open != std::string::npos && close != std::string::npos && close > open)
            unit = caption.substr(open + 1, close - open - 1);
    }
    for (auto& e : g.edges) {
        const SegmentRow& r = *rowOf[e.row];
        std::string label;
        if (dn && !r.cells[static_cast<size_t>(dn)].empty()) label = "DN" + std::string(r.cells[static_cast<size_t>(dn)]);
        if (flow && !r.cells[static_cast<size_t>(flow)].empty()) {
            if (!label.empty()) label += ' ';
            label += r.cells[static_cast<size_t>(flow)];
            // A space between number and unit: "1.31 l/s" cannot read as "1.311/s".
            if (!unit.empty()) {
                label += ' ';
                label += unit;
            }
        }
        e.label = label;
        if (loop && flow) {
            const double q = CellValue(r, flow);
            e.flow = q > 0 ? 1 : q < 0 ? -1 : 0;
        }
    }
    if (loop) return g;
    const NetworkDrawingEntry* entry = DrawingEntryOf(system.m_nManageType);
    if (!entry || net.Root() == kNoSegment) return g;
    CriticalRule rule = entry->rule;
    int column = rule == CriticalRule::Pressure ? ColumnOf(captions, kNearPressureCaption) : 0;
    if (column == 0) {  // no pressures (e.g. a heat-loss result): the longest path
        rule = CriticalRule::Gravity;
        column = ColumnOf(captions, kLengthCaption);
    }
    const auto& segs = net.Nodes();
    std::vector<double> weight(segs.size(), 1);
    if (column)
        for (size_t s = 0; s < segs.size(); ++s) weight[s] = CellValue(*rowOf[segs[s].row], column);
    for (int s : CriticalPath(net, TreeOrder(net), rule, weight)) {
        GraphEdge& e = g.edges[static_cast<size_t>(edgeOfSegment[s])];
        e.critical = true;
        g.nodes[static_cast<size_t>(e.from)].critical = g.nodes[static_cast<size_t>(e.to)].critical = true;
    }
    return g;
}

}  // namespace vexal

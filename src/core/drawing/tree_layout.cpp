#include "drawing/tree_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "drawing/drawing_sheet.h"

namespace vexal {
namespace {

// Sizes in points, as the renderers take them: names 10 pt, segment labels 9.
constexpr double kNodeFont = 10;
constexpr double kEdgeFont = 9;
constexpr double kLineHeight = 1.3;   // a label's box height per point of font
constexpr double kSlant = 14;         // how far across a branch turns off its node
constexpr double kPad = 4;            // between a label and the ends of its segment
constexpr double kShortestRun = 36;   // no segment is drawn shorter
constexpr double kBlockGap = 6;       // between neighbouring subtrees
constexpr double kMargin = 12;
constexpr double kApartGap = 24;      // between the tree and the frame of what is drawn apart
constexpr double kFramePad = 8;
constexpr double kCaptionRoom = 16;   // above what is drawn apart, for the frame's caption
constexpr double kSourceRadius = 6;
constexpr double kNodeRadius = 3;

struct Box {
    double w = 0, h = 0;
};

Box TextBox(const std::string& text, double font) {
    if (text.empty()) return {};
    return {TextWidth(text, font), font * kLineHeight};
}

bool Linked(const GraphEdge& e) { return e.state == EdgeState::Main || e.state == EdgeState::Branch; }

// One level of a subtree's outline: how far it reaches above and below, in
// the column of that level.
struct Level {
    double top = 0, bottom = 0;
};

// The outline of a subtree, level by level: the deepest level first, the
// subtree's own root last, so that adding a parent is a push_back and two
// outlines of the same root level line up from their backs. `shift` is added
// to every value, so moving a subtree costs nothing.
struct Outline {
    std::vector<Level> levels;
    double shift = 0;
};

// How far down `lower` must move to clear `upper` by kBlockGap, over the
// levels both have: O(the shallower of the two).
double DownToClear(const Outline& upper, const Outline& lower) {
    const size_t n = std::min(upper.levels.size(), lower.levels.size());
    double need = -std::numeric_limits<double>::infinity();
    for (size_t k = 1; k <= n; ++k) {
        const Level& a = upper.levels[upper.levels.size() - k];
        const Level& b = lower.levels[lower.levels.size() - k];
        need = std::max(need, (a.bottom + upper.shift) + kBlockGap - (b.top + lower.shift));
    }
    return n ? need : 0;
}

// `other` merged into `into`, both of the same root level: the shallower
// outline is folded into the deeper one, so the cost is the shallower's size
// and a whole layout stays linear in its nodes.
void Absorb(Outline& into, Outline&& other) {
    if (other.levels.size() > into.levels.size()) std::swap(into, other);
    const size_t n = other.levels.size();
    const double d = other.shift - into.shift;
    for (size_t k = 1; k <= n; ++k) {
        Level& a = into.levels[into.levels.size() - k];
        const Level& b = other.levels[other.levels.size() - k];
        a.top = std::min(a.top, b.top + d);
        a.bottom = std::max(a.bottom, b.bottom + d);
    }
    other.levels = {};
}

struct Bounds {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    void Take(double x, double y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    void Take(LayoutPoint centre, Box b) {
        Take(centre.x - b.w / 2, centre.y - b.h / 2);
        Take(centre.x + b.w / 2, centre.y + b.h / 2);
    }
    bool Empty() const { return minX > maxX; }
};

class TreePlacer {
public:
    TreePlacer(const NetworkGraph& graph, NetworkLayout& layout)
        : g_(graph), out_(layout), n_(graph.nodes.size()), parentEdge_(n_, -1), children_(n_), x_(n_, 0), y_(n_, 0) {
        nodeBox_.reserve(n_);
        for (const auto& node : g_.nodes) nodeBox_.push_back(TextBox(node.label, kNodeFont));
    }

    bool Run() {
        if (!LinkTree()) return false;
        LinkApart();
        out_ = NetworkLayout{};
        out_.nodes.resize(n_);
        out_.edges.resize(g_.edges.size());
        Bounds tree;
        if (g_.source >= 0 && !g_.nodes[static_cast<size_t>(g_.source)].orphan)
            tree = PlaceBlock({g_.source}, 0);
        std::vector<int> apart;
        for (size_t v = 0; v < n_; ++v)
            if (g_.nodes[v].orphan && parentEdge_[v] < 0) apart.push_back(static_cast<int>(v));
        if (!apart.empty()) {
            const double top = tree.Empty() ? 0 : tree.maxY + kApartGap + kCaptionRoom;
            Bounds b = PlaceBlock(apart, top);
            b.maxX = std::max(b.maxX, b.minX + TextWidth(kOrphanCaption, kNodeFont));
            out_.orphanTopLeft = {b.minX - kFramePad, b.minY - kFramePad - kCaptionRoom};
            out_.orphanBottomRight = {b.maxX + kFramePad, b.maxY + kFramePad};
        }
        DrawOtherEdges();
        Frame();
        return true;
    }

private:
    // The linked segments as a tree from the source: each node's one way
    // towards the source, its children in grid order. False when they are
    // not one tree (a node with two ways out, a loop, a part the source does
    // not reach).
    bool LinkTree() {
        size_t linkedNodes = 0;
        for (size_t e = 0; e < g_.edges.size(); ++e) {
            const GraphEdge& edge = g_.edges[e];
            if (!Linked(edge)) continue;
            const auto child = static_cast<size_t>(edge.from);
            if (edge.from == edge.to || parentEdge_[child] >= 0 || edge.from == g_.source) return false;
            parentEdge_[child] = static_cast<int>(e);
            children_[static_cast<size_t>(edge.to)].push_back(edge.from);
            ++linkedNodes;
        }
        if (linkedNodes == 0) return true;
        if (g_.source < 0) return false;
        // Every node with a way out must be reached from the source.
        size_t reached = 0;
        std::vector<int> stack{g_.source};
        while (!stack.empty() && reached <= linkedNodes) {
            const int v = stack.back();
            stack.pop_back();
            ++reached;
            for (int c : children_[static_cast<size_t>(v)]) stack.push_back(c);
        }
        return reached == linkedNodes + 1;
    }

    // What is drawn apart, as trees of their own: each segment between two
    // nodes apart links its 前编号 under its 后编号 unless that node already
    // has its way out or the link would close a loop.
    void LinkApart() {
        std::vector<int> group(n_);
        std::iota(group.begin(), group.end(), 0);
        auto find = [&](int v) {
            while (group[static_cast<size_t>(v)] != v) {
                group[static_cast<size_t>(v)] = group[static_cast<size_t>(group[static_cast<size_t>(v)])];
                v = group[static_cast<size_t>(v)];
            }
            return v;
        };
        for (size_t e = 0; e < g_.edges.size(); ++e) {
            const GraphEdge& edge = g_.edges[e];
            const auto from = static_cast<size_t>(edge.from), to = static_cast<size_t>(edge.to);
            if (Linked(edge) || !g_.nodes[from].orphan || !g_.nodes[to].orphan || parentEdge_[from] >= 0) continue;
            const int a = find(edge.from), b = find(edge.to);
            if (a == b) continue;
            group[static_cast<size_t>(a)] = b;
            parentEdge_[from] = static_cast<int>(e);
            children_[to].push_back(edge.from);
        }
    }

    // The child that carries its parent's run on straight: the segment
    // further out on the same run, else the first in grid order.
    size_t StraightChild(int v) const {
        const auto& kids = children_[static_cast<size_t>(v)];
        const int in = parentEdge_[static_cast<size_t>(v)];
        if (in >= 0) {
            const int up = g_.edges[static_cast<size_t>(in)].upstream;
            for (size_t k = 0; k < kids.size(); ++k)
                if (parentEdge_[static_cast<size_t>(kids[k])] == up) return k;
        }
        return 0;
    }

    double Radius(size_t v) const { return g_.nodes[v].source ? kSourceRadius : kNodeRadius; }
    Box EdgeBox(int e) const { return e < 0 ? Box{} : TextBox(g_.edges[static_cast<size_t>(e)].label, kEdgeFont); }

    // Lays out the trees under `roots` (stacked downwards in order) with
    // their top at `top`; the block's bounds. The roots stand in the first
    // column, each level of depth in a column as wide as its labels need.
    Bounds PlaceBlock(const std::vector<int>& roots, double top) {
        // Breadth-first: parents before children, depth by depth.
        std::vector<int> order(roots);
        std::vector<int> depth;
        depth.assign(roots.size(), 0);
        for (size_t k = 0; k < order.size(); ++k)
            for (int c : children_[static_cast<size_t>(order[k])]) {
                order.push_back(c);
                depth.push_back(depth[k] + 1);
            }
        // Column positions: room for the segment's label over its run and
        // the node's name under it, beside the branch's turn.
        const int deepest = depth.empty() ? 0 : depth.back();
        std::vector<double> column(static_cast<size_t>(deepest) + 1, 0);
        for (size_t k = 0; k < order.size(); ++k) {
            const auto v = static_cast<size_t>(order[k]);
            const double names = nodeBox_[v].w + 2 * kPad;
            double& c = column[static_cast<size_t>(depth[k])];
            c = depth[k] == 0 ? std::max(c, names) : std::max({c, kShortestRun, kSlant + names, kSlant + EdgeBox(parentEdge_[v]).w + 2 * kPad});
        }
        std::vector<double> columnX(column.size());
        for (size_t d = 0; d < column.size(); ++d) columnX[d] = (d ? columnX[d - 1] : kMargin) + column[d];

        // Up and down from each node's centre: its incoming segment's label
        // above the line, its name below.
        auto above = [&](size_t v) { return std::max(Radius(v), EdgeBox(parentEdge_[v]).h + kLabelGap); };
        auto below = [&](size_t v) { return std::max(Radius(v), nodeBox_[v].h + kLabelGap); };

        // Deepest first: each subtree's outline from its children's, each
        // child's offset from its parent. The straight child stays level with
        // its parent; the children before it in grid order go above it, those
        // after it below, each pushed just clear of what is placed already.
        std::vector<double> offset(n_, 0);
        std::vector<Outline> outline(n_);
        auto stack = [&](const std::vector<int>& kids, size_t straight, Outline& acc) {
            if (kids.empty()) return;
            acc = std::move(outline[static_cast<size_t>(kids[straight])]);
            for (size_t k = straight; k-- > 0;) {
                Outline& o = outline[static_cast<size_t>(kids[k])];
                const double move = -DownToClear(o, acc);  // acc below o, so o moves up
                offset[static_cast<size_t>(kids[k])] = move;
                o.shift += move;
                Absorb(acc, std::move(o));
            }
            for (size_t k = straight + 1; k < kids.size(); ++k) {
                Outline& o = outline[static_cast<size_t>(kids[k])];
                const double move = DownToClear(acc, o);
                offset[static_cast<size_t>(kids[k])] = move;
                o.shift += move;
                Absorb(acc, std::move(o));
            }
        };
        for (size_t k = order.size(); k-- > 0;) {
            const int v = order[k];
            Outline acc;
            stack(children_[static_cast<size_t>(v)], StraightChild(v), acc);
            const auto u = static_cast<size_t>(v);
            // A node's level also holds its branches' turns, which leave it
            // in its own column: nothing of a neighbour may slip in between.
            const auto& kids = children_[u];
            double top = -above(u), bottom = below(u);
            if (!kids.empty()) {
                top = std::min(top, offset[static_cast<size_t>(kids.front())]);
                bottom = std::max(bottom, offset[static_cast<size_t>(kids.back())]);
            }
            acc.levels.push_back({top - acc.shift, bottom - acc.shift});
            outline[u] = std::move(acc);
        }
        Outline all;
        stack(roots, 0, all);
        double firstTop = 0;  // the block's top, relative to its first root
        for (const Level& l : all.levels) firstTop = std::min(firstTop, l.top + all.shift);

        Bounds b;
        for (size_t k = 0; k < order.size(); ++k) {
            const auto v = static_cast<size_t>(order[k]);
            const int in = parentEdge_[v];
            const double parentY = k < roots.size() ? top - firstTop : y_[static_cast<size_t>(g_.edges[static_cast<size_t>(in)].to)];
            y_[v] = parentY + offset[v];
            x_[v] = columnX[static_cast<size_t>(depth[k])];
            NodePlace& place = out_.nodes[v];
            place.centre = {x_[v], y_[v]};
            place.label = {x_[v] - kPad - nodeBox_[v].w / 2, y_[v] + kLabelGap + nodeBox_[v].h / 2};
            b.Take(x_[v] - Radius(v), y_[v] - above(v));
            b.Take(x_[v] + Radius(v), y_[v] + below(v));
            b.Take(place.label, nodeBox_[v]);
            if (k >= roots.size()) TreeEdge(in);
        }
        return b;
    }

    // A tree segment from its parent to its child: level, or turning off at
    // the parent and running level into the child; its label over the level run.
    void TreeEdge(int e) {
        const GraphEdge& edge = g_.edges[static_cast<size_t>(e)];
        const LayoutPoint p{x_[static_cast<size_t>(edge.to)], y_[static_cast<size_t>(edge.to)]};
        const LayoutPoint c{x_[static_cast<size_t>(edge.from)], y_[static_cast<size_t>(edge.from)]};
        EdgePlace& place = out_.edges[static_cast<size_t>(e)];
        LayoutPoint runStart = p;
        if (p.y != c.y) {
            runStart = {p.x + kSlant, c.y};
            Straight(place.curve, p, runStart);
        }
        Straight(place.curve, runStart, c);
        SetLabel(place, edge, {(runStart.x + c.x) / 2, c.y});
    }

    void SetLabel(EdgePlace& place, const GraphEdge& edge, LayoutPoint onLine) {
        if (edge.label.empty()) return;
        const Box box = TextBox(edge.label, kEdgeFont);
        place.labelSize = {box.w, box.h};
        place.label = {onLine.x, onLine.y - kLabelGap - box.h / 2};
        place.hasLabel = true;
    }

    // A straight piece as a cubic one, as the renderers take every curve.
    static void Straight(std::vector<LayoutPoint>& curve, LayoutPoint a, LayoutPoint b) {
        if (curve.empty()) curve.push_back(a);
        curve.push_back({a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3});
        curve.push_back({a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3});
        curve.push_back(b);
    }

    // The segments outside the trees (refused ones, a second link between
    // nodes drawn apart): straight from node to node, over whatever lies
    // between, as they join nothing; a segment from a node to itself as a loop.
    void DrawOtherEdges() {
        for (size_t e = 0; e < g_.edges.size(); ++e) {
            EdgePlace& place = out_.edges[e];
            if (!place.curve.empty()) continue;
            const GraphEdge& edge = g_.edges[e];
            const LayoutPoint a = out_.nodes[static_cast<size_t>(edge.to)].centre;
            const LayoutPoint b = out_.nodes[static_cast<size_t>(edge.from)].centre;
            if (edge.from == edge.to) {
                place.curve = {a, {a.x + 18, a.y - 24}, {a.x - 18, a.y - 24}, a};
                SetLabel(place, edge, {a.x, a.y - 18});
            } else {
                Straight(place.curve, a, b);
                SetLabel(place, edge, {(a.x + b.x) / 2, (a.y + b.y) / 2});
                if (place.hasLabel) place.label = LabelClearOfLine(place.label, place.labelSize, place.curve);
            }
        }
    }

    // Moves everything so the drawing starts at the margin and sets its size.
    void Frame() {
        Bounds b;
        for (const NodePlace& n : out_.nodes) {
            b.Take(n.centre.x - kSourceRadius, n.centre.y - kSourceRadius);
            b.Take(n.centre.x + kSourceRadius, n.centre.y + kSourceRadius);
        }
        for (size_t v = 0; v < n_; ++v) b.Take(out_.nodes[v].label, nodeBox_[v]);
        for (const EdgePlace& e : out_.edges) {
            for (const LayoutPoint& p : e.curve) b.Take(p.x, p.y);
            if (e.hasLabel) b.Take(e.label, {e.labelSize.x, e.labelSize.y});
        }
        if (out_.orphanBottomRight.x > out_.orphanTopLeft.x) {
            b.Take(out_.orphanTopLeft.x, out_.orphanTopLeft.y);
            b.Take(out_.orphanBottomRight.x, out_.orphanBottomRight.y);
        }
        if (b.Empty()) return;
        const double dx = kMargin - b.minX, dy = kMargin - b.minY;
        auto move = [&](LayoutPoint& p) { p.x += dx, p.y += dy; };
        for (NodePlace& n : out_.nodes) move(n.centre), move(n.label);
        for (EdgePlace& e : out_.edges) {
            for (LayoutPoint& p : e.curve) move(p);
            move(e.label);
        }
        if (out_.orphanBottomRight.x > out_.orphanTopLeft.x) move(out_.orphanTopLeft), move(out_.orphanBottomRight);
        out_.width = b.maxX - b.minX + 2 * kMargin;
        out_.height = b.maxY - b.minY + 2 * kMargin;
    }

    const NetworkGraph& g_;
    NetworkLayout& out_;
    size_t n_;
    std::vector<int> parentEdge_;               // per node: the tree segment towards its root, -1 at a root
    std::vector<std::vector<int>> children_;    // per node: in grid order
    std::vector<double> x_, y_;
    std::vector<Box> nodeBox_;
};

}  // namespace

bool LayoutTree(const NetworkGraph& graph, NetworkLayout& layout) {
    for (const GraphEdge& e : graph.edges)
        if (e.from < 0 || e.to < 0 || static_cast<size_t>(e.from) >= graph.nodes.size() ||
            static_cast<size_t>(e.to) >= graph.nodes.size())
            return false;
    NetworkLayout placed;
    TreePlacer placer(graph, placed);
    if (!placer.Run()) return false;
    layout = std::move(placed);
    return true;
}

}  // namespace vexal
